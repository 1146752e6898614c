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
    m_hallados.fill(false);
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
    m_dados[m_ultimo] = {trozo, m_texto.mid(trozo.inicio, trozo.fin - trozo.inicio)};
    return m_dados[m_ultimo].texto;
}

int TrozosDeTexto::Halla(QAccessible::TextBoundaryType tipo)
{
    // A kind no reader names (a number off the bus) has no pieces but the
    // whole text.
    if (int(tipo) < 0 || int(tipo) >= kTipos)
        tipo = QAccessible::NoBoundary;
    const int k = int(tipo);
    if (m_hallados[k])
        return k;
    m_hallados[k] = true;
    m_pista[k] = 0;
    QList<int> &lugares = m_lugares[k];
    lugares.clear();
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
        for (qsizetype p = buscador.toNextBoundary(); p > 0 && p <= largo;
             p = buscador.toNextBoundary()) {
            if (buscador.boundaryReasons() & item)
                lugares.append(int(p));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // A line ends after its line feed.
        for (int p = 0; p < largo; ++p)
            if (m_texto.at(p) == QLatin1Char('\n'))
                lugares.append(p + 1);
        break;
    case QAccessible::NoBoundary:
        break;
    }
    return k;
}

qsizetype TrozosDeTexto::Cuantos(int k, int lugar)
{
    const QList<int> &lugares = m_lugares[k];
    const qsizetype total = lugares.size();
    const int *l = lugares.constData();
    const auto es = [&](qsizetype i) {
        return i >= 0 && i <= total && (i == 0 || l[i - 1] <= lugar)
               && (i == total || lugar < l[i]);
    };
    qsizetype &pista = m_pista[k];
    if (!es(pista)) {
        if (es(pista + 1))
            ++pista;
        else
            pista = std::upper_bound(l, l + total, lugar) - l;
    }
    return pista;
}

int TrozosDeTexto::Lugar(int k, qsizetype i) const
{
    const QList<int> &lugares = m_lugares[k];
    return i <= 0 ? 0 : i > lugares.size() ? Largo() : lugares.at(i - 1);
}

Trozo TrozosDeTexto::En(int lugar, QAccessible::TextBoundaryType tipo)
{
    const int largo = Largo();
    if (lugar == -1)
        lugar = largo;
    if (largo == 0 || lugar < 0 || lugar > largo)
        return {};
    if (lugar == largo) {
        if (tipo == QAccessible::CharBoundary)
            return {};
        --lugar;
    }
    const int k = Halla(tipo);
    const qsizetype i = Cuantos(k, lugar);
    return {Lugar(k, i), Lugar(k, i + 1)};
}

Trozo TrozosDeTexto::Antes(int lugar, QAccessible::TextBoundaryType tipo)
{
    const int largo = Largo();
    if (lugar == -1)
        lugar = largo;
    if (largo == 0 || lugar <= 0 || lugar > largo)
        return {};
    const int k = Halla(tipo);
    const qsizetype i = Cuantos(k, lugar);
    if (i == 0)
        return {};
    return {Lugar(k, i - 1), Lugar(k, i)};
}

Trozo TrozosDeTexto::Despues(int lugar, QAccessible::TextBoundaryType tipo)
{
    const int largo = Largo();
    if (lugar == -1)
        lugar = largo;
    if (largo == 0 || lugar < 0 || lugar >= largo)
        return {};
    const int k = Halla(tipo);
    const qsizetype i = Cuantos(k, lugar);
    const int inicio = Lugar(k, i + 1);
    if (inicio >= largo)
        return {};
    return {inicio, Lugar(k, i + 2)};
}

} // namespace accesible
