#pragma once
// A statement prepared once and run many times, straight over the SQLite C API
// of an open connection: the bulk loads that insert tens of thousands of rows
// in one transaction.  Values are always bound (by position from 0, in the
// order of the statement's '?' marks); failures carry the engine error numbers
// of database.h.  Each position keeps its own text buffer from run to run, so
// a load binds its rows without allocating.

#include "platform/database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringView>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The text appended to the buffer as UTF-8 (plain ASCII without a detour).
void agregaUtf8(QByteArray &destino, QStringView texto);

class SentenciaPreparada
{
public:
    SentenciaPreparada(const QSqlDatabase &database, const QString &sql);
    ~SentenciaPreparada();
    SentenciaPreparada(const SentenciaPreparada &) = delete;
    SentenciaPreparada &operator=(const SentenciaPreparada &) = delete;

    bool valida() const { return m_stmt != nullptr; }
    const Error &error() const { return m_error; }

    // The value of a position for the next run.  A text is always a text (an
    // empty one included); null only through ligaNulo.
    void ligaNulo(int posicion);
    void liga(int posicion, qint64 numero);
    void liga(int posicion, QStringView texto);
    // A UTF-8 text the caller keeps unchanged until the next run has ended;
    // the engine reads it in place.
    void ligaUtf8(int posicion, QByteArrayView texto);

    // Runs the statement with the values bound; false with error() set when
    // the engine refuses it.  A run that gives rows stops at the first one:
    // hayFila() tells, texto() reads its columns until the next bind or run.
    bool corre();
    bool hayFila() const { return m_hayFila; }
    QString texto(int columna) const;
    // Ends a run that stopped at a row (the next bind or run also does).
    void reinicia();
    // Rows changed by the last run (0 when an OR IGNORE passed over the row).
    int cambios() const { return m_cambios; }

private:
    bool comprueba(int rc);
    void fallo();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    std::vector<QByteArray> m_textos;
    Error m_error;
    bool m_pendiente = false; // stepped and not yet reset
    bool m_hayFila = false;
    bool m_ligaFallida = false;
    int m_cambios = 0;
};

} // namespace db
