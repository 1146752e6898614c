// The filtered box's paste and its undo: what the keys would type of a text,
// worked out away from the box and put in as one edit.
#include "core/forms/CajaFiltrada.h"

#include "core/Composicion.h"
#include "core/forms/CodigoTecla.h"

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
    if (m_tecleo)
        return m_tecleo->Escrito();
    if (hasSelectedText())
        return Escritura(text(), selectionStart(), selectionEnd());
    return Escritura(text(), cursorPosition(), cursorPosition());
}

bool CajaFiltrada::Tecleable(QStringView antes, QStringView texto, QStringView despues) const
{
    Tecleo t{Escritura(antes, {}, despues)};
    const QScopedValueRollback<const Tecleo *> enCurso(m_tecleo, &t);
    for (qsizetype i = 0; i < texto.size();) {
        const texto::Caracter c = texto::CaracterEn(texto, i);
        const int codigo = int(c.codigo);
        if (codigo == 13 || codigo == 8 || Tecla(codigo) == 0)
            return false;
        // The next character is judged against the text as it stands.
        t.Escribe(texto.mid(i, c.largo), {});
        i += c.largo;
    }
    return true;
}

bool CajaFiltrada::Recuperable(const QString &texto) const
{
    const QString &propio = m_delPrograma;
    if (texto == propio)
        return true;
    // What the edits changed of the program's text: all but the start and the
    // end they share.
    const qsizetype comun = qMin(texto.size(), propio.size());
    qsizetype inicio = 0;
    while (inicio < comun && texto.at(inicio) == propio.at(inicio))
        ++inicio;
    qsizetype fin = 0;
    while (fin < comun - inicio
           && texto.at(texto.size() - 1 - fin) == propio.at(propio.size() - 1 - fin))
        ++fin;
    // A character of two halves is judged whole.
    if (inicio > 0 && texto.at(inicio - 1).isHighSurrogate())
        --inicio;
    if (fin > 0 && texto.at(texto.size() - fin).isLowSurrogate())
        --fin;
    const QStringView t(texto);
    const bool cabe = m_limite <= 0 || texto.size() <= qMax<qsizetype>(m_limite, propio.size());
    return cabe
           && Tecleable(t.left(inicio), t.mid(inicio, texto.size() - inicio - fin), t.right(fin));
}

int CajaFiltrada::TeclaDe(char32_t caracter) const
{
    const int k = EsCaracterTecleable(caracter) ? Tecla(int(caracter)) : 0;
    return EsCaracterTecleable(char32_t(k)) ? k : 0;
}

void CajaFiltrada::Pega(QClipboard::Mode modo)
{
    if (isReadOnly())
        return;
    RecuerdaTextoDelPrograma();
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
        texto::RecorreCompuesto(linea, [&](char32_t ch) {
            const qsizetype largo = t.LargoAlTeclear(provisional);
            if (largo >= tope)
                return false;
            const int k = TeclaDe(ch);
            if (k == 0)
                return true;
            const QString tecla = Texto(char32_t(k));
            // A character of two halves where only one fits is left out,
            // as its key would be.
            if (largo + tecla.size() <= tope)
                t.Escribe(tecla, provisional);
            return true;
        });
    }
    // Then one edit, a step of its own in the undo history, as a paste is.
    if (!t.Tecleado().isEmpty()) {
        if (!hasSelectedText())
            SeparaDeshacer();
        if (t.reemplazaTodo)
            selectAll();
        insert(t.Tecleado().toString());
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
    texto::RecorreCompuesto(linea, [&](char32_t ch) {
        if (!copia.hasSelectedText() && copia.cursorPosition() >= copia.maxLength())
            return false;
        const int k = TeclaDe(ch);
        if (k == 0)
            return true;
        const QString tecla = Texto(char32_t(k));
        if (rechazados.contains(tecla))
            return true;
        const QString texto = copia.displayText();
        const int cursor = copia.cursorPosition();
        const bool seleccion = copia.hasSelectedText();
        if (m_limite <= 0
            || copia.text().size() - copia.selectedText().size() + tecla.size() <= m_limite)
            copia.insert(tecla);
        if (copia.displayText() == texto && copia.cursorPosition() == cursor
            && copia.hasSelectedText() == seleccion) {
            rechazados += tecla;
        } else {
            efectivos += tecla;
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
                for (qsizetype i = 0; i < efectivos.size();) {
                    const texto::Caracter c = texto::CaracterEn(efectivos, i);
                    Teclea(c.codigo);
                    i += c.largo;
                }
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
        admitido = Paso(deshacer);
        if (!admitido)
            deshacer ? redo() : undo();
    }
    if (admitido && text() != antes)
        AnunciaEdicion();
}

bool CajaFiltrada::Paso(bool deshacer)
{
    const QString antes = text();
    deshacer ? undo() : redo();
    return text() == antes || Recuperable(text());
}

void CajaFiltrada::RecuerdaTextoDelPrograma()
{
    if (!isUndoAvailable())
        m_delPrograma = text();
}

bool CajaFiltrada::PasoPosible(bool deshacer)
{
    if (isReadOnly() || !(deshacer ? isUndoAvailable() : isRedoAvailable()))
        return false;
    const bool seleccion = hasSelectedText();
    const int inicio = seleccion ? selectionStart() : cursorPosition();
    const int fin = seleccion ? selectionEnd() : cursorPosition();
    const bool cursorAlInicio = seleccion && cursorPosition() == inicio;
    const QSignalBlocker sinAvisos(this);
    const bool admitido = Paso(deshacer);
    deshacer ? redo() : undo();
    if (cursorAlInicio)
        setSelection(fin, inicio - fin);
    else
        setSelection(inicio, fin - inicio);
    return admitido;
}

void CajaFiltrada::AnunciaEdicion()
{
    const QString texto = text();
    Q_EMIT textEdited(texto);
    Q_EMIT textChanged(texto);
}

} // namespace campos
