#pragma once
// The family utility component: key filters, padding, RUC, date, period, number
// and name checks, a check character, a message box and a file test.  One
// instance lives for the whole program (goLibreria); it keeps no state.
//
// Key codes are character codes (ASCII / Latin-1, as Qt's QChar gives them);
// Backspace is 8 and Enter 13.  A filter answers the key to keep or 0.
//
// Character sets:
//   digits        0-9
//   letters       A-Z, a-z and the Spanish letters ÁÉÍÓÚÜÑ áéíóúüñ
//   name          letters, blank, apostrophe ('), point, hyphen and ampersand
//                 (&), as in "D'ANGELO", "PEREZ-ALBELA", "ROJAS & ASOC. S.A.";
//                 with the option set, digits too (business names)
//   alphanumeric  A-Z, a-z and digits; option 1 adds blank, hyphen, slash and
//                 point (numbers and articles of legal norms); option 2 adds the
//                 Spanish letters
//   numeric       digits; option 1 admits one decimal point, option 2 a leading
//                 minus sign, option 3 thousands commas between digits

#include <QDate>
#include <QString>

class Libreria
{
public:
    // True when the file exists (a folder does not count).  The path may use
    // the system's "\" separator.
    bool ExisteArchivo(const QString &ruta) const;
    // True for a RUC: 11 digits, a prefix 10, 15, 16, 17 or 20 and a valid
    // modulus-11 check digit (weights 5,4,3,2,7,6,5,4,3,2 over the first ten
    // digits; d = 11 - sum mod 11, 10 gives 0, 11 gives 1).
    bool EsRucValido(const QString &ruc) const;
    // The text followed by its modulus-11 check character (weights 2..7 from
    // the right, non-digits count 0); "" for an empty text.
    QString DigitoChequeo(const QString &texto) const;
    // Exactly `ancho` characters: blanks on the right, or the text cut.
    QString CompletaBlancos(const QString &texto, int ancho) const;
    // A real date written dd/mm/yyyy, from `desde` to `hasta` (both included,
    // both dd/mm/yyyy).  Anything else, or unreadable bounds, is False.
    bool EsFechaValida(const QString &fecha, const QString &desde, const QString &hasta) const;
    // A non-empty document number of alphanumeric characters.
    bool EsAlfanumerico(const QString &texto, bool separadores, bool letrasEspanolas) const;
    int FiltraTeclaNumero(int tecla, bool punto, bool signo, bool miles) const;
    int FiltraTeclaAlfanum(int tecla, bool separadores, bool letrasEspanolas) const;
    // A non-empty text of numeric characters only (no blanks).
    bool EsNumerico(const QString &texto, bool punto, bool signo, bool miles) const;
    // The text, then the fill character up to `ancho`; a longer text stays whole.
    QString RellenaDerecha(const QString &texto, int ancho, const QString &relleno) const;
    // Fill characters in front up to `ancho` ("1", 2, "0" gives "01"); a longer
    // text stays whole.
    QString RellenaIzquierda(const QString &texto, int ancho, const QString &relleno) const;
    // The key in upper case, also in the caller's variable; Enter, Backspace,
    // the point and every non-letter unchanged.
    int TeclaMayuscula(int &tecla) const;
    // A modal box through msg::show: kind 1 critical, 2 exclamation, 3 question,
    // 4 information, any other none; an OK button.  The two numbers are kept
    // for the callers' sake and change nothing.  Answers the button pressed.
    int MuestraMensaje(const QString &mensaje, const QString &titulo, int tipo, int n1, int n2) const;
    // A month written mm/yyyy from the month `desde` (mm/yyyy) to the month of
    // the date `hasta`, both included.
    bool EsPeriodoValido(const QString &periodo, const QString &desde, const QDate &hasta) const;
    bool EsPeriodoValido(const QString &periodo, const QString &desde, const QString &hasta) const;
    // Only name characters (the empty text has none that are refused).
    bool EsNombreValido(const QString &texto, bool digitos) const;
    int FiltraTeclaNombre(int tecla, bool digitos) const;
};
