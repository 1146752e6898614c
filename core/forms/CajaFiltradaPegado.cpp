// The filtered box's paste and its undo: what the keys would type of a text,
// worked out away from the box and put in as one edit.
#include "core/forms/CajaFiltrada.h"

#include <QApplication>
#include <QClipboard>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace campos {

namespace {

// The text up to its first line end.
QString PrimeraLinea(QString texto)
{
    const auto fin = std::find_if(texto.cbegin(), texto.cend(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    texto.truncate(fin - texto.cbegin());
    return texto;
}

// Runs `teclea` on each character of the line in its composed form (a letter
// and its combining accent are the one letter a key types) until it answers
// false.  The line is composed a piece at a time, each piece ending before a
// character of the basic Latin set (nothing composes across one), so that
// only what is typed is composed: a long line of many accents composed at
// once costs far more than its length.
template<class Teclea>
void RecorreCompuesto(QStringView linea, Teclea &&teclea)
{
    constexpr qsizetype kTrozo = 256;
    while (!linea.isEmpty()) {
        qsizetype corte = qMin(kTrozo, linea.size());
        while (corte < linea.size() && linea.at(corte).unicode() >= 0x80)
            ++corte;
        const QString trozo = linea.left(corte).toString().normalized(QString::NormalizationForm_C);
        for (const QChar ch : trozo)
            if (!teclea(ch))
                return;
        linea = linea.mid(corte);
    }
}

} // namespace

// A text typed key by key away from the box, over a copy of its text: what
// stands before the place the keys type at, what they typed there, what
// stands after it, and the selection the first key replaces.  The filters
// read it through Escrito() while it is typed.
class CajaFiltrada::Tecleo
{
public:
    explicit Tecleo(const Escritura &e)
        : antes(e.texto.left(e.inicio))
        , seleccion(e.texto.mid(e.inicio, e.fin - e.inicio))
        , despues(e.texto.mid(e.fin))
    {}

    Escritura Escrito() const
    {
        Escritura e;
        e.texto = antes + tecleado + seleccion + despues;
        e.inicio = antes.size() + tecleado.size();
        e.fin = e.inicio + seleccion.size();
        return e;
    }
    // The text stands for nothing typed yet: the next key replaces it.
    bool EsProvisional(const QString &provisional) const
    {
        return !provisional.isEmpty()
               && antes.size() + tecleado.size() + seleccion.size() + despues.size()
                      == provisional.size()
               && Escrito().texto == provisional;
    }
    // How long the text is once the next key has replaced what it replaces,
    // but for the key itself.
    qsizetype LargoAlTeclear(const QString &provisional) const
    {
        return EsProvisional(provisional) ? 0 : antes.size() + tecleado.size() + despues.size();
    }
    void Escribe(QChar c, const QString &provisional)
    {
        if (EsProvisional(provisional)) {
            antes.clear();
            tecleado.clear();
            despues.clear();
            reemplazaTodo = true;
        }
        seleccion.clear();
        tecleado += c;
    }

    QString antes, seleccion, tecleado, despues;
    // The box's own text was a provisional one, replaced whole.
    bool reemplazaTodo = false;
};

CajaFiltrada::Escritura CajaFiltrada::Escrito() const
{
    if (m_tecleo)
        return m_tecleo->Escrito();
    Escritura e;
    e.texto = text();
    if (hasSelectedText()) {
        e.inicio = selectionStart();
        e.fin = selectionEnd();
    } else {
        e.inicio = e.fin = cursorPosition();
    }
    return e;
}

bool CajaFiltrada::Tecleable(const QString &texto) const
{
    Tecleo t{Escritura()};
    const QScopedValueRollback<const Tecleo *> enCurso(m_tecleo, &t);
    for (const QChar ch : texto) {
        const int codigo = ch.unicode();
        if (codigo == 13 || codigo == 8 || Tecla(codigo) == 0)
            return false;
        // The next character is judged against the text as it stands.
        t.Escribe(ch, {});
    }
    return true;
}

bool CajaFiltrada::Admite(const QString &texto) const
{
    return (m_limite <= 0 || texto.size() <= m_limite) && Tecleable(texto);
}

void CajaFiltrada::Pega(QClipboard::Mode modo)
{
    if (isReadOnly())
        return;
    const QClipboard *cb = QApplication::clipboard();
    const QString linea = PrimeraLinea(cb ? cb->text(modo) : QString());
    if (!inputMask().isEmpty()) {
        PegaEnMascara(linea);
        return;
    }
    // What the keys would type, worked out over a copy of the text: each
    // character through the filter, which judges it against the text typed
    // so far (the amount's one decimal point, its decimals), until the limit
    // stops the keys; what no key types is left out.
    const QString antes = text();
    const qsizetype tope = m_limite > 0 ? qMin<qsizetype>(m_limite, maxLength()) : maxLength();
    Tecleo t(Escrito());
    {
        const QScopedValueRollback<const Tecleo *> enCurso(m_tecleo, &t);
        RecorreCompuesto(linea, [&](QChar ch) {
            if (t.LargoAlTeclear(provisional) >= tope)
                return false;
            const int k = ch.isPrint() ? Tecla(ch.unicode()) : 0;
            if (k != 0 && k != 13 && k != 8)
                t.Escribe(QChar(k), provisional);
            return true;
        });
    }
    // Then one edit, a step of its own in the undo history, as a paste is.
    if (!t.tecleado.isEmpty()) {
        if (!hasSelectedText())
            SeparaDeshacer();
        if (t.reemplazaTodo)
            selectAll();
        insert(t.tecleado);
        SeparaDeshacer();
    } else if (hasSelectedText()) {
        // Nothing arrived: a paste over a selection still takes it away.
        del();
        SeparaDeshacer();
    }
    if (text() != antes)
        Q_EMIT tecleada();
}

void CajaFiltrada::PegaEnMascara(const QString &linea)
{
    // The keys are typed into a copy of the box, where the mask places each
    // one its own way; what changed something there then goes into the box
    // as one edit, which the mask places alike.  A character that changed
    // nothing where the keys stand changes nothing there again, and once the
    // cursor is past the last free place nothing more goes in.
    QLineEdit copia;
    CopiaMascara(&copia);
    QString efectivos, rechazados;
    RecorreCompuesto(linea, [&](QChar ch) {
        if (!copia.hasSelectedText() && copia.cursorPosition() >= copia.maxLength())
            return false;
        const int k = ch.isPrint() ? Tecla(ch.unicode()) : 0;
        if (k == 0 || k == 13 || k == 8 || rechazados.contains(QChar(k)))
            return true;
        const QString texto = copia.displayText();
        const int cursor = copia.cursorPosition();
        const bool seleccion = copia.hasSelectedText();
        if (m_limite <= 0 || copia.text().size() - copia.selectedText().size() < m_limite)
            copia.insert(QString(QChar(k)));
        if (copia.displayText() == texto && copia.cursorPosition() == cursor
            && copia.hasSelectedText() == seleccion) {
            rechazados += QChar(k);
        } else {
            efectivos += QChar(k);
            rechazados.clear();
        }
        return true;
    });
    const QString antes = displayText();
    if (!efectivos.isEmpty()) {
        if (!hasSelectedText())
            SeparaDeshacer();
        insert(efectivos);
        if (displayText() != copia.displayText() || cursorPosition() != copia.cursorPosition()) {
            // A mask that places a whole text otherwise than its keys one by
            // one: they are typed one by one, and heard once.
            {
                const QSignalBlocker unaVez(this);
                undo();
                for (const QChar c : std::as_const(efectivos))
                    Teclea(c);
            }
            AnunciaEdicion();
        }
        SeparaDeshacer();
    } else if (hasSelectedText() && !linea.isEmpty()) {
        // Nothing arrived: the paste still takes the selection away.
        del();
        SeparaDeshacer();
    }
    if (displayText() != antes)
        Q_EMIT tecleada();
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
        clear(); // an empty box has nowhere to move to; nothing is removed
        return;
    }
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    setSelection(cursor, 0);
}

void CajaFiltrada::Deshace()
{
    RecuperaSiAdmite(true);
}

void CajaFiltrada::Rehace()
{
    RecuperaSiAdmite(false);
}

void CajaFiltrada::RecuperaSiAdmite(bool deshacer)
{
    // The step is taken unheard, and taken back when the box's rules refuse
    // the text it brings (the document number after another type was
    // chosen); a text it may bring is heard as the edit it is.
    const QString antes = text();
    bool admitido = true;
    {
        const QSignalBlocker sinAvisos(this);
        deshacer ? undo() : redo();
        admitido = text() == antes || Admite(text());
        if (!admitido)
            deshacer ? redo() : undo();
    }
    if (admitido && text() != antes) {
        AnunciaEdicion();
    }
}

void CajaFiltrada::AnunciaEdicion()
{
    const QString texto = text();
    Q_EMIT textEdited(texto);
    Q_EMIT textChanged(texto);
}

} // namespace campos
