#include "platform/forms/Accesibles.h"

#include "platform/TrozosDeTexto.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/EscrituraAsistida.h"
#include "platform/forms/RenglonDeCaja.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

namespace accesible {

namespace {

// A line: a line edit and its kinds (the program's filtered box among them).
class Linea : public CajaDeTexto
{
public:
    explicit Linea(QLineEdit *caja)
        : CajaDeTexto(caja, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Caja()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (Caja()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s;
        // A password reads as stars, or not at all.
        if (t == QAccessible::Value && Caja()->echoMode() == QLineEdit::Normal)
            s = Caja()->text();
        else if (t == QAccessible::Value && Caja()->echoMode() != QLineEdit::NoEcho)
            s = QString(Caja()->text().size(), QLatin1Char('*'));
        if (s.isEmpty())
            s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description)
            s = Caja()->placeholderText();
        return s;
    }

    void setText(QAccessible::Text t, const QString &enviado) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, enviado);
            return;
        }
        const QString texto = Enviado(enviado);
        if (PorSuCamino(0, std::numeric_limits<int>::max(), texto))
            return;
        if (const QValidator *v = Caja()->validator()) {
            QString nuevo = texto;
            int donde = 0;
            if (v->validate(nuevo, donde) != QValidator::Acceptable)
                return;
        }
        Caja()->setText(texto);
    }

    // What is written: for a box without a road of its own, the whole text
    // set again, as the toolkit's own interface writes it.
    void deleteText(int inicio, int fin) override
    {
        if (PorSuCamino(inicio, fin, QString()))
            return;
        const QString antes = Caja()->text();
        const auto [desde, hasta] = Dentro(antes, inicio, fin);
        Caja()->setText(QString(antes).remove(desde, hasta - desde));
    }
    void insertText(int donde, const QString &enviado) override
    {
        const QString texto = Enviado(enviado);
        if (PorSuCamino(donde, donde, texto))
            return;
        const QString antes = Caja()->text();
        Caja()->setText(QString(antes).insert(Dentro(antes, donde, donde).first, texto));
    }
    void replaceText(int inicio, int fin, const QString &enviado) override
    {
        const QString texto = Enviado(enviado);
        if (PorSuCamino(inicio, fin, texto))
            return;
        const QString antes = Caja()->text();
        const auto [desde, hasta] = Dentro(antes, inicio, fin);
        Caja()->setText(QString(antes).replace(desde, hasta - desde, texto));
    }

    void selection(int indice, int *inicio, int *fin) const override
    {
        *inicio = *fin = 0;
        if (indice != 0 || !Caja()->hasSelectedText())
            return;
        *inicio = Caja()->selectionStart();
        *fin = Caja()->selectionEnd();
    }
    int selectionCount() const override { return Caja()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inicio, int fin) override { setSelection(0, inicio, fin); }
    void removeSelection(int indice) override
    {
        if (indice == 0)
            Caja()->deselect();
    }
    void setSelection(int indice, int inicio, int fin) override
    {
        // A start outside the text chooses nothing, as the box itself does
        // (without its complaint); an end past it, up to the text's end.
        const int largo = int(Caja()->text().size());
        if (indice != 0 || inicio < 0 || inicio > largo)
            return;
        Caja()->setSelection(inicio, std::clamp(fin, 0, largo) - inicio);
    }
    int cursorPosition() const override { return Caja()->cursorPosition(); }
    void setCursorPosition(int posicion) override { Caja()->setCursorPosition(posicion); }
    int characterCount() const override { return int(Lugares().size()); }

    QString text(int inicio, int fin) const override
    {
        if (inicio > fin || Caja()->echoMode() != QLineEdit::Normal)
            return QString();
        const QString lugares = Lugares();
        if (inicio <= 0 && fin >= lugares.size())
            LineaLeida(Caja(), lugares);
        const auto [desde, hasta] = Dentro(lugares, inicio, fin);
        return lugares.mid(desde, hasta - desde);
    }
    // A password gives no pieces; -2 stands for the cursor.
    QString textBeforeOffset(int offset,
                             QAccessible::TextBoundaryType tipo,
                             int *inicio,
                             int *fin) const override
    {
        return Pieza(Pregunta::Antes, offset, tipo, inicio, fin);
    }
    QString textAfterOffset(int offset,
                            QAccessible::TextBoundaryType tipo,
                            int *inicio,
                            int *fin) const override
    {
        return Pieza(Pregunta::Despues, offset, tipo, inicio, fin);
    }
    QString textAtOffset(int offset,
                         QAccessible::TextBoundaryType tipo,
                         int *inicio,
                         int *fin) const override
    {
        return Pieza(Pregunta::En, offset, tipo, inicio, fin);
    }

    QRect characterRect(int offset) const override
    {
        if (Caja()->echoMode() != QLineEdit::Normal)
            return QRect();
        return m_renglon.Caracter(Caja(), offset);
    }
    int offsetAtPoint(const QPoint &punto) const override
    {
        return Caja()->cursorPositionAt(Caja()->mapFromGlobal(punto));
    }
    void scrollToSubstring(int inicio, int fin) override
    {
        Caja()->setCursorPosition(fin);
        Caja()->setCursorPosition(inicio);
    }
    QString attributes(int offset, int *inicio, int *fin) const override
    {
        // A line has one format, with no attributes of its own: its one run
        // is the whole text (the end, or -1, stands for the last character).
        const int largo = characterCount();
        offset = EnCursor(offset);
        if (offset == -1)
            offset = largo;
        if (offset < 0 || offset > largo) {
            *inicio = *fin = -1;
            return QString();
        }
        *inicio = 0;
        *fin = largo;
        return QString();
    }

private:
    // (The interface is made for a line edit, and lives no longer.)
    QLineEdit *Caja() const { return static_cast<QLineEdit *>(object()); }
    // The text the offsets count in, as a write counts them.
    QString Lugares() const { return accesible::Lugares(*Caja()); }
    // A tool's range within the text.
    static std::pair<int, int> Dentro(const QString &texto, int inicio, int fin)
    {
        return accesible::Dentro(int(texto.size()), inicio, fin);
    }

    // The write is the box's to judge: refused where the box is read-only or
    // disabled now, taken by the box's own road where it has one.  False: a
    // plain editable box, which takes it as the toolkit's interface writes.
    bool PorSuCamino(int inicio, int fin, const QString &texto)
    {
        QLineEdit *caja = Caja();
        if (Cerrada(caja, caja->isReadOnly()))
            return true;
        auto *propia = dynamic_cast<EscrituraAsistida *>(caja);
        if (!propia)
            return false;
        propia->EscribeAsistido(inicio, fin, texto);
        return true;
    }
    // The piece a question of the reader asks, and its text.
    QString Pieza(Pregunta pregunta,
                  int offset,
                  QAccessible::TextBoundaryType tipo,
                  int *inicio,
                  int *fin) const
    {
        const QLineEdit *caja = Caja();
        Trozo t;
        if (caja->echoMode() == QLineEdit::Normal) {
            // The box shows its text anew whenever it changes: while what it
            // shows is the same, its places are the ones read last.
            const QString vista = caja->displayText();
            if (!vista.isSharedWith(m_vista)) {
                m_vista = vista;
                m_trozos.Lee(Lugares());
            }
            t = m_trozos.Responde(pregunta, EnCursor(offset), tipo);
        }
        *inicio = t.inicio;
        *fin = t.fin;
        return m_trozos.Texto(t);
    }

    // The pieces of the text last read, and what the box showed then.
    mutable TrozosDeTexto m_trozos;
    mutable QString m_vista;
    // Where its characters stand.
    mutable RenglonDeCaja m_renglon;
};

} // namespace

QAccessibleInterface *NuevaLinea(QLineEdit *caja)
{
    return new Linea(caja);
}

} // namespace accesible
