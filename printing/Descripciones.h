#pragma once
// Descriptions that the printed pages and listings look up while a report is
// written.  Every value is bound; a database failure is thrown as
// report::Error to the report job, which reports it.

#include <QSqlDatabase>
#include <QString>

namespace report {

// Short name of a bank (PARAM group "004", characters 38 to 49 of Funcion),
// trimmed; "" when the code has no row.
QString DescBanco(const QSqlDatabase &database, const QString &codigo);
// Name of a profession (PARAM group "979", characters 1 to 36), trimmed.
QString DescProfesion(const QSqlDatabase &database, const QString &codigo);
// The first 40 characters of Funcion of a parameter row, untrimmed; the
// argument is compared as it stands (trailing blanks count).
QString DescParam(const QSqlDatabase &database, const QString &numero, const QString &argumento);
// Name of a withholding agent of the current return (gsRuc, gsPeriodo,
// gsFormulario): business name and first surname joined, then the second
// surname and the given names, trimmed.  A sent return (gbEnviadas) reads the
// history table of its sending (gsCorrel).
QString NombreAgente(const QSqlDatabase &database, const QString &casilla, int tipDocRet, const QString &numDocRet);

} // namespace report
