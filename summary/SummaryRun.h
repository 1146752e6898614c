#pragma once
// Brolin, the summary generator: writes the submission summary of one saved
// return, named on its command line, as a report file registered in the spool
// (with a copy under the return's base name) and as a plain text file.
//
// Command line (one argument, positions from 1; 1 and 2 are not read):
//   3-17 RUC, 18-21 form, 22-25 period (22-27 in the base name), 28 week,
//   29-36 the number printed after "NC".
// The base name (positions 18-36) names the copies, so it must be letters and
// digits only, and the week must be one digit; otherwise the run fails before
// anything is written.

#include "platform/database.h"
#include "summary/SummaryLayout.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace summary {

// The command line cut into its fields.
struct LineaComandos
{
    QString gsRuc;
    QString gsFormulario;
    QString gsPeriodo;
    QString gsSemana;
    QString gsNumeroNC;
    QString gsNombreBase;
};

LineaComandos CortaLineaComandos(const QString &linea);
// The argument text of the process: the arguments after the program's name.
QString TextoArgumentos(const QStringList &arguments);

// A failure of the run, with the error number its message shows (the
// engine's, or a run-time number of printing/ReportFile.h): the programs' one
// error.
using db::Error;

// Checks the fields the run relies on; throws Error (5) when the week is not a
// single digit or the base name holds anything but letters and digits.
void ValidaLineaComandos(const LineaComandos &lc);

// The texts of the three message boxes of the run.
QString MensajeSinDatos();                                      // taxpayer missing
QString MensajeConexion(const QString &descripcion);            // connection failed
QString MensajeTecnico(int number, const QString &descripcion); // any other failure

struct Opciones
{
    // KORDA.INI; empty: the one in the Windows folder.
    QString settingsFile;
    // The clock of the dates and times printed.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };
    // Connection name of the run's database.
    QString conexion = QStringLiteral("brolin");
};

// Runs the summary generator for one command line.  Every failure is shown
// through msg::show.  Returns 0 when both outputs and their copies are
// complete and the spool row is committed, 1 on any failure, which leaves no
// partial file and no spool row.
int Main(const QString &lineaComandos, const Opciones &opciones = {});

} // namespace summary
