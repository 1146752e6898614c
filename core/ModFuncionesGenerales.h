#pragma once
// Shared procedures: statement execution, the user's type, the document types
// and their number rules, one-value look-ups and the taxpayer statement.

#include "core/ModGen00.h"
#include "platform/database.h"

#include <QString>
#include <QVariantList>

// Runs one data-changing statement on gdbDatos with its bound values.  Rows the
// statement cannot change (a duplicate key, an empty required field) are passed
// over and the others changed.  A statement that cannot run at all shows
// "Error Número : ..." under "Error al Ejecutar Sentencia SQL"; the result says
// whether it ran, so that a caller that saves or deletes can stop.
bool EjecutaSQL(const QString &sql, const QVariantList &binds = {}, db::Error *err = nullptr);

// The CLAVES type of gsUsuario; "1" when the user has no row.
QString TipoUsuario();
// DescError of the ERROR row of the code; empty when there is none.
QString LeeDescError(int codigo);

// A statement with its bound values, in the order of its '?' marks.
struct SentenciaSql
{
    QString sql;
    QVariantList valores;
};

// The family's Like pattern ("*" any text, "?" one character) as the pattern
// of a LIKE ... ESCAPE '\' clause; every other character stands for itself.
QString PatronLike(const QString &patron);

// The items of a PARAM group: the rows of `numero` whose code matches
// `patron` (and the filter), `longitud` characters of Funcion from `desde`,
// codes made anchoCodigo wide, ordered by code or by description (ties by
// code).  The code lists of ModGen00, ModGen01 and this module use it.
QList<ItemCombo> ItemsParam(const QString &numero,
                            const QString &patron,
                            int longitud,
                            int desde,
                            int anchoCodigo,
                            bool ordenPorCodigo,
                            const FiltroFuncion &filtro = {},
                            db::Error *err = nullptr);
// The items of LlenaComboParamDesc: code 12 wide, ordered by description.
QList<ItemCombo> ItemsComboParamDesc(const QString &numero,
                                     const QString &patron,
                                     int longitud,
                                     int desde,
                                     db::Error *err = nullptr);

// The document types offered where the usage flag of column iColumna (59-97 of
// the "044" Funcion) is "1", in their list order.  Item: the code as two
// digits, "  -  ", the long name 60 wide, LenDoc, a blank, TipoDato, a blank,
// TipoLongitud (code 1-2, name 8-67, LenDoc 68-69, TipoDato 71, TipoLongitud
// 73).
QList<ItemCombo> ItemsComboTipoDoc(int iColumna, db::Error *err = nullptr);
// One item of that list from the row's fields; the user sees the code and the
// name (positions 1-67).
ItemCombo ItemTipoDoc(const QString &codigo,
                      const QString &nombre,
                      const QString &lenDoc,
                      const QString &tipoDato,
                      const QString &tipoLongitud);

// `longitud` characters of Funcion from `desde` of the row (numero, argumento),
// untrimmed; "" when there is no row.
QString BuscaParam(const QString &numero,
                   const QString &argumento,
                   int longitud,
                   int desde,
                   db::Error *err = nullptr);
// The number length (LenDoc) of a document type ("6"); 8 when the type has no
// row.
int LongitudDocumento(const QString &tipo, db::Error *err = nullptr);
// Whether a document number suits its type: its length (at most LenDoc, or
// exactly LenDoc when TipoLongitud is not 0) and its characters (numeric when
// TipoDato is not 0, alphanumeric otherwise).  False for an empty type or
// number and for a type without a row.
bool ValidaNumeroDoc(const QString &tipo, const QString &numero, db::Error *err = nullptr);
// The statement of the taxpayer list of a form: RUC holders (of exactly 11
// characters when the RUC's "044" row asks for that length), of the program's
// own kind of income for "0762", and only the current user's taxpayers unless
// the user's type is "0".
SentenciaSql SqlContribuyentes(const QString &formulario);
