#include "platform/forms/AvisosAsistidos.h"

#include "platform/forms/EscrituraAsistida.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <vector>

namespace accesible {

namespace {

void Recibe(QAccessibleEvent *aviso);

// Whatever handled the notices before the gathering stood in front of it;
// none: the platform's bridge.
QAccessible::UpdateHandler g_anterior = nullptr;

// Hands a notice on to where it goes.
void Pasa(QAccessibleEvent *aviso)
{
    if (g_anterior) {
        g_anterior(aviso);
        return;
    }
    // The platform's bridge: the toolkit's own road, with the gathering out
    // of its way for the moment.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(aviso);
    QAccessible::installUpdateHandler(&Recibe);
}

bool EsCambio(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved
           || tipo == QAccessible::TextUpdated;
}

bool EsDeTexto(QAccessible::Event tipo)
{
    return EsCambio(tipo) || tipo == QAccessible::TextCaretMoved
           || tipo == QAccessible::TextSelectionChanged;
}

// An edit of the user's (a key, a paste, Delete) is told before the text
// changes, where the cursor stands; a text the program sets is told once it
// stands, with the whole text it replaced (one that replaces an empty text,
// as an insert at 0 with the cursor after it).
bool EsEdicion(const QLineEdit &caja, QAccessibleEvent *aviso)
{
    switch (aviso->type()) {
    case QAccessible::TextInserted:
        return caja.cursorPosition()
               == static_cast<QAccessibleTextInsertEvent *>(aviso)->changePosition();
    case QAccessible::TextRemoved: {
        const auto *quitado = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        const QString texto = quitado->textRemoved();
        return QStringView(Lugares(caja)).mid(quitado->changePosition(), texto.size()) == texto;
    }
    default:
        return false;
    }
}

// The line's text before the change a notice tells.
QString Antes(const QLineEdit &caja, QAccessibleEvent *aviso)
{
    if (EsEdicion(caja, aviso))
        return Lugares(caja);
    switch (aviso->type()) {
    case QAccessible::TextUpdated:
        return static_cast<QAccessibleTextUpdateEvent *>(aviso)->textRemoved();
    case QAccessible::TextRemoved:
        return static_cast<QAccessibleTextRemoveEvent *>(aviso)->textRemoved();
    default:
        return QString();
    }
}

// Tells that the line's text went from `antes` to what it shows now: the
// part between what both begin and end with, replaced.
void DiCambio(QLineEdit *caja, const QString &antes)
{
    const QString ahora = Lugares(*caja);
    if (ahora == antes)
        return;
    const qsizetype comun = std::min(antes.size(), ahora.size());
    qsizetype inicio = 0;
    while (inicio < comun && antes.at(inicio) == ahora.at(inicio))
        ++inicio;
    qsizetype fin = 0; // what both end with
    while (fin < comun - inicio
           && antes.at(antes.size() - 1 - fin) == ahora.at(ahora.size() - 1 - fin))
        ++fin;
    // A character of two halves is told whole.
    if (inicio > 0 && antes.at(inicio - 1).isHighSurrogate())
        --inicio;
    if (fin > 0 && ahora.at(ahora.size() - fin).isLowSurrogate())
        --fin;
    const QString quitado = antes.mid(inicio, antes.size() - fin - inicio);
    const QString puesto = ahora.mid(inicio, ahora.size() - fin - inicio);
    const int donde = int(inicio);
    if (quitado.isEmpty()) {
        QAccessibleTextInsertEvent aviso(caja, donde, puesto);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
    } else if (puesto.isEmpty()) {
        QAccessibleTextRemoveEvent aviso(caja, donde, quitado);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
    } else {
        QAccessibleTextUpdateEvent aviso(caja, donde, quitado, puesto);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
    }
}

// What a line's notices said while the action ran.
struct Reunido
{
    QPointer<QLineEdit> caja;
    std::optional<QString> antes; // its text before the action, once it changed
    bool cursor = false;
    bool seleccion = false;
};

// The gathering of the application's lines' notices.
class Reunion : public QObject
{
public:
    using QObject::QObject;

    static Reunion *La()
    {
        static QPointer<Reunion> la;
        if (!la)
            la = new Reunion(QCoreApplication::instance());
        return la;
    }

    void Guarda(QLineEdit *caja, QAccessibleEvent *aviso)
    {
        if (!m_oyendo) {
            // The user's input is watched only once a tool listens.
            QCoreApplication::instance()->installEventFilter(this);
            m_oyendo = true;
        }
        auto donde = m_indice.constFind(caja);
        // The line being typed in tells its own edits at once, while the
        // program has not written it in this action.  (Where its cursor
        // went is told once the action is done, by the line that has the
        // focus then.)
        const bool escrita = donde != m_indice.constEnd() && m_reunidos[*donde].antes;
        if (!escrita && caja == QApplication::focusWidget() && EsCambio(aviso->type())
            && EsEdicion(*caja, aviso)) {
            Pasa(aviso);
            return;
        }
        if (donde == m_indice.constEnd()) {
            donde = m_indice.insert(caja, m_reunidos.size());
            m_reunidos.push_back({caja});
        }
        Reunido &r = m_reunidos[*donde];
        switch (aviso->type()) {
        case QAccessible::TextCaretMoved:
            r.cursor = true;
            break;
        case QAccessible::TextSelectionChanged:
            r.seleccion = true;
            break;
        default:
            if (!r.antes)
                r.antes = Antes(*caja, aviso);
            break;
        }
        if (!m_enCola) {
            m_enCola = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_enCola = false;
                    Dice();
                },
                Qt::QueuedConnection);
        }
    }

    void Dice()
    {
        if (m_reunidos.empty())
            return;
        std::vector<Reunido> reunidos;
        reunidos.swap(m_reunidos);
        m_indice.clear();
        const QWidget *foco = QApplication::focusWidget();
        for (const Reunido &r : reunidos) {
            QLineEdit *caja = r.caja;
            if (!caja || caja->echoMode() != QLineEdit::Normal)
                continue;
            if (r.antes)
                DiCambio(caja, *r.antes);
            if (caja != foco)
                continue;
            if (r.seleccion) {
                QAccessibleTextSelectionEvent aviso(caja,
                                                    caja->selectionStart(),
                                                    caja->selectionEnd());
                aviso.setCursorPosition(caja->cursorPosition());
                Pasa(&aviso);
            }
            if (r.cursor) {
                QAccessibleTextCursorEvent aviso(caja, caja->cursorPosition());
                Pasa(&aviso);
            }
        }
    }

protected:
    // What an action changed is told before the next input is taken.  (Not
    // before a key's release: the toolkit's bridge hands the release to the
    // assistive tool first, which answers it at once while it has no notices
    // to read.)
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            Dice();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::vector<Reunido> m_reunidos;
    QHash<const QLineEdit *, size_t> m_indice;
    bool m_enCola = false;
    bool m_oyendo = false;
};

void Recibe(QAccessibleEvent *aviso)
{
    // Only a line's text notices are gathered (a password's go out as they
    // come: it reads as stars, or not at all).
    auto *caja = qobject_cast<QLineEdit *>(aviso->object());
    if (!caja || !EsDeTexto(aviso->type()) || caja->echoMode() != QLineEdit::Normal) {
        Pasa(aviso);
        return;
    }
    Reunion::La()->Guarda(caja, aviso);
}

} // namespace

void InstalaAvisos()
{
    const QAccessible::UpdateHandler antes = QAccessible::installUpdateHandler(&Recibe);
    if (antes != &Recibe)
        g_anterior = antes;
}

} // namespace accesible
