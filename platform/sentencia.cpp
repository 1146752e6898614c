#include "platform/sentencia.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVarLengthArray>

#include <sqlite3.h>

namespace db {

namespace {

sqlite3 *manejador(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant v = database.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.data());
}

} // namespace

SentenciaPreparada::SentenciaPreparada(const QSqlDatabase &database, const QString &sql) : m_db(manejador(database))
{
    if (!m_db) {
        m_error = {ErrCannotOpen, standardText(ErrCannotOpen)};
        return;
    }
    const QByteArray texto = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, texto.constData(), int(texto.size()), &m_stmt, nullptr) != SQLITE_OK) {
        fallo();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SentenciaPreparada::~SentenciaPreparada()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

void SentenciaPreparada::fallo()
{
    const int codigo = sqlite3_extended_errcode(m_db);
    m_error = fromSqlError(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)), QSqlError::StatementError,
                                     QString::number(codigo)));
    if (!m_error.isError())
        m_error = {ErrGeneral, QString::fromUtf8(sqlite3_errmsg(m_db))};
}

bool SentenciaPreparada::ejecuta(const QVariantList &valores)
{
    m_cambios = 0;
    if (!m_stmt)
        return false;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    // The texts stay alive until the statement has run, so the engine need not copy them.
    QVarLengthArray<QByteArray, 16> textos;
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, i + 1, v.toDouble());
            break;
        default:
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) {
                rc = sqlite3_bind_null(m_stmt, i + 1);
            } else {
                textos.append(v.toString().toUtf8());
                rc = sqlite3_bind_text(m_stmt, i + 1, textos.last().constData(), int(textos.last().size()),
                                       SQLITE_STATIC);
            }
            break;
        }
        if (rc != SQLITE_OK) {
            fallo();
            return false;
        }
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        fallo();
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return false;
    }
    m_cambios = sqlite3_changes(m_db);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    return true;
}

} // namespace db
