#include "platform/TrozosDeTexto.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace accesible {

void TrozosDeTexto::Lee(const QString &texto)
{
    // A box hands out its own text, shared: the same buffer is the same text
    // (the copy kept here keeps that buffer from being reused for another).
    if (texto.constData() == m_texto.constData() && texto.size() == m_texto.size())
        return;
    if (texto == m_texto)
        return;
    m_texto = texto;
    for (Lugares &tipo : m_tipos)
        tipo.hallados = false;
    m_dados.fill({});
}

QString TrozosDeTexto::Texto(Trozo trozo)
{
    if (!trozo.Hay())
        return QString();
    for (const Dado &d : m_dados)
        if (d.trozo.inicio == trozo.inicio && d.trozo.fin == trozo.fin)
            return d.texto;
    m_ultimo = (m_ultimo + 1) % int(m_dados.size());
    Dado &dado = m_dados[m_ultimo];
    dado.trozo = trozo;
    // A reader lets go of a piece once it has it: the room of a piece given
    // before, which no one holds any more, takes the next one.
    const int largo = trozo.fin - trozo.inicio;
    if (dado.texto.isDetached())
        dado.texto.resize(largo);
    else
        dado.texto = QString(largo, Qt::Uninitialized);
    std::copy_n(m_texto.constData() + trozo.inicio, largo, dado.texto.data());
    return dado.texto;
}

void TrozosDeTexto::Halla(QAccessible::TextBoundaryType tipo)
{
    Lugares &de = m_tipos[int(tipo)];
    de.hallados = true;
    de.pista = 0;
    QList<int> &lugares = de.lugares;
    lugares.clear();
    lugares.append(0);
    const int largo = Largo();
    switch (tipo) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // A place where an item (a character, a word, a sentence) starts or
        // ends; between two words the blank or sign is a piece of its own.
        const auto clase = tipo == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                           : tipo == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                               : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder buscador(clase, m_texto);
        const QTextBoundaryFinder::BoundaryReasons item = QTextBoundaryFinder::StartOfItem
                                                          | QTextBoundaryFinder::EndOfItem;
        for (qsizetype p = buscador.toNextBoundary(); p > 0 && p < largo;
             p = buscador.toNextBoundary()) {
            if (buscador.boundaryReasons() & item)
                lugares.append(int(p));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // A line ends after its line feed.
        for (int p = 0; p + 1 < largo; ++p)
            if (m_texto.at(p) == QLatin1Char('\n'))
                lugares.append(p + 1);
        break;
    default:
        break;
    }
    lugares.append(largo);
}

Trozo TrozosDeTexto::Pieza(Lugares &tipo, int lugar)
{
    const int *l = tipo.lugares.constData();
    const qsizetype piezas = tipo.lugares.size() - 1;
    qsizetype i = tipo.pista;
    if (lugar < l[i] || l[i + 1] <= lugar) {
        if (i + 1 < piezas && l[i + 1] <= lugar && lugar < l[i + 2])
            ++i;
        else if (i > 0 && l[i - 1] <= lugar && lugar < l[i])
            --i;
        else
            i = std::upper_bound(l, l + piezas, lugar) - l - 1;
        tipo.pista = i;
    }
    return {l[i], l[i + 1]};
}

Trozo TrozosDeTexto::Responde(Pregunta pregunta, int lugar, QAccessible::TextBoundaryType tipo)
{
    const int largo = Largo();
    if (largo == 0)
        return {};
    Lugares &de = De(tipo);
    return Respuesta(pregunta, lugar, largo, tipo == QAccessible::CharBoundary, [&de](int p) {
        return Pieza(de, p);
    });
}

} // namespace accesible
