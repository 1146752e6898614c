// The filtered box's one road in: what the keys would type of a text (a
// key's, an input method's commit, a paste's first line), worked out away
// from the box and put in as one edit; and the undo history that starts
// again at the program's text.
#include "core/forms/CajaFiltrada.h"

#include "core/Composicion.h"
#include "core/forms/CodigoTecla.h"

#include <QApplication>
#include <QClipboard>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

namespace campos {

namespace {

// A line end: what a paste takes ends before the first one.
bool FinDeLinea(char32_t c)
{
    return c == U'\r' || c == U'\n';
}

// A whole character as text.
QString Texto(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

} // namespace

// A text typed key by key away from the box, over a copy of its text: what
// stands before the place the keys type at, with what they typed there at its
// end, the selection the first key replaces, and what stands after it.  The
// filters judge each key against it.
class CajaFiltrada::Tecleo
{
public:
    explicit Tecleo(const Escritura &e)
        : antes(e.Antes().toString())
        , seleccion(e.Seleccion().toString())
        , despues(e.Despues().toString())
        , inicio(antes.size())
    {}

    Escritura Escrito() const { return Escritura(antes, seleccion, despues); }
    QStringView Tecleado() const { return QStringView(antes).mid(inicio); }
    // The text stands for nothing typed yet: the next key replaces it.
    bool EsProvisional(const QString &provisional) const
    {
        return !provisional.isEmpty()
               && antes.size() + seleccion.size() + despues.size() == provisional.size()
               && antes + seleccion + despues == provisional;
    }
    // How long the text is once the next key has replaced what it replaces,
    // but for the key itself.
    qsizetype LargoAlTeclear(const QString &provisional) const
    {
        return EsProvisional(provisional) ? 0 : antes.size() + despues.size();
    }
    void Escribe(QStringView c, const QString &provisional)
    {
        if (EsProvisional(provisional)) {
            antes.clear();
            despues.clear();
            inicio = 0;
            reemplazaTodo = true;
        }
        seleccion.clear();
        antes += c;
    }

    QString antes, seleccion, despues;
    // Where the typed text starts in `antes`.
    qsizetype inicio = 0;
    // The box's own text was a provisional one, replaced whole.
    bool reemplazaTodo = false;
};

CajaFiltrada::Escritura::Escritura(const QString &texto, qsizetype inicio, qsizetype fin)
    : m_propio(texto)
{
    const QStringView t(m_propio);
    m_antes = t.left(inicio);
    m_seleccion = t.mid(inicio, fin - inicio);
    m_despues = t.mid(fin);
}

CajaFiltrada::Escritura::Escritura(QStringView antes, QStringView seleccion, QStringView despues)
    : m_antes(antes)
    , m_seleccion(seleccion)
    , m_despues(despues)
{}

QString CajaFiltrada::Escritura::Resto() const
{
    QString t;
    t.reserve(m_antes.size() + m_despues.size());
    t.append(m_antes).append(m_despues);
    return t;
}

CajaFiltrada::Escritura CajaFiltrada::Escrito() const
{
    if (hasSelectedText())
        return Escritura(text(), selectionStart(), selectionEnd());
    return Escritura(text(), cursorPosition(), cursorPosition());
}

bool CajaFiltrada::ContenidoValido() const
{
    const QString texto = text();
    Tecleo t{Escritura(QStringView(), {}, {})};
    for (qsizetype i = 0; i < texto.size();) {
        const texto::Caracter c = texto::CaracterEn(texto, i);
        const int codigo = int(c.codigo);
        // Each character is judged against the text as it stands before it.
        if (codigo == 13 || codigo == 8 || Tecla(codigo, t.Escrito()) == 0)
            return false;
        t.Escribe(QStringView(texto).mid(i, c.largo), {});
        i += c.largo;
    }
    return true;
}

int CajaFiltrada::TeclaDe(char32_t caracter, const Escritura &escrito) const
{
    const int k = EsCaracterTecleable(caracter) ? Tecla(int(caracter), escrito) : 0;
    return EsCaracterTecleable(char32_t(k)) ? k : 0;
}

void CajaFiltrada::Pega(QClipboard::Mode modo)
{
    if (isReadOnly())
        return;
    // The clipboard's first line: the walk through the text stops at its
    // end, so no more of a long text is read than the box takes.
    const QClipboard *cb = QApplication::clipboard();
    Escribe(cb ? cb->text(modo) : QString(), Origen::Pegado);
}

qsizetype CajaFiltrada::Tope(int limite) const
{
    return limite > 0 ? qMin<qsizetype>(limite, maxLength()) : maxLength();
}

void CajaFiltrada::Teclear(Tecleo &t, QStringView texto, qsizetype tope) const
{
    // Each character through the filter, which judges it against the text
    // typed so far (the amount's one decimal point, its decimals), until the
    // limit stops the keys; what no key types is left out.
    texto::RecorreCompuesto(texto, [&](char32_t ch) {
        const qsizetype largo = t.LargoAlTeclear(provisional);
        if (largo >= tope || FinDeLinea(ch))
            return false;
        const int k = TeclaDe(ch, t.Escrito());
        if (k == 0)
            return true;
        const QString tecla = Texto(char32_t(k));
        // A character of two halves where only one fits is left out, as its
        // key would be.
        if (largo + tecla.size() <= tope)
            t.Escribe(tecla, provisional);
        return true;
    });
}

void CajaFiltrada::Escribe(QStringView texto, Origen origen)
{
    if (!inputMask().isEmpty()) {
        EscribeEnMascara(texto, origen);
        return;
    }
    // What the keys would type, worked out over a copy of the text.
    const bool pegado = origen == Origen::Pegado;
    const QString antes = text();
    Tecleo t(Escrito());
    Teclear(t, texto, Tope(m_limite));
    // Then one edit; a paste is a step of its own in the undo history, what
    // keys type joins the typing around it, as in a plain box.
    if (!t.Tecleado().isEmpty()) {
        if (pegado && !hasSelectedText())
            SeparaDeshacer();
        if (t.reemplazaTodo)
            selectAll();
        insert(t.Tecleado().toString());
        if (pegado)
            SeparaDeshacer();
    } else if (pegado && hasSelectedText()) {
        // Nothing arrived: a paste over a selection still takes it away.
        del();
        SeparaDeshacer();
    }
    if (pegado && text() != antes)
        Q_EMIT tecleada();
}

QString CajaFiltrada::TecleaEnMascara(QLineEdit &copia,
                                      QStringView texto,
                                      const Escritura &escrito,
                                      bool *hayLinea) const
{
    // The mask places each key its own way.  A character that changed
    // nothing where the keys stand changes nothing there again: it is not
    // tried again until another one changes something, so a long text of
    // characters the mask refuses costs one look-up each.  Once the cursor
    // is past the last free place nothing more goes in.
    QString efectivos;
    QSet<char32_t> rechazados;
    *hayLinea = false;
    texto::RecorreCompuesto(texto, [&](char32_t ch) {
        if (FinDeLinea(ch)
            || (!copia.hasSelectedText() && copia.cursorPosition() >= copia.maxLength()))
            return false;
        *hayLinea = true;
        const int k = TeclaDe(ch, escrito);
        if (k == 0 || rechazados.contains(char32_t(k)))
            return true;
        const QString tecla = Texto(char32_t(k));
        const bool seleccion = copia.hasSelectedText();
        const QString mostrado = copia.displayText();
        const int cursor = copia.cursorPosition();
        if (m_limite <= 0
            || copia.text().size() - copia.selectedText().size() + tecla.size() <= m_limite)
            copia.insert(tecla);
        if (copia.displayText() == mostrado && copia.cursorPosition() == cursor
            && copia.hasSelectedText() == seleccion) {
            rechazados.insert(char32_t(k));
        } else {
            efectivos += tecla;
            rechazados.clear();
        }
        return true;
    });
    return efectivos;
}

void CajaFiltrada::EscribeEnMascara(QStringView texto, Origen origen)
{
    // The keys are typed into a copy of the box; what changed something
    // there then goes into the box as one edit, which the mask places alike.
    // A masked box's filter, where a window gives it one, judges a key by
    // the text as it stood before them.
    const bool pegado = origen == Origen::Pegado;
    QLineEdit copia;
    CopiaMascara(&copia);
    bool hayLinea = false;
    const QString efectivos = TecleaEnMascara(copia, texto, Escrito(), &hayLinea);
    const QString antes = displayText();
    if (!efectivos.isEmpty()) {
        if (pegado && !hasSelectedText())
            SeparaDeshacer();
        insert(efectivos);
        if (displayText() != copia.displayText() || cursorPosition() != copia.cursorPosition()) {
            // A mask that places a whole text otherwise than its keys one by
            // one: they are typed one by one, and heard once.
            {
                const QSignalBlocker unaVez(this);
                undo();
                for (qsizetype i = 0; i < efectivos.size();) {
                    const texto::Caracter c = texto::CaracterEn(efectivos, i);
                    Teclea(c.codigo);
                    i += c.largo;
                }
            }
            AnunciaEdicion();
        }
        if (pegado)
            SeparaDeshacer();
    } else if (pegado && hasSelectedText() && hayLinea) {
        // Nothing arrived: the paste still takes the selection away.
        del();
        SeparaDeshacer();
    }
    if (pegado && displayText() != antes)
        Q_EMIT tecleada();
}

QString CajaFiltrada::Pegaria(const Forma &forma, int desde, int hasta, QStringView texto) const
{
    const Escritura escrito(forma.texto, desde, hasta);
    if (!inputMask().isEmpty()) {
        // A masked box has one form: its copy, the range selected.  (A
        // character the mask refuses still takes a selection away: whether
        // the keys type anything is judged where the range starts.)
        QLineEdit copia;
        bool hayLinea = false;
        if (!texto.isEmpty()) {
            CopiaMascara(&copia);
            copia.setSelection(desde, 0);
            if (TecleaEnMascara(copia, texto, escrito, &hayLinea).isEmpty())
                return forma.texto;
        }
        CopiaMascara(&copia);
        copia.setSelection(desde, hasta - desde);
        if (TecleaEnMascara(copia, texto, escrito, &hayLinea).isEmpty() && copia.hasSelectedText())
            copia.del(); // an erasure frees the range
        return copia.displayText();
    }
    if (texto.isEmpty())
        return escrito.Resto();
    Tecleo t(escrito);
    Teclear(t, texto, Tope(forma.limite));
    if (t.Tecleado().isEmpty())
        return forma.texto;
    return t.antes + t.despues;
}

void CajaFiltrada::CopiaMascara(QLineEdit *copia) const
{
    // Its text place by place (a place left free stays free: the text
    // without its free places would fill them), then its cursor and
    // selection as they stand.
    copia->setInputMask(inputMask());
    copia->setText(QString());
    const QString texto = displayText();
    for (int i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == copia->displayText().at(i))
            continue;
        copia->setSelection(i, 0);
        copia->insert(QString(texto.at(i)));
    }
    if (!hasSelectedText())
        copia->setSelection(cursorPosition(), 0);
    else if (cursorPosition() == selectionStart())
        copia->setSelection(selectionEnd(), selectionStart() - selectionEnd());
    else
        copia->setSelection(selectionStart(), selectionEnd() - selectionStart());
}

void CajaFiltrada::SeparaDeshacer()
{
    // The cursor moved away and back: what comes next is a step of its own.
    const int cursor = cursorPosition();
    if (displayText().isEmpty()) {
        // An empty box has nowhere to move to: the text box's own emptying
        // ends the step and removes nothing.  (The box's clear() is the
        // program's, which starts the history again: the user's paste must
        // not wipe what they typed before.)
        QLineEdit::clear();
        return;
    }
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    setSelection(cursor, 0);
}

void CajaFiltrada::EmpiezaHistoria()
{
    if (m_empezandoHistoria || (!isUndoAvailable() && !isRedoAvailable()))
        return;
    const QScopedValueRollback<bool> unaVez(m_empezandoHistoria, true);
    const QString texto = text();
    if (!inputMask().isEmpty()) {
        // A mask takes back whole only a text without a free place between
        // typed ones; with one, the text stays as it is, and so does its
        // history.
        QLineEdit copia;
        copia.setInputMask(inputMask());
        copia.setText(texto);
        if (copia.displayText() != displayText())
            return;
    }
    const int cursor = cursorPosition();
    const int inicio = selectionStart();
    const int fin = selectionEnd();
    // The same text again: nothing changes but where the history starts.
    const QSignalBlocker sinAvisos(this);
    setText(texto);
    PonCursor(cursor, inicio, fin);
}

void CajaFiltrada::AnunciaEdicion()
{
    const QString texto = text();
    Q_EMIT textEdited(texto);
    Q_EMIT textChanged(texto);
}

} // namespace campos
