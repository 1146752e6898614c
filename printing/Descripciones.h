#pragma once
// Descriptions that the printed pages and listings look up while a report is
// written.  Every value is bound; a database failure is thrown as
// report::Error to the report job, which reports it.

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace report {

// Short name of a bank (PARAM group "004", characters 38 to 49 of Funcion),
// trimmed; "" when the code has no row.
QString DescBanco(const QSqlDatabase &database, const QString &codigo);
// Name of a profession (PARAM group "979", characters 1 to 36), trimmed.
QString DescProfesion(const QSqlDatabase &database, const QString &codigo);
// Name of a document type (PARAM group "044"): the long name (characters 1 to
// 30 of Funcion) when forma is 1, the short name (32 to 42) otherwise,
// trimmed; "" when the code, trimmed, has no row.
QString DescDocumento(const QSqlDatabase &database, const QString &tipo, int forma);
// The first 40 characters of Funcion of a parameter row, untrimmed; the
// argument is compared as it stands (trailing blanks count).
QString DescParam(const QSqlDatabase &database, const QString &numero, const QString &argumento);
// Name of a withholding agent of the current return (gsRuc, gsPeriodo,
// gsFormulario): business name and first surname joined, then the second
// surname and the given names, trimmed.  A sent return (gbEnviadas) reads the
// history table of its sending (gsCorrel).
QString NombreAgente(const QSqlDatabase &database,
                     const QString &casilla,
                     int tipDocRet,
                     const QString &numDocRet);
// Every agent of the current return at once, as NombreAgente gives them, by
// ClaveCasilla(casilla), then by ClaveAgente(tip_doc_ret, num_doc_ret): for
// the listings that name the agent of each of their rows.
QHash<QString, QHash<QString, QString>> AgentesDeDeclaracion(const QSqlDatabase &database);
// The key of a box: without regard to letter case and trailing blanks.
QString ClaveCasilla(const QString &casilla);
// The key of an agent: the number without regard to letter case and
// trailing blanks, as the table compares it.
QString ClaveAgente(int tipDocRet, const QString &numDocRet);
// The same key written into `clave`, in the memory it has: for a look-up on
// every row of a listing.
void EscribeClaveAgente(QString &clave, int tipDocRet, QStringView numDocRet);
// Every row of a PARAM group at once, as DescParam gives them, by
// ClaveParam(argumento).
QHash<QString, QString> DescripcionesParam(const QSqlDatabase &database, const QString &numero);
// The key of an argument: without regard to letter case; trailing blanks
// count, as in DescParam.
QString ClaveParam(const QString &argumento);

} // namespace report
