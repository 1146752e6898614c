/*
 * Opens the SQLite file through QtSql's driver and runs statements on it with positional binds.
 * Driver and engine failures are translated into numbered errors with fixed Spanish texts. open()
 * verifies the account and the file, then probes the file with a first read. openFamily() adds a
 * quick structural check and requires the family's tables; both close the connection again on
 * failure. registerFunctions and registerFunction reach the raw engine handle through engineHandle
 * to install a folding NOCASE collation, MID, LEN and program callbacks. forEachRow reads rows
 * straight from the engine into one reused value list, and Transaction pairs BEGIN IMMEDIATE with
 * a rollback on destruction.
 */
#include "platform/database.h"

#include "platform/paths.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

#include <memory>

namespace db {

namespace {

// Milliseconds, passed as QSQLITE_BUSY_TIMEOUT by open(). A change only reaches connections opened
// after it.
int g_busyTimeout = 5000;

struct Known
{
    int number;
    const char *text;
};

// standardText searches this table linearly. Any number missing from it gets the "unidentified
// error" text instead.
const Known kTexts[] = {
    {ErrTableExists, "La tabla ya existe."},
    {ErrRowDeleted, "Registro eliminado por otro usuario."},
    {ErrDuplicateKey,
     "Los cambios solicitados no se realizaron correctamente porque crearían valores duplicados en "
     "el índice, clave principal o relación."},
    {ErrFileNotFound, "No se encuentra el archivo de base de datos."},
    {ErrWorkgroupMissing,
     "No se puede iniciar la aplicación. Falta el archivo de información de grupo de trabajo o "
     "está abierto exclusivamente por otro usuario."},
    {ErrBadAccount, "No es un nombre de cuenta o una contraseña válidos."},
    {ErrDamaged, "El archivo de base de datos está dañado; no se puede leer por completo."},
    {ErrCannotOpen,
     "No se puede abrir el archivo. Está siendo utilizado por otro usuario o no tiene permiso para "
     "ver sus datos."},
    {ErrSyntax, "Error de sintaxis en la expresión de consulta."},
    {ErrNoSuchTable, "El motor de base de datos no puede encontrar la tabla o consulta de entrada."},
    {ErrTooFewParameters, "Pocos parámetros o un campo que no existe."},
    {ErrRowChanged, "El registro ha sido modificado o eliminado."},
    {ErrLockedCannotSave, "No se puede guardar; actualmente bloqueado por otro usuario."},
    {ErrDataChanged, "Los datos han cambiado; la operación se ha detenido."},
    {ErrLockedByUser, "No se puede actualizar; actualmente bloqueado por otro usuario."},
    {ErrNullValue, "El campo no puede contener un valor Null."},
    {ErrZeroLength, "El campo no puede ser una cadena de longitud cero."},
    {ErrNotDatabase, "Formato de base de datos no reconocido."},
    {ErrGeneral, "Error del motor de base de datos."},
};

// Case- and accent-insensitive comparison: the engine's text comparison.
QString foldKey(const QString &s)
{
    // Decomposition (form D) splits an accented letter into its base letter plus a combining mark.
    // Dropping Mark_NonSpacing then removes the accent, so "Ñ" becomes "N" and, after case
    // folding, "n".
    QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(c);
    }
    return out.toCaseFolded();
}

// Text comparison of the engine: without case or accents, and trailing blanks
// do not count ("20100066603    " equals "20100066603").
int collateFolded(void *, int la, const void *a, int lb, const void *b)
{
    const auto *pa = static_cast<const unsigned char *>(a);
    const auto *pb = static_cast<const unsigned char *>(b);
    // Trailing spaces are cut from both sides first, so "ab  " (la 4) and "ab" (lb 2) are both
    // compared with length 2.
    while (la > 0 && pa[la - 1] == ' ')
        --la;
    while (lb > 0 && pb[lb - 1] == ' ')
        --lb;
    // Plain ASCII is compared as it goes.  Folding leaves ASCII letters as
    // single lower-case letters and only drops or maps other characters, so a
    // difference between two ASCII characters after an equal ASCII start
    // decides; any other byte sends the whole comparison through folding.
    const int n = qMin(la, lb);
    int i = 0;
    for (; i < n; ++i) {
        const int ca = pa[i], cb = pb[i];
        if ((ca | cb) >= 0x80)
            break;
        // Only ASCII upper-case is lowered here. For example 'B' (66) against 'a' (97) gives fa 98
        // and fb 97, so the result is 1 and the first text sorts after.
        const int fa = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca;
        const int fb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (fa != fb) {
            // A combining mark right after would not change this character.
            return fa - fb;
        }
    }
    // The loop ran to n without a break: both texts share an ASCII prefix as long as the shorter
    // one.
    if (i == n) {
        // One is a prefix of the other: the rest decides when it is ASCII.
        const unsigned char *resto = la > lb ? pa : pb;
        bool ascii = true;
        for (int k = n; k < qMax(la, lb) && ascii; ++k)
            ascii = resto[k] < 0x80;
        if (ascii)
            return la - lb;
    }
    // A non-ASCII byte, either in the common part or in the tail, sends both trimmed texts through
    // the full folding. That way "José" and "JOSE" compare equal.
    const QString sa = QString::fromUtf8(reinterpret_cast<const char *>(pa), la);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char *>(pb), lb);
    return foldKey(sa).compare(foldKey(sb));
}

QString textArg(sqlite3_value *v)
{
    // sqlite3_value_text gives null for a NULL argument; an empty QString is returned then.
    const unsigned char *t = sqlite3_value_text(v);
    return t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString();
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes. This is needed because `u` is destroyed
    // when the function returns.
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// MID(text, start[, length]) with a 1-based start.
void fnMid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textArg(argv[0]);
    // A start below 1 is taken as 1. So MID('abcdef', 3, 2) is mid(2, 2) = "cd", and MID('abcdef',
    // 0, 2) gives "ab". A negative length is clamped to 0 and gives an empty text.
    const int start = qMax(1, sqlite3_value_int(argv[1]));
    if (argc > 2)
        resultText(ctx, s.mid(start - 1, qMax(0, sqlite3_value_int(argv[2]))));
    else
        resultText(ctx, s.mid(start - 1));
}

void fnLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The result is the text's length in UTF-16 units. A number argument is measured in its text
    // form.
    sqlite3_result_int(ctx, int(textArg(argv[0]).size()));
}

QVariant valueArg(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        // The byte count is passed explicitly, so a text holding a NUL is kept whole.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return QVariant();
    }
}

// The call of a function registered with registerFunction.
void fnProgram(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The user data is the heap copy of the SqlFunction made in registerFunction. The engine keeps
    // it alive until the name is re-registered or the connection closes.
    const auto *function = static_cast<const SqlFunction *>(sqlite3_user_data(ctx));
    QVariantList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << valueArg(argv[i]);
    const QVariant result = (*function)(arguments);
    if (!result.isValid() || result.isNull())
        sqlite3_result_null(ctx);
    else
        resultText(ctx, result.toString());
}

} // namespace

QString standardText(int number)
{
    for (const Known &k : kTexts)
        if (k.number == number)
            return QString::fromUtf8(k.text);
    // No message ever shows a number without saying what it is.
    return number == 0 ? QString()
                       : QStringLiteral("Error no identificado del motor de base de datos.");
}

Error failure(const Error &e)
{
    // A failure with number 0 (text only) is raised as ErrGeneral, so callers testing isError()
    // see it as a failure.
    return e.number ? e : Error{ErrGeneral, e.text};
}

Error fromSqlError(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return {};
    // The driver reports the engine's result code as decimal text, or as nothing, in which case
    // toInt() gives 0 and only the message matches below can decide.
    const int code = error.nativeErrorCode().toInt();
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString lower = detail.toLower();
    int number = ErrGeneral;
    // The low byte of an extended code is its primary code. SQLITE_BUSY_SNAPSHOT, for example,
    // reduces to SQLITE_BUSY.
    const int primary = code & 0xff;
    // The specific constraint codes, and their texts, are tested before the generic ones. A unique
    // violation therefore never reaches the "locked" or "already exists" tests.
    if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE
        || lower.contains(QLatin1String("unique constraint")))
        number = ErrDuplicateKey;
    else if (code == SQLITE_CONSTRAINT_NOTNULL
             || lower.contains(QLatin1String("not null constraint")))
        number = ErrNullValue;
    else if (code == SQLITE_CONSTRAINT_CHECK || lower.contains(QLatin1String("check constraint")))
        number = ErrZeroLength;
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED
             || lower.contains(QLatin1String("locked")))
        number = ErrLockedByUser;
    else if (primary == SQLITE_NOTADB)
        number = ErrNotDatabase;
    else if (primary == SQLITE_CORRUPT)
        number = ErrDamaged;
    else if (primary == SQLITE_CANTOPEN)
        number = ErrCannotOpen;
    else if (lower.contains(QLatin1String("already exists")))
        number = ErrTableExists;
    else if (lower.contains(QLatin1String("no such table")))
        number = ErrNoSuchTable;
    else if (lower.contains(QLatin1String("no such column")))
        number = ErrTooFewParameters;
    else if (lower.contains(QLatin1String("syntax error")))
        number = ErrSyntax;
    // The standard text gets the driver's detail appended in parentheses: "Error de sintaxis en la
    // expresión de consulta. (near "X": syntax error)".
    QString text = standardText(number);
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + QLatin1Char(')');
    return {number, text};
}

sqlite3 *engineHandle(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant v = database.driver()->handle();
    // Only the QSQLITE driver hands out a "sqlite3*" in its handle. Any other driver's connection
    // yields nullptr, and callers then use QtSql alone.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.data());
}

bool inTransaction(const QSqlDatabase &database)
{
    sqlite3 *h = engineHandle(database);
    // The engine leaves autocommit mode while a transaction is open, so 0 means a transaction is
    // open.
    return h && sqlite3_get_autocommit(h) == 0;
}

Error engineError(sqlite3 *handle)
{
    // An empty driver text leaves the engine message as the detail. The extended code is only this
    // specific after registerFunctions has enabled extended result codes.
    return fromSqlError(QSqlError(QString(),
                                  QString::fromUtf8(sqlite3_errmsg(handle)),
                                  QSqlError::StatementError,
                                  QString::number(sqlite3_extended_errcode(handle))));
}

namespace {

// Sets `s` to the UTF-8 text, in the memory it holds when it is not shared
// (a text of ASCII characters alone is widened in place).
void assignUtf8(QString &s, const char *text, int size)
{
    // Any byte of 0x80 or above needs a real UTF-8 decode, so the whole text takes the allocating
    // path.
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            s = QString::fromUtf8(text, size);
            return;
        }
    // Each ASCII byte is exactly one UTF-16 unit, so after resizing to `size` units every byte is
    // widened directly into the string's own buffer.
    s.resize(size);
    char16_t *out = reinterpret_cast<char16_t *>(s.data());
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
}

} // namespace

Error forEachRow(const QSqlDatabase &database,
                 const QString &sql,
                 const QVariantList &binds,
                 const std::function<void(const QVariantList &values)> &row)
{
    sqlite3 *h = engineHandle(database);
    // Without a raw handle (the connection is not open, or it uses another driver), the rows come
    // through QSqlQuery instead, with a new list per row.
    if (!h) {
        Error e;
        QSqlQuery q = query(database, sql, binds, &e);
        if (e.isError())
            return e;
        QVariantList values;
        while (q.next()) {
            values.clear();
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i);
            row(values);
        }
        // The driver's last error tells a next() that stopped on a failure apart from one that
        // reached the end.
        return fromSqlError(q.lastError());
    }
    // engineError reads the engine's message at the moment of the call, so each failure path must
    // call it before anything else touches the handle.
    const auto failure = [h] { return engineError(h); };
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    // Only the first statement of `sql` is prepared. The tail pointer is not requested, so any
    // text after that statement is not run.
    if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &raw, nullptr) != SQLITE_OK)
        return failure();
    // The statement is finalized on every return, including when an exception thrown by `row`
    // leaves the function.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw, sqlite3_finalize);
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds.at(i);
        int rc;
        // Integer and bool values bind as 64-bit integers (true as 1), and floating types bind as
        // reals. Every other type binds as NULL when null, and as its UTF-8 text otherwise.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            // Engine parameters are numbered from 1, hence i + 1 for the i-th bind.
            rc = sqlite3_bind_int64(raw, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(raw, i + 1, v.toDouble());
            break;
        default:
            if (v.isNull()) {
                rc = sqlite3_bind_null(raw, i + 1);
            } else {
                const QByteArray b = v.toString().toUtf8();
                // SQLITE_TRANSIENT is required because `b` is destroyed at the end of this block,
                // before the statement runs.
                rc = sqlite3_bind_text(raw, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK)
            return failure();
    }
    const int columns = sqlite3_column_count(raw);
    // The list is sized once for all the columns, and the same list is handed to `row` for every
    // row. `row` must copy whatever it keeps, because the next step overwrites it.
    QVariantList values(columns);
    // Each row's values are written over the last row's, in the memory they
    // already hold: a row of numbers and short texts allocates nothing.
    QVariant *const value = values.data();
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            QVariant &v = value[c];
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_NULL:
                // A slot that is already invalid is left as it is, which avoids a reassignment for
                // each NULL in a run of NULLs.
                if (v.isValid())
                    v = QVariant();
                break;
            case SQLITE_INTEGER:
                // The slot already holds a qlonglong, so the new integer is written into its
                // storage without building a new QVariant.
                if (v.typeId() == QMetaType::LongLong)
                    *static_cast<qlonglong *>(v.data()) = sqlite3_column_int64(raw, c);
                else
                    v = qlonglong(sqlite3_column_int64(raw, c));
                break;
            case SQLITE_FLOAT:
                if (v.typeId() == QMetaType::Double)
                    *static_cast<double *>(v.data()) = sqlite3_column_double(raw, c);
                else
                    v = sqlite3_column_double(raw, c);
                break;
            case SQLITE_BLOB:
                // Blobs always get a fresh QByteArray; no in-place reuse is attempted for them.
                v = QByteArray(static_cast<const char *>(sqlite3_column_blob(raw, c)),
                               sqlite3_column_bytes(raw, c));
                break;
            // The remaining type is SQLITE_TEXT. The pointer and byte count are read in this
            // order, text first, then its size.
            default: {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(raw, c));
                const int size = sqlite3_column_bytes(raw, c);
                // Only a non-empty text reuses a slot that already holds a QString. An empty text,
                // or a slot of another type, is replaced with a new QString.
                if (size > 0 && v.typeId() == QMetaType::QString)
                    assignUtf8(*static_cast<QString *>(v.data()), text, size);
                else
                    v = QString::fromUtf8(text, size);
            }
            }
        }
        row(values);
    }
    // Any end other than SQLITE_DONE (an error, or a busy database past its timeout) is reported,
    // even after some rows have already reached `row`.
    if (rc != SQLITE_DONE)
        return failure();
    return {};
}

void setBusyTimeout(int ms)
{
    g_busyTimeout = ms;
}

void registerFunctions(QSqlDatabase &database)
{
    sqlite3 *h = engineHandle(database);
    if (!h)
        return;
    // With extended result codes on, engineError and fromSqlError see codes such as
    // SQLITE_CONSTRAINT_UNIQUE instead of only SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(h, 1);
    // This replaces the engine's built-in NOCASE on this connection. Every COLLATE NOCASE, in the
    // schema or in statements, then uses the folding comparison.
    sqlite3_create_collation(h, "NOCASE", SQLITE_UTF8, nullptr, collateFolded);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // MID is registered twice, for two and for three arguments; fnMid reads argc to tell the two
    // apart.
    sqlite3_create_function(h, "mid", 2, flags, nullptr, fnMid, nullptr, nullptr);
    sqlite3_create_function(h, "mid", 3, flags, nullptr, fnMid, nullptr, nullptr);
    sqlite3_create_function(h, "len", 1, flags, nullptr, fnLen, nullptr, nullptr);
}

bool registerFunction(const QSqlDatabase &database, const char *name, SqlFunction function)
{
    sqlite3 *h = engineHandle(database);
    if (!h || !function)
        return false;
    // The engine owns its copy of the function from here on, and releases it
    // when the name is registered again, when the connection closes, and
    // when the registration fails.
    const int rc = sqlite3_create_function_v2(h,
                                              name,
                                              -1,
                                              SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                              new SqlFunction(std::move(function)),
                                              fnProgram,
                                              nullptr,
                                              nullptr,
                                              [](void *f) { delete static_cast<SqlFunction *>(f); });
    // SQLITE_BUSY means a statement is running and the earlier function stays in place, which is
    // reported as success.
    return rc == SQLITE_OK || rc == SQLITE_BUSY;
}

QSqlDatabase open(const QString &name,
                  const QString &databaseFile,
                  const QString &accountsFile,
                  const accounts::Account &account,
                  Error *err)
{
    // Fills err with the number's standard text plus the detail, and returns an invalid database.
    // When err is null, the failure is only visible as that invalid database.
    auto fail = [&](int number, const QString &detail = QString()) {
        if (err) {
            err->number = number;
            err->text = standardText(number);
            if (!detail.isEmpty())
                err->text += QStringLiteral(" (") + detail + QLatin1Char(')');
        }
        return QSqlDatabase();
    };
    // The account is checked before anything else, so a rejected account never opens the file.
    switch (accounts::verify(accountsFile, account)) {
    case accounts::Check::MissingFile:
        return fail(ErrWorkgroupMissing, accountsFile);
    case accounts::Check::BadAccount:
        return fail(ErrBadAccount);
    case accounts::Check::Ok:
        break;
    }
    const QFileInfo info(databaseFile);
    // The file must already exist. Opening a missing path through SQLite would create a new empty
    // database.
    if (databaseFile.isEmpty() || !info.exists() || info.isDir())
        return fail(ErrFileNotFound, databaseFile);

    // A connection left under the same name is removed first, so addDatabase starts from a fresh
    // connection.
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(databaseFile);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeout));
    if (!database.open()) {
        const Error e = fromSqlError(database.lastError());
        // The local copy is dropped before removeDatabase, so no handle to the connection is still
        // held while it is removed.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return fail(ErrCannotOpen, e.text);
    }
    // The functions are registered before the probe, so its failure already carries extended
    // result codes.
    registerFunctions(database);
    // The file must be a readable database that no other program holds locked.
    QSqlQuery probe(database);
    // Opening does not read the file; this first read is what shows a non-database, a damaged file
    // or one held locked.
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const Error e = fromSqlError(probe.lastError());
        // The query and the database copies are released before removeDatabase for the same reason
        // as above.
        probe = QSqlQuery();
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        // Not a database, or a damaged one, is said so; anything else is a
        // file that cannot be opened now (held by another program).
        if (e.number == ErrNotDatabase || e.number == ErrDamaged) {
            if (err)
                *err = e;
            return QSqlDatabase();
        }
        return fail(ErrCannotOpen, e.text);
    }
    return database;
}

QStringList familyTables()
{
    return {QStringLiteral("CAB"),
            QStringLiteral("DET"),
            QStringLiteral("HCAB"),
            QStringLiteral("HDET"),
            QStringLiteral("CONT"),
            QStringLiteral("PARAM"),
            QStringLiteral("CLAVES"),
            QStringLiteral("ERROR"),
            QStringLiteral("SPOOL"),
            QStringLiteral("REPORTES"),
            QStringLiteral("ENVIO_T")};
}

namespace {

// The first finding of the engine's quick check of the file: "ok" for a sound
// file.  The check reads the file's structure, not the tables' CHECK rules: a
// value that breaks one (blanks alone that another program wrote where a text
// must not be empty, and that the program's own comparison takes for an empty
// text) is a row's matter, not damage, and the file opens with the row in it;
// the program's own writes keep to the rules as before.
QString revisionEstructura(const QSqlDatabase &database, Error *err)
{
    // CHECK rules are switched off so that the check judges the file's structure, not rows that
    // break a rule.
    if (!run(database, QStringLiteral("PRAGMA ignore_check_constraints = 1"), {}, err))
        return {};
    QString resultado;
    {
        // quick_check(1) stops at the first finding, so the result is a single row: "ok" or that
        // finding.
        QSqlQuery check = query(database, QStringLiteral("PRAGMA quick_check(1)"), {}, err);
        // A check that stops without a finding stopped on the damage.
        if (!err->isError())
            resultado = check.next() ? check.value(0).toString() : check.lastError().text();
    }
    Error despues;
    // The CHECK rules are switched back on even after a failed check. This step's own error is
    // reported only when the check itself had none.
    run(database, QStringLiteral("PRAGMA ignore_check_constraints = 0"), {}, &despues);
    if (!err->isError())
        *err = despues;
    return resultado;
}

} // namespace

QSqlDatabase openFamily(const QString &name,
                        const QString &databaseFile,
                        const QString &accountsFile,
                        const accounts::Account &account,
                        Error *err)
{
    QSqlDatabase database = open(name, databaseFile, accountsFile, account, err);
    if (!database.isValid())
        return database;
    auto fail = [&](int number, const QString &detail) {
        if (err) {
            err->number = number;
            err->text = standardText(number) + QLatin1Char(' ') + detail;
        }
        database = QSqlDatabase();
        close(name);
        return QSqlDatabase();
    };
    // Half a file or overwritten pages: found before anything is read or
    // written, and named as damage rather than as a lock.
    Error e;
    const QString resultado = revisionEstructura(database, &e);
    if (e.isError()) {
        if (err)
            *err = e.number == ErrDamaged || e.number == ErrNotDatabase
                       ? e
                       : Error{ErrCannotOpen,
                               standardText(ErrCannotOpen) + QStringLiteral(" (") + e.text
                                   + QLatin1Char(')')};
        database = QSqlDatabase();
        close(name);
        return {};
    }
    // Any finding other than "ok", including an error text from the check, closes the connection
    // and reports ErrDamaged with the finding.
    if (resultado != QLatin1String("ok"))
        return fail(ErrDamaged, QStringLiteral("(") + resultado + QLatin1Char(')'));
    QStringList faltan;
    // All the missing tables are collected first, so the message names every one of them, not only
    // the first.
    for (const QString &tabla : familyTables())
        if (!tableExists(database, tabla))
            faltan << tabla;
    if (!faltan.isEmpty())
        return fail(ErrNotDatabase,
                    QStringLiteral("No es una base de datos del VUK: le faltan las tablas ")
                        + faltan.join(QStringLiteral(", ")) + QLatin1Char('.'));
    return database;
}

void close(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    {
        // The copy lives in its own scope, so it is gone before removeDatabase runs.
        QSqlDatabase database = QSqlDatabase::database(name, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery query(const QSqlDatabase &database,
                const QString &sql,
                const QVariantList &binds,
                Error *err)
{
    QSqlQuery q(database);
    // Forward-only mode stops the driver from keeping the rows already read.
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : binds)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (err)
        *err = ok ? Error() : fromSqlError(q.lastError());
    return q;
}

bool run(const QSqlDatabase &database, const QString &sql, const QVariantList &binds, Error *err)
{
    Error e;
    // The returned query is discarded at once, which finishes the statement. Only its error is
    // kept.
    query(database, sql, binds, &e);
    if (err)
        *err = e;
    return !e.isError();
}

QVariant scalar(const QSqlDatabase &database,
                const QString &sql,
                const QVariantList &binds,
                Error *err)
{
    QSqlQuery q = query(database, sql, binds, err);
    // A failed query is not active, and then the invalid QVariant is returned, the same as for an
    // empty result.
    if (q.isActive() && q.next())
        return q.value(0);
    return {};
}

bool tableExists(const QSqlDatabase &database, const QString &table)
{
    // The name comparison uses the NOCASE collation, which is the folding one once
    // registerFunctions has run, so "cab" finds "CAB".
    return scalar(database,
                  QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = "
                                 "? COLLATE NOCASE"),
                  {table})
               .toInt()
           > 0;
}

Transaction::Transaction(const QSqlDatabase &database)
    : m_db(database)
{
    // IMMEDIATE takes the write lock at once, so a busy database fails here (after the busy
    // timeout) rather than at the first write. On failure the transaction is not active and the
    // reason is kept in m_error.
    m_active = run(m_db, QStringLiteral("BEGIN IMMEDIATE"), {}, &m_error);
}

Transaction::~Transaction()
{
    // After a successful commit, m_active is false and this rollback does nothing.
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (!run(m_db, QStringLiteral("COMMIT"), {}, &m_error))
        return false; // still active: the destructor rolls back
    m_active = false;
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // The ROLLBACK's own error is ignored, and the transaction counts as finished either way.
    run(m_db, QStringLiteral("ROLLBACK"));
    m_active = false;
}

} // namespace db
