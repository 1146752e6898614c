#pragma once
// Putting a saved return's box rows back where the form shows them, apart
// from the widgets: the texts of the boxes go into the Casillero, everything
// else (the RUC and telephone fields, the combos, the birth date, the payment
// control, the option pairs, the display format and the recalculation) goes
// through a receiver that the form implements.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Casillero;

// Where the value of a box row goes.
enum class DestinoCasilla {
    Ruc,             // 2: the RUC field
    NoSeCarga,       // 5, 7, 12, 15, 553, 598, 721, 722, 400-499
    Profesion,       // 25: the profession combo
    Telefono,        // 28: the telephone field
    Texto,           // names and document numbers: the text as saved
    Continuacion,    // 827-835: appended to the box ten lower
    Continuacion818, // 891: box 818's first 15 characters, then the value
    Continuacion820, // 892: box 820's first 15 characters, then the value
    TipoDocumento,   // 204-206, 224-227, 235, 301: the document-type combos
    FechaNacimiento, // 234: the spouse's birth date
    FormaPago,       // 599: the payment type
    Opcion,          // 27, 260, 261, 552 ... 875: an option pair
    CuartaCategoria, // 107, 108, 110, 111, 507, 510, 511: amount, then recompute
    Monto,           // any other box: an amount
};
DestinoCasilla DestinoDe(int casilla);

// The form's side of the load.
class ReceptorCarga
{
public:
    virtual ~ReceptorCarga() = default;
    virtual void Ruc(const QString &texto) = 0;
    // Selects the item whose first two characters are the code.
    virtual void Profesion(const QString &codigo) = 0;
    virtual void Telefono(const QString &texto) = 0;
    virtual void TipoDocumento(int casilla, const QString &codigo) = 0;
    virtual void FechaNacimiento(const QString &fecha) = 0;
    virtual void FormaPago(const QString &formapago) = 0;
    // ActivaBotonesForm with the box as stored ("027") and its value.
    virtual void Opcion(const QString &casilla, const QString &valor) = 0;
    // The display form of an amount box (Forma).
    virtual void Forma(int casilla) = 0;
    // CalcularG ... CalcularL and Calcular113.
    virtual void CalculaCuartaCategoria() = 0;
};

// Loads the rows (CASILLA, I_VALOR), in the order given, into the boxes and
// the receiver.
void CargaCasillas(const QList<QPair<QString, QVariant>> &filas,
                   Casillero &casillas,
                   ReceptorCarga &receptor);

// The birth date as the form shows it: a date read from the saved text,
// written back as dd/mm/yyyy; empty when the text is no date.
QString FechaCargada(const QString &valor);
