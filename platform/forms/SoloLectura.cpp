#include "platform/forms/SoloLectura.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace soloLectura {

namespace {

class FiltroSoloLectura : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        // Nothing of what an input method sends (its commit, its preedit, a
        // range it replaces) reaches a read-only box.
        if (e->type() != QEvent::InputMethod || !EsDeSoloLectura(objeto))
            return false;
        e->accept();
        return true;
    }
};

} // namespace

bool EsDeSoloLectura(const QObject *objeto)
{
    if (const auto *linea = qobject_cast<const QLineEdit *>(objeto))
        return linea->isReadOnly();
    if (const auto *texto = qobject_cast<const QTextEdit *>(objeto))
        return texto->isReadOnly();
    if (const auto *texto = qobject_cast<const QPlainTextEdit *>(objeto))
        return texto->isReadOnly();
    return false;
}

void Instala()
{
    static FiltroSoloLectura *filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroSoloLectura(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace soloLectura
