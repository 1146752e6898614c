#pragma once
// The pieces an assistive tool reads a text by: its characters, words,
// sentences, lines and paragraphs, and the whole of it.  A piece runs from
// one place where a piece of its kind starts or ends to the next: a word,
// the blank or the sign between two words, a sentence.  The pieces of a kind
// cover the whole text, one after the other.
//
// Every box (a line, a page) answers a reader's three questions by one rule,
// from the piece of the kind asked that holds a place inside the text
// (Respuesta): the piece at a place is the one that holds it; the piece
// before it is the one that holds the place just before where that one
// starts; the piece after it, the one that holds the place where that one
// ends.  At the text's end the piece at it and the piece before it are both
// the last piece (a character stands only before the end), and no piece
// comes after it.
//
// TrozosDeTexto answers each question at once, at every place a tool names
// (before the text, at its end, past it) and for every kind: the places of
// a text are found in one walk over it, the first time a kind is asked of
// that text, and each question then looks them up.  No text, however long
// and whatever it holds, makes a question walk the text again.

#include <QAccessible>
#include <QList>
#include <QString>

#include <array>

namespace accesible {

// A piece [inicio, fin) of the text; -1, -1 where there is none.
struct Trozo
{
    int inicio = -1;
    int fin = -1;
    bool Hay() const { return inicio >= 0 && fin > inicio; }
};

// The questions a reader asks about a place: the piece at it, before it and
// after it.
enum class Pregunta { En, Antes, Despues };

// The answer to `pregunta` about `lugar` in a text of `largo` units, where
// `pieza(p)` is the piece of the kind asked that holds p (0 <= p < largo)
// and `porCaracteres` says the kind is the character.  -1 stands for the
// text's end (the cursor's -2 is the caller's to place); a place before the
// text or past its end, and any place of an empty text, hold no piece.
template<typename Pieza>
Trozo Respuesta(Pregunta pregunta, int lugar, int largo, bool porCaracteres, const Pieza &pieza)
{
    if (lugar == -1)
        lugar = largo;
    if (largo <= 0 || lugar < 0 || lugar > largo)
        return {};
    switch (pregunta) {
    case Pregunta::En:
        if (lugar < largo)
            return pieza(lugar);
        return porCaracteres ? Trozo{} : pieza(largo - 1);
    case Pregunta::Antes: {
        if (lugar == largo)
            return pieza(largo - 1);
        if (lugar == 0)
            return {};
        const Trozo aqui = pieza(lugar);
        return aqui.inicio <= 0 ? Trozo{} : pieza(aqui.inicio - 1);
    }
    case Pregunta::Despues: {
        if (lugar == largo)
            return {};
        const Trozo aqui = pieza(lugar);
        return aqui.fin >= largo ? Trozo{} : pieza(aqui.fin);
    }
    }
    return {};
}

class TrozosDeTexto
{
public:
    // The text the questions that follow are about (the same text again
    // keeps the places already found).
    void Lee(const QString &texto);
    int Largo() const { return int(m_texto.size()); }
    // The text of a piece of it.  A reader asks a piece again (the piece
    // after a place, then the piece at the place it starts): the last few
    // given are given again, shared.
    QString Texto(Trozo trozo);

    // The answer to a question about a place, by the rule above.
    Trozo Responde(Pregunta pregunta, int lugar, QAccessible::TextBoundaryType tipo);

private:
    // The places of a kind, in order: the text's start, those inside the
    // text where a piece of the kind starts or ends, and the text's end; the
    // i-th piece runs from the i-th place to the next.
    struct Lugares
    {
        QList<int> lugares;
        bool hallados = false;
        // The piece given last: a reader asks place after place, and that
        // piece, the one after it or the one before it is looked at first.
        qsizetype pista = 0;
    };
    // The places of the kind, found if they were not found yet.  A kind no
    // reader names (a value of the type past its kinds) has no pieces but the
    // whole text.
    Lugares &De(QAccessible::TextBoundaryType tipo)
    {
        const int k = int(tipo) >= 0 && int(tipo) < kTipos ? int(tipo)
                                                           : int(QAccessible::NoBoundary);
        if (!m_tipos[k].hallados)
            Halla(QAccessible::TextBoundaryType(k));
        return m_tipos[k];
    }
    void Halla(QAccessible::TextBoundaryType tipo);
    // The piece that holds `lugar` (0 <= lugar < Largo()).
    static Trozo Pieza(Lugares &tipo, int lugar);

    static constexpr int kTipos = QAccessible::NoBoundary + 1;
    QString m_texto;
    std::array<Lugares, kTipos> m_tipos;
    struct Dado
    {
        Trozo trozo;
        QString texto;
    };
    std::array<Dado, 2> m_dados;
    int m_ultimo = 0;
};

} // namespace accesible
