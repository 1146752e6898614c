#pragma once
// Shared procedures: messages, database-error reports, amount checks, the
// dated reference values (UIT, withholding rates) and the texts of the code
// lists and of the taxpayer list.

#include "platform/database.h"

#include <QList>
#include <QString>

void MensajeError(const QString &mensaje, const QString &titulo);
void MensajeInfo(const QString &mensaje, const QString &titulo);

// Reports a failed database operation under "Mensaje"; err is the failure being
// reported (nothing happens for number 0).
void ErrorBaseDatos(const db::Error &err);
// The text ErrorBaseDatos shows for an error.
QString TextoErrorBaseDatos(const db::Error &err);

bool ValidaDigitos(QString &texto, int nEnteros, int &nDecimales, const QString &tipo = QString());
// The message of ValidaDigitos: "Registre como máximo <enteros> enteros y
// <decimales> decimales" (critical icon, title "Validación").
void MensajeDigitos(int nEnteros, int nDecimales);
QString QuitaComas(QString &texto);
QString FormateaMonto(QString &texto);

// ---- reference values and list items ---------------------------------------

// One item of a code list: the text the combo holds, with the code in fixed
// leading columns, and the code itself (kept as the item's data).  Where the
// text ends in columns that the forms read but the user never sees, `visible`
// is the number of its leading characters the user sees; -1: all of it.
struct ItemCombo
{
    QString texto;
    QString codigo;
    int visible = -1;
    bool operator==(const ItemCombo &) const = default;
};

// An extra condition of a code list on one position of Funcion: the rows whose
// Funcion holds `valor` from position `posicion` on (1-based).  A position of 0
// means no condition.
struct FiltroFuncion
{
    int posicion = 0;
    QString valor;
};

// The value of a dated PARAM group ("916") for the period gsPeriodo, as decimal
// text ("0.041"); "0" when the group has no row up to the period's year.  When
// the rows begin before the year and one falls within it, the value in force
// before the first change of the year applies; otherwise the latest one.
QString BuscaValorAnual(const QString &numero, db::Error *err = nullptr);
// The UIT of the latest "404" row whose year is not after gsPeriodo, ordered
// by the full effective date, as decimal text ("3300"); "" when there is none.
QString BuscaUIT(db::Error *err = nullptr);
// Sets gsUIT from BuscaUIT.  When the period has no UIT it says so ("Mensaje")
// and returns false: the caller must not compute with an empty UIT.
bool CargaTasas();
// The message CargaTasas shows for a period without UIT.
QString TextoSinUIT();

// A PARAM list item: the code made exactly anchoCodigo wide, 5 blanks, and the
// description whole unless its first 15 characters are blank.
QString TextoItemParam(const QString &codigo, const QString &descripcion, int anchoCodigo);
// The items of LlenaComboParam: group `numero`, codes matching the pattern
// (the family's wildcards: "*" any text), `longitud` characters of Funcion from
// `desde`, code 2 wide, ordered by description.
QList<ItemCombo> ItemsComboParam(const QString &numero,
                                 const QString &patron,
                                 int longitud,
                                 int desde,
                                 db::Error *err = nullptr);

// A taxpayer list item.  Positions 1-11 hold the number (its first 8
// characters when the trimmed number has 8, else its first 11), 12-13 are
// blank whatever the number's length; from 14 the three name parts trimmed and
// joined by single blanks, 100 blanks, and the three parts' lengths as two
// digits each.
QString TextoItemContribuyente(const QString &numero,
                               const QString &apellidoPaterno,
                               const QString &apellidoMaterno,
                               const QString &nombres);
// The taxpayers the current user may see (SqlContribuyentes(gsFormulario)),
// as items whose code is the trimmed number.
QList<ItemCombo> ItemsContribuyentes(db::Error *err = nullptr);
