#pragma once
// The shared database over QtSql's SQLite driver.  Failures carry the classic
// engine error numbers that the programs' messages depend on.  Every value goes
// in as a bound parameter; write transactions start with BEGIN IMMEDIATE.

#include "platform/accounts.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlError;
struct sqlite3;

namespace db {

// Engine error numbers the programs react to.
enum ErrorNumber : int {
    ErrTableExists = 3010,
    ErrRowDeleted = 3020,
    ErrDuplicateKey = 3022,
    ErrFileNotFound = 3024,
    ErrWorkgroupMissing = 3028,
    ErrBadAccount = 3029,
    ErrDamaged = 3049,
    ErrCannotOpen = 3051,
    ErrSyntax = 3075,
    ErrNoSuchTable = 3078,
    ErrTooFewParameters = 3061,
    ErrRowChanged = 3167,
    ErrLockedCannotSave = 3186,
    ErrDataChanged = 3197,
    ErrLockedByUser = 3260,
    ErrNullValue = 3314,
    ErrZeroLength = 3315,
    ErrNotDatabase = 3343,
    ErrGeneral = 3146,
};

// A failure as the programs report it: its error number and text.  The
// numbers are the engine's above, or the run-time numbers of the report
// writers, the spool and the summary (printing/ReportFile.h); every layer
// reports its failures in this one form.
struct Error
{
    int number = 0;
    QString text; // the standard text of the number, with the detail of the failure
    bool isError() const { return number != 0; }
};
// The error a failed operation raises: `e`, or the general engine error with
// e's text when it carries no number.
Error failure(const Error &e);

// The standard text of an engine error number; a number it does not know has
// a general description ("" only for 0, no error).
QString standardText(int number);
// Maps a driver error to an engine error number and text.
Error fromSqlError(const QSqlError &error);
// The engine connection under an open connection (nullptr when it is not
// open), for the code that works on the engine's interface directly, and the
// engine's last failure on it as an engine error.
sqlite3 *engineHandle(const QSqlDatabase &database);
Error engineError(sqlite3 *handle);
// Whether a transaction is open on the connection.  After some failures (a
// full disk) the engine rolls the whole transaction back by itself: the
// statements after it would no longer belong to it.
bool inTransaction(const QSqlDatabase &database);

// Busy timeout of every connection opened from now on (milliseconds).
void setBusyTimeout(int ms);

// Opens the database file (a local path) as connection `name`, after the
// accounts file accepts the account.  On failure returns an invalid database
// and fills err: 3028 accounts file missing, 3029 bad account, 3024 no database
// file, 3051 the file is locked or cannot be opened, 3343 not a database.
QSqlDatabase open(const QString &name,
                  const QString &databaseFile,
                  const QString &accountsFile,
                  const accounts::Account &account,
                  Error *err);
// open(), then the checks that the file is a sound database of the family:
// its pages read back whole (a quick integrity check: 3049 damaged) and the
// family's tables are there (3343, naming the missing ones).  A file that
// fails is closed again untouched.
QSqlDatabase openFamily(const QString &name,
                        const QString &databaseFile,
                        const QString &accountsFile,
                        const accounts::Account &account,
                        Error *err);
// The family's tables, which every program of the family reads.
QStringList familyTables();
// Closes and removes connection `name`.
void close(const QString &name);

// Registers the text collation and the functions statements rely on, on an
// already open SQLite connection (open() does it itself).
void registerFunctions(QSqlDatabase &database);

// A function of the program's own that statements call by name, with any
// number of arguments (each null, an integer, a real, a text or a blob); an
// invalid or null result goes back as null, any other as its text.
using SqlFunction = std::function<QVariant(const QVariantList &arguments)>;
// Makes `function` callable as `name` from the statements run on the open
// connection (not from the schema: triggers and views cannot call it).  The
// engine refuses to change a function while a statement runs: a name already
// made known keeps its function then, which is no failure.  False when the
// connection is not open or the engine refuses the function otherwise.
bool registerFunction(const QSqlDatabase &database, const char *name, SqlFunction function);

// Prepares and runs sql with its bound values (positional '?').
QSqlQuery query(const QSqlDatabase &database,
                const QString &sql,
                const QVariantList &binds = {},
                Error *err = nullptr);
bool run(const QSqlDatabase &database,
         const QString &sql,
         const QVariantList &binds = {},
         Error *err = nullptr);
// First column of the first row; an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &database,
                const QString &sql,
                const QVariantList &binds = {},
                Error *err = nullptr);
bool tableExists(const QSqlDatabase &database, const QString &table);
// Runs a reading statement with its bound values straight on the engine and
// hands every row's values (null, integer, real or text, in column order) to
// `row`, without the driver's row cache: for listings of thousands of rows.
// An exception thrown by `row` ends the statement and passes on.
Error forEachRow(const QSqlDatabase &database,
                 const QString &sql,
                 const QVariantList &binds,
                 const std::function<void(const QVariantList &values)> &row);
// A row's values read in place, as forEachRow hands them: a whole number as
// the engine gives it (64 bits), anything else as QVariant::toInt() reads it
// (*isNull: the value is null) ...
inline int intOf(const QVariant &value, bool *isNull = nullptr)
{
    if (value.typeId() == QMetaType::LongLong) {
        if (isNull)
            *isNull = false;
        return int(*static_cast<const qlonglong *>(value.constData()));
    }
    if (isNull)
        *isNull = value.isNull();
    return value.toInt();
}
// ... and the text a value holds, without a copy; any other value is written
// out into `scratch`, which is then the result.
inline const QString &textOf(const QVariant &value, QString &scratch)
{
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    scratch = value.toString();
    return scratch;
}

// A write transaction: BEGIN IMMEDIATE when constructed, rolled back unless
// commit() succeeded.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    const Error &error() const { return m_error; }
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
    Error m_error;
};

} // namespace db
