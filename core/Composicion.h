#pragma once
// The composed form (Unicode's NFC) of a text, brought a bounded piece at a
// time, so that a reader that stops early composes no more than it read, and
// no text makes the work grow faster than its length: a piece ends before a
// character that starts afresh (nothing before it composes with what
// follows), and a run of combining marks is taken thirty at a time, as
// Unicode's stream-safe form takes it (a longer run is composed as if a
// mark that combines with nothing stood after each thirty; a character
// whose decomposition starts with a mark, U+0F73, counts as one).  A letter
// and its combining accent are the one letter a key types (N and a
// combining tilde, Ñ).

#include <QString>
#include <QStringView>

namespace texto {

// The whole character at `i` and how many 16-bit units it takes: a pair of
// halves is one character; a half without its other half stands for itself.
struct Caracter
{
    char32_t codigo = 0;
    qsizetype largo = 0;
};
Caracter CaracterEn(QStringView texto, qsizetype i);

class Composicion
{
public:
    explicit Composicion(QStringView texto)
        : m_resto(texto)
    {}
    // The next piece of the composed text; empty once all of it was given.
    QString Siguiente();

private:
    QStringView m_resto;
    // The last character composed, held back while what follows may still
    // compose with it.
    QString m_pendiente;
};

// Runs `cada` on each whole character of the text's composed form until it
// answers false.
template<class Cada>
void RecorreCompuesto(QStringView texto, Cada &&cada)
{
    Composicion composicion(texto);
    for (QString trozo = composicion.Siguiente(); !trozo.isEmpty();
         trozo = composicion.Siguiente()) {
        for (qsizetype i = 0; i < trozo.size();) {
            const Caracter c = CaracterEn(trozo, i);
            if (!cada(c.codigo))
                return;
            i += c.largo;
        }
    }
}

} // namespace texto
