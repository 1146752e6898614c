#pragma once
// The save of a return, apart from the widgets: the header row (CAB), the box
// rows (DET), the copy-back of the fourteen working tables, the co-owners' box
// pairs, the import marker and the consistency status, all in one
// transaction.  Either all of it is written or nothing is: a failed step rolls
// everything back and says which step failed, and the form keeps what was
// typed.  Also the reading of a saved return's header, box rows and names.

#include "core/TablasPrograma.h"
#include "declaration/FormatoGrabado.h"
#include "platform/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// Record-control settings of the header and box rows (the annex tables carry
// theirs in the table description, tablas::GruposAnexos()).
inline constexpr int kControlCabecera = 1;
inline constexpr int kControlCasilla = 2;

// Replaces the current return's rows of an annex group's stored table by the
// rows of its working table, field by field of the same name; cnumero :=
// CalculaControl(row, grupo.control).  For F0772FIDEICOM the business names
// are stored (their first 40 characters, trimmed) only when the matching
// first surname is blank; otherwise they stay null.
bool Graba_Patrimonial(const tablas::GrupoAnexo &grupo, db::Error *err = nullptr);

// Writes the co-owners of TMP_F0762CONDOMI as box pairs 400/401, 402/403 ...
// More than kMaximoCondominos co-owners are refused (nothing written, false,
// *demasiados set).
bool Grabo_cas_condomino(db::Error *err = nullptr, bool *demasiados = nullptr);

// What the save writes of the return besides the working tables and the
// process date: two equal values store the same return.  The bank and the
// cheque number are stored with a cheque only.
struct ContenidoDeclaracion
{
    QString formapago, banco, numcheque, importe; // the payment control
    bool rectificaNo = false;                     // OptRectifica(0) (No) selected
    QList<CasillaGrabada> casillas;               // CasillasDelFormulario()
    bool operator==(const ContenidoDeclaracion &) const = default;
};

// What the save writes besides the working tables.
struct DeclaracionAGrabar : ContenidoDeclaracion
{
    QString fechaProceso; // fec_pro, dd/mm/yyyy
    bool operator==(const DeclaracionAGrabar &) const = default;
};

struct ResultadoGrabacion
{
    bool grabado = false;
    bool consistente = false;
    QString paso; // the step that failed
    db::Error error;
    QString motivo; // why a step refused, when it is not a database error
};

// The whole save of the current return in one transaction: header, box rows,
// the fourteen copy-backs, the co-owners' boxes, the import marker, then the
// silent consistency check (called inside the transaction, so it reads what
// is being saved) and the status 0 or 9.  Nothing is written unless every
// step succeeds.
ResultadoGrabacion GrabaDeclaracion(const DeclaracionAGrabar &d,
                                    const std::function<bool()> &validaSilencioso);

// The message of a save that failed.
QString MensajeFalloGrabacion(const ResultadoGrabacion &r);
// The message of a completed save.
QString MensajeGrabacion(bool consistente);

// ---- reading a saved return ------------------------------------------------

// The box rows of the current return (DET; HDET of gsCorrel in order-number
// mode), as (CASILLA, I_VALOR), in ascending box order.
QList<QPair<QString, QVariant>> LeeCasillasGuardadas(db::Error *err = nullptr);

// What the payment control gets back from a saved or sent return.
struct CabeceraGuardada
{
    bool hayImporte = false;  // a box row of box 598 exists
    QVariant importe;         // its I_VALOR
    bool hayCabecera = false; // the header row exists
    QVariant cheque, bcolibrad, nrocheque, norden;
};
CabeceraGuardada LeeCabeceraGuardada(db::Error *err = nullptr);

// The declarant's name parts from CONT; false when there is no row.
struct NombreDeclarante
{
    QVariant apellidoP, apellidoM, nombre1, nombre2;
};
bool LeeNombreDeclarante(NombreDeclarante *n, db::Error *err = nullptr);
