#include "platform/forms/Accesibles.h"

#include "platform/TrozosDeTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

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
    ~Pagina() override { QObject::disconnect(m_cambio); }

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
    // -2 stands for the cursor.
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
    QTextDocument *Documento() const { return m_plana ? Plana()->document() : Rica()->document(); }

    // The piece a question of the reader asks, and its text: a page reads by
    // the rule and the pieces a line reads by, over its plain text (its
    // value), but for its lines.  A line of a page is a line as the page
    // lays it out, which no finder over its text can know: the piece that
    // holds a place is the laid-out line that holds it.
    QString Pieza(Pregunta pregunta,
                  int offset,
                  QAccessible::TextBoundaryType tipo,
                  int *inicio,
                  int *fin) const
    {
        Lee();
        const int lugar = EnCursor(offset);
        const Trozo t = tipo == QAccessible::LineBoundary
                            ? Respuesta(pregunta,
                                        lugar,
                                        m_trozos.Largo(),
                                        false,
                                        [this](int p) { return LineaEn(p); })
                            : m_trozos.Responde(pregunta, lugar, tipo);
        *inicio = t.inicio;
        *fin = t.fin;
        return m_trozos.Texto(t);
    }

    // The page's plain text, read again only once its document has changed
    // (or the page shows another document).
    void Lee() const
    {
        QTextDocument *documento = Documento();
        if (documento != m_documento) {
            QObject::disconnect(m_cambio);
            m_documento = documento;
            m_cambio = QObject::connect(documento, &QTextDocument::contentsChanged, [this] {
                m_leido = false;
            });
            m_leido = false;
        }
        if (m_leido)
            return;
        m_trozos.Lee(documento->toPlainText());
        m_leido = true;
    }

    // The line as laid out that holds place `p` of the text; a block's last
    // line runs through its line feed, so the lines cover the text.
    Trozo LineaEn(int p) const
    {
        const QTextBlock bloque = m_documento->findBlock(p);
        if (!bloque.isValid())
            return {p, p + 1};
        // A block not laid out yet (out of sight, or the page never shown)
        // is laid out now.
        m_documento->documentLayout()->blockBoundingRect(bloque);
        const int desde = bloque.position();
        const int hasta = std::min(desde + bloque.length(), m_trozos.Largo());
        const QTextLayout *capa = bloque.layout();
        const QTextLine linea = capa ? capa->lineForTextPosition(p - desde) : QTextLine();
        if (!linea.isValid())
            return {desde, hasta};
        const int n = linea.lineNumber();
        return {n == 0 ? desde : desde + linea.textStart(),
                n + 1 < capa->lineCount() ? desde + capa->lineAt(n + 1).textStart() : hasta};
    }

    bool m_plana = false;
    // The pieces of the plain text last read, of the document it was read
    // from; the document's changes mark it as to be read again.
    mutable TrozosDeTexto m_trozos;
    mutable QPointer<QTextDocument> m_documento;
    mutable QMetaObject::Connection m_cambio;
    mutable bool m_leido = false;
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
