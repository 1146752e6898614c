#pragma once
// The family's environment, made from scratch in a folder: the settings file in
// the folder that stands for the Windows folder, the accounts file, the report
// and work folders, and the shared database with the family's tables, users,
// taxpayers and reference rows.  vuk init and every test fixture use it.

#include "platform/accounts.h"

#include <QSqlDatabase>
#include <QString>

namespace vuk {

struct Options
{
    QString sysUser = QStringLiteral("ADMIN"); // SysUser of the settings file
    bool taxpayers = true;                     // the sample users and taxpayers
};

struct Environment
{
    QString root;         // local folder holding everything
    QString windir;       // local folder standing for the Windows folder
    QString settingsFile; // local path of KORDA.INI
    QString sysDir;       // local family folder, with a final '/'
    QString sysPath;      // the same as the settings hold it ("\...\VUK\")
    QString databaseFile; // local path of the shared database
    QString accountsFile; // local path of KORDA.MDW
    accounts::Account account;
};

// Creates the environment below dir (which may exist).  Returns false and sets
// error when something cannot be written.
bool createEnvironment(const QString &dir,
                       Environment *env,
                       const Options &options = {},
                       QString *error = nullptr);

// Opens the environment's database as connection `name` (for tools and tests).
QSqlDatabase openDatabase(const Environment &env, const QString &name, QString *error = nullptr);

// The family tables, created on an open database.
bool createFamilyTables(QSqlDatabase &database, QString *error = nullptr);

// An 11-digit RUC: the ten digits given followed by their check digit.
QString rucWithCheckDigit(const QString &tenDigits);

// A sample taxpayer of the environment.
struct SampleTaxpayer
{
    QString ruc, nombre, usuario, apellidoP, apellidoM, nombre1, nombre2;
    int tipoIngreso;
};
QList<SampleTaxpayer> sampleTaxpayers();

// Sends a saved return as the family's sending would: copies its CAB/DET rows
// and its stored annex rows into the history tables with the next correlative,
// a control number and estado 1.  Returns the correlative, or an empty text
// (with error set) when there is no saved return or a copy fails.
QString sendReturn(QSqlDatabase &database, const QString &ruc, QString *error = nullptr);

} // namespace vuk
