#include "platform/forms/SoloLectura.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace soloLectura {

namespace {

// A read-only page the user reads takes the keys that move a caret and
// select (the arrows, Home, End, the page keys, with Shift to select) beside
// the mouse's selection, which is all the toolkit gives it: without a caret
// its keys only scroll it, and a reader, which follows the caret, says
// nothing of the lines it passes.  Its text stays as it is: no key, paste or
// drop edits a page that is not editable.
void LeePorTeclas(QObject *objeto)
{
    const auto legible = [](auto *pagina) {
        const Qt::TextInteractionFlags f = pagina->textInteractionFlags();
        if (pagina->isReadOnly() && !(f & Qt::TextSelectableByKeyboard))
            pagina->setTextInteractionFlags(f | Qt::TextSelectableByKeyboard);
    };
    if (auto *texto = qobject_cast<QTextEdit *>(objeto))
        legible(texto);
    else if (auto *texto = qobject_cast<QPlainTextEdit *>(objeto))
        legible(texto);
}

class FiltroSoloLectura : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::InputMethod:
            // Nothing of what an input method sends (its commit, its
            // preedit, a range it replaces) reaches a read-only box.
            if (!EsDeSoloLectura(objeto))
                return false;
            e->accept();
            return true;
        case QEvent::Polish:
        case QEvent::ReadOnlyChange:
            // A page made read-only, or read-only as it is first shown (a
            // text browser): a caret the keys move.
            LeePorTeclas(objeto);
            return false;
        default:
            return false;
        }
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
