#pragma once
// The order number of a sent return, apart from the widgets: the checks of
// the typed number and verifier and the recording in the return's HCAB row
// (NORDEN and a new record control code), nothing else.

#include "platform/database.h"

#include <QString>

enum class EstadoOrden {
    Grabado,               // the HCAB row holds the new number
    NumeroCorto,           // fewer than 8 characters
    VerificadorIncorrecto, // the verifier does not belong to the number
    SinDeclaracion,        // the sent return has no HCAB row
    ErrorBase,             // the row could not be read or written
};

struct ResultadoOrden
{
    EstadoOrden estado = EstadoOrden::ErrorBase;
    db::Error error;
};

// Checks the typed order number and verifier against gsControl and records
// the number in the HCAB row of the current sent return (gsRuc, TIP_DOC_D 6,
// gsPeriodo, gsFormulario, gsCorrel, giSemana), with cNumero computed from the
// row as it is written.  One transaction: on any failure nothing changes.
ResultadoOrden RegistraNumeroOrden(const QString &orden, const QString &verificador);

// The message that reports each result; the title is the form's caption.
QString TextoResultadoOrden(const ResultadoOrden &r);

// The record-control setting of HCAB rows.
inline constexpr int kControlCabeceraEnviada = 1;
