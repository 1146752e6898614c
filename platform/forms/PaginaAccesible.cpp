#include "platform/forms/Accesibles.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace accesible {

namespace {

// The format of the character at `offset` of the block (at the line's end,
// that of the character before it).
QTextCharFormat FormatoEn(const QTextBlock &bloque, int offset)
{
    QTextCharFormat formato = bloque.charFormat();
    for (QTextBlock::iterator it = bloque.begin(); !it.atEnd(); ++it) {
        formato = it.fragment().charFormat();
        if (it.fragment().contains(offset))
            break;
    }
    return formato;
}

// The attributes an assistive tool reads of a character's format, as
// "name:value;" pairs.
QString Atributos(const QTextCharFormat &caracter, const QTextBlock &bloque)
{
    QString a;
    const auto pon = [&a](const char *nombre, const QString &valor) {
        a += QLatin1String(nombre) + QLatin1Char(':') + valor + QLatin1Char(';');
    };
    const auto rgb = [](const QColor &c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const QFont fuente = caracter.font();
    QString familia = fuente.family();
    if (!familia.isEmpty()) {
        for (const QChar c : {u'\\', u':', u',', u'=', u';', u'"'})
            familia.replace(c, QString(QLatin1Char('\\')) + c);
        pon("font-family", QLatin1Char('"') + familia + QLatin1Char('"'));
    }
    if (const int puntos = int(fuente.pointSize()); puntos > 0)
        pon("font-size", QStringLiteral("%1pt").arg(puntos));
    pon("font-weight",
        fuente.weight() > QFont::Normal ? QStringLiteral("bold") : QStringLiteral("normal"));
    pon("font-style",
        fuente.style() == QFont::StyleItalic    ? QStringLiteral("italic")
        : fuente.style() == QFont::StyleOblique ? QStringLiteral("oblique")
                                                : QStringLiteral("normal"));
    QTextCharFormat::UnderlineStyle subrayado = caracter.underlineStyle();
    if (subrayado == QTextCharFormat::NoUnderline && fuente.underline())
        subrayado = QTextCharFormat::SingleUnderline;
    QString linea;
    switch (subrayado) {
    case QTextCharFormat::SingleUnderline:
        linea = QStringLiteral("solid");
        break;
    case QTextCharFormat::DashUnderline:
        linea = QStringLiteral("dash");
        break;
    case QTextCharFormat::DotLine:
        linea = QStringLiteral("dotted");
        break;
    case QTextCharFormat::DashDotLine:
        linea = QStringLiteral("dot-dash");
        break;
    case QTextCharFormat::DashDotDotLine:
        linea = QStringLiteral("dot-dot-dash");
        break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        linea = QStringLiteral("wave");
        break;
    default:
        break;
    }
    if (!linea.isEmpty()) {
        pon("text-underline-style", linea);
        pon("text-underline-type", QStringLiteral("single"));
    }
    if (bloque.textDirection() == Qt::RightToLeft)
        pon("writing-mode", QStringLiteral("rl"));
    const QTextCharFormat::VerticalAlignment vertical = caracter.verticalAlignment();
    pon("text-position",
        vertical == QTextCharFormat::AlignSubScript     ? QStringLiteral("sub")
        : vertical == QTextCharFormat::AlignSuperScript ? QStringLiteral("super")
                                                        : QStringLiteral("baseline"));
    if (caracter.background().style() == Qt::SolidPattern)
        pon("background-color", rgb(caracter.background().color()));
    if (caracter.foreground().style() == Qt::SolidPattern)
        pon("color", rgb(caracter.foreground().color()));
    switch (bloque.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft:
        pon("text-align", QStringLiteral("left"));
        break;
    case Qt::AlignRight:
        pon("text-align", QStringLiteral("right"));
        break;
    case Qt::AlignHCenter:
        pon("text-align", QStringLiteral("center"));
        break;
    case Qt::AlignJustify:
        pon("text-align", QStringLiteral("justify"));
        break;
    default:
        break;
    }
    return a;
}

// A page: a text edit (a text browser, which reads as static text) or a
// plain text edit.
class Pagina : public CajaDeTexto
{
public:
    Pagina(QTextEdit *caja, QAccessible::Role rol)
        : CajaDeTexto(caja, rol)
    {}
    explicit Pagina(QPlainTextEdit *caja)
        : CajaDeTexto(caja, QAccessible::EditableText)
        , m_plana(true)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        if (SoloLectura())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return m_plana ? Plana()->toPlainText() : Rica()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &texto) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, texto);
            return;
        }
        if (Cerrada(widget(), SoloLectura()))
            return;
        if (m_plana)
            Plana()->setPlainText(Enviado(texto));
        else
            Rica()->setText(Enviado(texto));
    }

    void deleteText(int inicio, int fin) override
    {
        if (Cerrada(widget(), SoloLectura()))
            return;
        QTextCursor c = Rango(inicio, fin);
        c.removeSelectedText();
    }
    void insertText(int donde, const QString &texto) override
    {
        if (Cerrada(widget(), SoloLectura()))
            return;
        QTextCursor c = Cursor();
        c.setPosition(Dentro(donde));
        c.insertText(Enviado(texto));
    }
    void replaceText(int inicio, int fin, const QString &texto) override
    {
        if (Cerrada(widget(), SoloLectura()))
            return;
        QTextCursor c = Rango(inicio, fin);
        c.removeSelectedText();
        c.insertText(Enviado(texto));
    }

    void selection(int indice, int *inicio, int *fin) const override
    {
        *inicio = *fin = 0;
        const QTextCursor c = Cursor();
        if (indice != 0 || !c.hasSelection())
            return;
        *inicio = c.selectionStart();
        *fin = c.selectionEnd();
    }
    int selectionCount() const override { return Cursor().hasSelection() ? 1 : 0; }
    void addSelection(int inicio, int fin) override { setSelection(0, inicio, fin); }
    void removeSelection(int indice) override
    {
        if (indice != 0)
            return;
        QTextCursor c = Cursor();
        c.clearSelection();
        PonCursor(c);
    }
    void setSelection(int indice, int inicio, int fin) override
    {
        if (indice == 0)
            PonCursor(Rango(inicio, fin));
    }
    int cursorPosition() const override { return Cursor().position(); }
    void setCursorPosition(int posicion) override
    {
        QTextCursor c = Cursor();
        c.setPosition(Dentro(posicion));
        PonCursor(c);
    }
    int characterCount() const override
    {
        QTextCursor c = Cursor();
        c.movePosition(QTextCursor::End);
        return c.position();
    }

    QString text(int inicio, int fin) const override
    {
        return Rango(inicio, fin)
            .selectedText()
            .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QString textBeforeOffset(int offset,
                             QAccessible::TextBoundaryType limite,
                             int *inicio,
                             int *fin) const override
    {
        QTextCursor c = Cursor();
        c.setPosition(Dentro(EnCursor(offset)));
        const QPair<int, int> aqui = QAccessible::qAccessibleTextBoundaryHelper(c, limite);
        // Nothing stands before the first piece.
        if (aqui.first <= 0) {
            *inicio = *fin = 0;
            return QString();
        }
        c.setPosition(aqui.first - 1);
        return Trozo(QAccessible::qAccessibleTextBoundaryHelper(c, limite), inicio, fin);
    }
    QString textAfterOffset(int offset,
                            QAccessible::TextBoundaryType limite,
                            int *inicio,
                            int *fin) const override
    {
        QTextCursor c = Cursor();
        c.setPosition(Dentro(EnCursor(offset)));
        const int hasta = QAccessible::qAccessibleTextBoundaryHelper(c, limite).second;
        // The first piece that starts where this one ends or later (a place
        // at a word's end still lies in that word); nothing after the last.
        const int total = characterCount();
        for (int p = hasta; p < total;) {
            c.setPosition(p);
            const QPair<int, int> siguiente = QAccessible::qAccessibleTextBoundaryHelper(c, limite);
            if (siguiente.first >= hasta && siguiente.second > siguiente.first)
                return Trozo(siguiente, inicio, fin);
            p = std::max(p + 1, siguiente.second);
        }
        *inicio = *fin = total;
        return QString();
    }
    QString textAtOffset(int offset,
                         QAccessible::TextBoundaryType limite,
                         int *inicio,
                         int *fin) const override
    {
        QTextCursor c = Cursor();
        c.setPosition(Dentro(EnCursor(offset)));
        return Trozo(QAccessible::qAccessibleTextBoundaryHelper(c, limite), inicio, fin);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QString caracter = text(offset, offset + 1);
        QTextCursor c = Cursor();
        c.setPosition(offset);
        const QTextBlock bloque = c.block();
        const QTextLine linea = bloque.layout() ? bloque.layout()->lineForTextPosition(
                                    offset - bloque.position())
                                                : QTextLine();
        if (caracter.isEmpty() || !linea.isValid())
            return QRect();
        // The page places its cursor there (in its viewport, scrolled): the
        // character stands on that line, on its baseline.
        const QRect cursor = m_plana ? Plana()->cursorRect(c) : Rica()->cursorRect(c);
        const QFontMetrics medidas(FormatoEn(bloque, offset).font());
        const int alto = medidas.height();
        QRect r(cursor.left(),
                cursor.top() + qRound(linea.ascent()) + medidas.descent() - alto,
                medidas.horizontalAdvance(caracter),
                alto);
        r.moveTo(Area()->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint &punto) const override
    {
        const QPoint enVista = Area()->viewport()->mapFromGlobal(punto);
        // A plain page's layout finds no character at a point: its cursor
        // does.
        if (m_plana)
            return Plana()->cursorForPosition(enVista).position();
        const QPoint desplazado(enVista.x() + Area()->horizontalScrollBar()->sliderPosition(),
                                enVista.y() + Area()->verticalScrollBar()->sliderPosition());
        return Rica()->document()->documentLayout()->hitTest(desplazado, Qt::ExactHit);
    }
    void scrollToSubstring(int inicio, int fin) override
    {
        // A plain page scrolls by lines, not by points: it is left as it is,
        // as the toolkit's own interface leaves it.
        if (m_plana)
            return;
        QTextCursor c = Cursor();
        c.setPosition(Dentro(inicio));
        QRect trozo = Rica()->cursorRect(c);
        c.setPosition(Dentro(fin));
        trozo = trozo.united(Rica()->cursorRect(c));
        const QRect vista = Area()->viewport()->rect();
        const auto muestra = [](QScrollBar *barra, int desde, int hasta, int largo) {
            int paso = hasta >= largo ? hasta - largo + 1 : 0;
            if (desde - paso < 0)
                paso = desde;
            barra->setValue(barra->value() + paso);
        };
        muestra(Area()->verticalScrollBar(), trozo.top(), trozo.bottom(), vista.height());
        muestra(Area()->horizontalScrollBar(), trozo.left(), trozo.right(), vista.width());
    }
    QString attributes(int offset, int *inicio, int *fin) const override
    {
        // The end of the text (or -1) stands for its last character.
        offset = EnCursor(offset);
        const int total = characterCount();
        if (offset == -1 || offset == total)
            offset = total - 1;
        if (offset < 0 || offset > total) {
            *inicio = *fin = -1;
            return QString();
        }
        QTextCursor c = Cursor();
        c.setPosition(offset);
        const QTextBlock bloque = c.block();
        const int desde = bloque.position();
        const int hasta = desde + bloque.length();
        // The piece of one format the character lies in, within its block.
        QTextCharFormat formato = bloque.charFormat();
        *inicio = desde;
        *fin = hasta;
        for (QTextBlock::iterator it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.contains(offset)) {
                formato = f.charFormat();
                *inicio = qMax(f.position(), desde);
                *fin = qMin(f.position() + f.length(), hasta);
                break;
            }
            *inicio = f.position() + f.length();
        }
        return Atributos(formato, bloque);
    }

private:
    QTextEdit *Rica() const { return static_cast<QTextEdit *>(widget()); }
    QPlainTextEdit *Plana() const { return static_cast<QPlainTextEdit *>(widget()); }
    QAbstractScrollArea *Area() const { return static_cast<QAbstractScrollArea *>(widget()); }
    bool SoloLectura() const { return m_plana ? Plana()->isReadOnly() : Rica()->isReadOnly(); }
    QTextCursor Cursor() const { return m_plana ? Plana()->textCursor() : Rica()->textCursor(); }
    void PonCursor(const QTextCursor &c)
    {
        if (m_plana)
            Plana()->setTextCursor(c);
        else
            Rica()->setTextCursor(c);
    }
    // A place within the text.
    int Dentro(int posicion) const { return std::clamp(posicion, 0, characterCount()); }
    // A cursor over [inicio, fin) of the text.
    QTextCursor Rango(int inicio, int fin) const
    {
        QTextCursor c = Cursor();
        c.setPosition(Dentro(inicio));
        c.setPosition(Dentro(fin), QTextCursor::KeepAnchor);
        return c;
    }
    QString Trozo(const QPair<int, int> &limites, int *inicio, int *fin) const
    {
        *inicio = limites.first;
        *fin = limites.second;
        return text(limites.first, limites.second);
    }

    bool m_plana = false;
};

} // namespace

QAccessibleInterface *NuevaPagina(QTextEdit *caja, QAccessible::Role rol)
{
    return new Pagina(caja, rol);
}

QAccessibleInterface *NuevaPagina(QPlainTextEdit *caja)
{
    return new Pagina(caja);
}

} // namespace accesible
