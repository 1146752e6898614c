#pragma once
// A statement prepared once and run many times, straight over the SQLite C API
// of an open connection: the bulk loads that insert tens of thousands of rows
// in one transaction.  Values are always bound (by position, in the order of
// the statement's '?' marks); failures carry the engine error numbers of
// database.h.

#include "platform/database.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SentenciaPreparada {
public:
    SentenciaPreparada(const QSqlDatabase &database, const QString &sql);
    ~SentenciaPreparada();
    SentenciaPreparada(const SentenciaPreparada &) = delete;
    SentenciaPreparada &operator=(const SentenciaPreparada &) = delete;

    bool valida() const { return m_stmt != nullptr; }
    const Error &error() const { return m_error; }

    // Runs the statement with the values (null, integers, doubles, or text);
    // false with error() set when the engine refuses it.
    bool ejecuta(const QVariantList &valores);
    // Rows changed by the last run (0 when an OR IGNORE passed over the row).
    int cambios() const { return m_cambios; }

private:
    void fallo();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    Error m_error;
    int m_cambios = 0;
};

} // namespace db
