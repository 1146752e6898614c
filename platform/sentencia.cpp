/*
 * Wraps one sqlite3 statement prepared when the object is built. Each bind first resets a run that
 * was stepped, then sets its value. corre() steps the statement once, and texto() reads the row
 * the run stopped at. A refused bind is recorded in m_ligaFallida, so the next corre() fails with
 * that error instead of running with the values left from before. Text bound through liga() lives
 * in m_textos, one buffer per parameter, which is why the engine may read it in place with
 * SQLITE_STATIC.
 */
#include "platform/sentencia.h"

#include <sqlite3.h>

namespace db {

// Writes ASCII code units straight into the grown buffer. At the first unit of 0x80 or above it
// cuts the buffer back to the ASCII already written and appends the rest through toUtf8(), so
// multibyte forms and surrogate pairs come out right. Example: "año" writes 'a'; at 'ñ' it resizes
// to antes+1 and appends the UTF-8 of "ño".
void agregaUtf8(QByteArray &destino, QStringView texto)
{
    const qsizetype antes = destino.size();
    destino.resize(antes + texto.size());
    char *d = destino.data() + antes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c >= 0x80) {
            destino.resize(antes + i);
            destino += texto.mid(i).toUtf8();
            return;
        }
        d[i] = char(c);
    }
}

SentenciaPreparada::SentenciaPreparada(const QSqlDatabase &database, const QString &sql)
    : m_db(engineHandle(database))
{
    if (!m_db) {
        m_error = {ErrCannotOpen, standardText(ErrCannotOpen)};
        return;
    }
    const QByteArray texto = sql.toUtf8();
    // fallo() takes the engine's message before finalize. m_stmt is then nulled, so valida() is
    // false and every bind and run returns at once.
    if (sqlite3_prepare_v2(m_db, texto.constData(), int(texto.size()), &m_stmt, nullptr)
        != SQLITE_OK) {
        fallo();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return;
    }
    // One text buffer per '?' parameter, indexed from 0 like the bind positions.
    m_textos.resize(size_t(sqlite3_bind_parameter_count(m_stmt)));
}

SentenciaPreparada::~SentenciaPreparada()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

void SentenciaPreparada::fallo()
{
    m_error = engineError(m_db);
}

void SentenciaPreparada::reinicia()
{
    // Resets only when a step happened since the last reset, so binding many values in a row costs
    // one reset. Clearing m_hayFila makes texto() empty once the row is left.
    if (m_pendiente) {
        sqlite3_reset(m_stmt);
        m_pendiente = false;
        m_hayFila = false;
    }
}

bool SentenciaPreparada::comprueba(int rc)
{
    // Only the first refused bind of a row sets m_error; later refusals before the next run leave
    // it as it is.
    if (rc != SQLITE_OK && !m_ligaFallida) {
        fallo();
        m_ligaFallida = true;
    }
    return rc == SQLITE_OK;
}

void SentenciaPreparada::ligaNulo(int posicion)
{
    if (!m_stmt)
        return;
    reinicia();
    // Positions count from 0 here and from 1 in the engine.
    comprueba(sqlite3_bind_null(m_stmt, posicion + 1));
}

void SentenciaPreparada::liga(int posicion, qint64 numero)
{
    if (!m_stmt)
        return;
    reinicia();
    comprueba(sqlite3_bind_int64(m_stmt, posicion + 1, numero));
}

void SentenciaPreparada::liga(int posicion, QStringView texto)
{
    if (!m_stmt)
        return;
    reinicia();
    // A position with no buffer is refused as SQLITE_RANGE before m_textos is indexed.
    if (posicion < 0 || size_t(posicion) >= m_textos.size()) {
        comprueba(SQLITE_RANGE);
        return;
    }
    // The buffer outlives the run, so the engine need not copy the text.
    QByteArray &b = m_textos[size_t(posicion)];
    // resize(0) keeps the capacity, so later rows of like length reuse the memory.
    b.resize(0);
    agregaUtf8(b, texto);
    comprueba(sqlite3_bind_text(m_stmt, posicion + 1, b.constData(), int(b.size()), SQLITE_STATIC));
}

void SentenciaPreparada::ligaUtf8(int posicion, QByteArrayView texto)
{
    if (!m_stmt)
        return;
    reinicia();
    // An empty text is still a text: the engine reads a null pointer as NULL.
    static const char vacio = 0;
    comprueba(sqlite3_bind_text(m_stmt,
                                posicion + 1,
                                texto.isEmpty() ? &vacio : texto.data(),
                                int(texto.size()),
                                SQLITE_STATIC));
}

bool SentenciaPreparada::corre()
{
    m_cambios = 0;
    if (!m_stmt)
        return false;
    reinicia();
    if (m_ligaFallida) {
        // The error of the refused value stands; the next row starts clean.
        m_ligaFallida = false;
        sqlite3_clear_bindings(m_stmt);
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    // Marked as stepped before the result is checked, so that the reinicia() calls below really
    // reset.
    m_pendiente = true;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // A failed step also clears the bindings, so the next row starts with no value left from
        // this one.
        fallo();
        reinicia();
        sqlite3_clear_bindings(m_stmt);
        return false;
    }
    m_hayFila = rc == SQLITE_ROW;
    // Changes are read only for a run that finished; a run stopped at a row reports 0.
    m_cambios = m_hayFila ? 0 : sqlite3_changes(m_db);
    if (!m_hayFila)
        reinicia();
    return true;
}

QString SentenciaPreparada::texto(int columna) const
{
    if (!m_hayFila)
        return QString();
    // The pointer holds only until the next bind or run resets the statement. The byte count is
    // asked after the text, so it is the length of the UTF-8 form.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, columna));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, columna)) : QString();
}

} // namespace db
