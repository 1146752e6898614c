#pragma once
// The pieces an assistive tool reads a line of text by: its characters,
// words, sentences, lines and paragraphs, and the whole of it.  A piece runs
// from one place where a piece of its kind starts or ends to the next: a
// word, the blank or the sign between two words, a sentence.  Where a text
// starts or ends is a place of every kind, so the pieces of a kind cover the
// whole text, one after the other.
//
// Each question is answered at once, at every place a tool names (before
// the text, at its end, past it) and for every kind: the places of a text
// are found in one walk over it, the first time a kind is asked of that
// text, and each question then looks them up.  No text, however long and
// whatever it holds, makes a question walk the text again.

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

class TrozosDeTexto
{
public:
    // The text the questions that follow are about (the same text again
    // keeps the places already found).
    void Lee(const QString &texto);
    // The text of a piece of it.  A reader asks a piece again (the piece
    // after a place, then the piece at the place it starts): the last few
    // given are given again, shared.
    QString Texto(Trozo trozo);

    // -1 stands for the text's end (the cursor's -2 is the caller's to
    // place); a place before the text or past its end holds no piece.
    // The piece that holds the place; at the text's end, the last piece (a
    // character stands only before the end).
    Trozo En(int lugar, QAccessible::TextBoundaryType tipo);
    // The piece before the one the place starts or stands in (at the text's
    // end, the piece that ends there, where one of its kind ends there).
    Trozo Antes(int lugar, QAccessible::TextBoundaryType tipo);
    // The first piece that starts after the place; none after the last.
    Trozo Despues(int lugar, QAccessible::TextBoundaryType tipo);

private:
    // The places of a kind are those after the text's start where a piece
    // of the kind starts or ends, in order; its end among them where a piece
    // of the kind that is an item (a word, not the blank after it) ends
    // there.  The text's start and end bound its first and last pieces in
    // any case.  Halla finds them if they were not found yet, and gives the
    // kind's index into the arrays below.
    int Halla(QAccessible::TextBoundaryType tipo);
    int Largo() const { return int(m_texto.size()); }
    // How many places of kind `k` stand at or before `lugar`.  A reader
    // asks place after place: the answer to the question before, or the one
    // after it, is looked at first.
    qsizetype Cuantos(int k, int lugar);
    // The i-th place of kind `k` counted from 1; the text's start before the
    // first, its end after the last.
    int Lugar(int k, qsizetype i) const;

    static constexpr int kTipos = QAccessible::NoBoundary + 1;
    QString m_texto;
    std::array<QList<int>, kTipos> m_lugares;
    std::array<bool, kTipos> m_hallados{};
    std::array<qsizetype, kTipos> m_pista{};
    struct Dado
    {
        Trozo trozo;
        QString texto;
    };
    std::array<Dado, 2> m_dados;
    int m_ultimo = 0;
};

} // namespace accesible
