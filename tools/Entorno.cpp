/*
 * Builds a complete environment inside one folder, all from code. It works out every path from the
 * folder and creates the folders. It writes the settings file and the accounts file with a freshly
 * generated account. It creates an empty database file, then fills it in one transaction under a
 * throwaway connection: the family tables, the reference rows and, if asked, the sample users and
 * taxpayers. The output reaches the caller only after every step has succeeded. The file also
 * computes RUC check digits. Its sendReturn copies a saved return into the history tables, inside
 * its own transaction, under the next correlative.
 */
#include "tools/Entorno.h"

#include "core/Verificador.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/profile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vuk {

namespace {

// createFamilyTables runs these statements in array order and stops at the first one that fails.
// The database is SQLite, since sendReturn reads sqlite_master. COLLATE NOCASE on the key text
// columns therefore makes keys that differ only in letter case collide.
const char *const kFamilyTables[] = {
    // Saved returns: one header row and one row per filled box.
    "CREATE TABLE CAB ("
    " TIP_DOC_D INTEGER NOT NULL, DOC_ID_D TEXT COLLATE NOCASE NOT NULL, PERIODO TEXT COLLATE "
    "NOCASE NOT NULL,"
    " FORMULARIO TEXT COLLATE NOCASE NOT NULL, SEMANA INTEGER NOT NULL DEFAULT 0,"
    " fec_pro TEXT, bcolibrad TEXT, nrocheque TEXT, cheque TEXT, efectivo TEXT, RECTIFICA TEXT,"
    " estado INTEGER, cNumero TEXT,"
    " PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA))",
    "CREATE TABLE DET ("
    " TIP_DOC_D INTEGER NOT NULL, DOC_ID_D TEXT COLLATE NOCASE NOT NULL, PERIODO TEXT COLLATE "
    "NOCASE NOT NULL,"
    " FORMULARIO TEXT COLLATE NOCASE NOT NULL, SEMANA INTEGER NOT NULL DEFAULT 0,"
    " CASILLA TEXT COLLATE NOCASE NOT NULL, I_VALOR TEXT, idcasilla TEXT, estado INTEGER, cNumero "
    "TEXT,"
    " PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CASILLA))",
    // Sent returns, one set of rows per sending (CORREL).
    "CREATE TABLE HCAB ("
    " TIP_DOC_D INTEGER NOT NULL, DOC_ID_D TEXT COLLATE NOCASE NOT NULL, PERIODO TEXT COLLATE "
    "NOCASE NOT NULL,"
    " FORMULARIO TEXT COLLATE NOCASE NOT NULL, SEMANA INTEGER NOT NULL DEFAULT 0, CORREL TEXT "
    "COLLATE NOCASE NOT NULL,"
    " fec_pro TEXT, bcolibrad TEXT, nrocheque TEXT, cheque TEXT, efectivo TEXT, RECTIFICA TEXT,"
    " estado INTEGER, NORDEN TEXT, CONTROL TEXT, FEC_ENV TEXT, cNumero TEXT,"
    " PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CORREL))",
    "CREATE TABLE HDET ("
    " TIP_DOC_D INTEGER NOT NULL, DOC_ID_D TEXT COLLATE NOCASE NOT NULL, PERIODO TEXT COLLATE "
    "NOCASE NOT NULL,"
    " FORMULARIO TEXT COLLATE NOCASE NOT NULL, SEMANA INTEGER NOT NULL DEFAULT 0, CORREL TEXT "
    "COLLATE NOCASE NOT NULL,"
    " CASILLA TEXT COLLATE NOCASE NOT NULL, I_VALOR TEXT, idcasilla TEXT, estado INTEGER, cNumero "
    "TEXT,"
    " PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CORREL, CASILLA))",
    // The taxpayer register; the field order is the family's (position 1 the
    // number, 4 to 6 the name parts).
    "CREATE TABLE CONT ("
    " TIP_DOC_D INTEGER NOT NULL, DOC_ID_D TEXT COLLATE NOCASE NOT NULL, NOMBRE TEXT, Usuario TEXT "
    "COLLATE NOCASE,"
    " Apellido_p TEXT, Apellido_m TEXT, Nombre_1 TEXT, nombre_2 TEXT, Tipo_Ingreso INTEGER,"
    " PRIMARY KEY (TIP_DOC_D, DOC_ID_D))",
    "CREATE TABLE PARAM ("
    " NUMERO TEXT COLLATE NOCASE NOT NULL, ARGUMENTO TEXT COLLATE NOCASE NOT NULL, FUNCION TEXT,"
    " Correl_param TEXT, PRIMARY KEY (NUMERO, ARGUMENTO))",
    "CREATE TABLE CLAVES (Usuario TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, Tipo TEXT)",
    "CREATE TABLE ERROR (CodError TEXT NOT NULL PRIMARY KEY, DescError TEXT)",
    // The report spool and the family's report and submission registers.
    "CREATE TABLE SPOOL ("
    " CodRep TEXT COLLATE NOCASE NOT NULL, Secuencia TEXT NOT NULL, Archivo TEXT NOT NULL UNIQUE, "
    "Fecha TEXT,"
    " Usuario TEXT, tip_doc_d INTEGER, Doc_id_d TEXT, PRIMARY KEY (CodRep, Secuencia))",
    "CREATE TABLE REPORTES (codrep TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, desrep TEXT, estado "
    "INTEGER)",
    "CREATE TABLE ENVIO_T ("
    " formulario TEXT COLLATE NOCASE NOT NULL, tabla_o TEXT COLLATE NOCASE NOT NULL, tabla_d TEXT, "
    "tabla_ext TEXT,"
    " indice INTEGER, obliga INTEGER, c_tip_doc_d INTEGER, c_doc_id_d REAL, c_Formulario REAL, "
    "c_periodo REAL,"
    " c_estado REAL, c_envio REAL, c_semana REAL, PRIMARY KEY (formulario, tabla_o))",
};

// One PARAM row. createEnvironment always stores Correl_param as empty text next to these three
// values.
struct ParamRow
{
    const char *numero;
    const char *argumento;
    // The texts are inserted exactly as written, trailing spaces included. Character positions
    // inside the text therefore survive into the table.
    const char *funcion;
};

// The family's own reference rows (the program's rows come from its installer).
const ParamRow kFamilyParams[] = {
    {"004", "00", "NINGUNO                              NINGUNO"},
    {"004", "02", "BANCO DE CREDITO DEL PERU            BCP"},
    {"004", "03", "BANCO INTERNACIONAL DEL PERU         INTERBANK"},
    {"004", "09", "SCOTIABANK PERU                      SCOTIABANK"},
    {"004", "11", "BANCO CONTINENTAL                    CONTINENTAL"},
    {"004", "18", "BANCO DE LA NACION                   NACION"},
    {"976", "9589", "PERU"},
    {"976", "9249", "ESTADOS UNIDOS"},
    {"976", "9105", "ARGENTINA"},
    {"976", "9149", "CHILE"},
    {"976", "9169", "COLOMBIA"},
    {"976", "9245", "ESPAÑA"},
    // Trust assets: the kinds still offered carry "1" at position 70.
    {"926", "01", "BIENES MUEBLES                                                       1"},
    {"926", "02", "BIENES INMUEBLES                                                     1"},
    {"926", "03", "VALORES MOBILIARIOS                                                  1"},
    {"927", "01", "EMPRESA BANCARIA"},
    {"927", "02", "SOCIEDAD TITULIZADORA"},
};

// One ERROR row. CodError is the primary key, so a repeated code would make its insert fail and
// abort the whole environment.
struct ErrorRow
{
    const char *codigo;
    const char *texto;
};

const ErrorRow kFamilyErrors[] = {
    {"0001", "El número de documento no es válido"},
    {"0008", "Debe ingresar el apellido paterno y el nombre"},
    {"0009", "Debe ingresar el número de documento"},
    {"0010", "El número de documento no corresponde al tipo de documento"},
};

// Stores the message only when the caller passed a buffer. It always returns false, so callers can
// write "return fail(...)".
bool fail(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return false;
}

// QRandomGenerator::bounded(min, max) excludes max. The result therefore lies in
// 10000000..99999998 and always has eight digits.
QString controlNumber()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
}

} // namespace

// Computes a weighted sum of the first ten digits modulo 11. Example: "1007654321" gives
// 5+0+0+14+42+30+20+12+6+2 = 131. 131 % 11 = 10, so d = 1 and the result is "10076543211".
QString rucWithCheckDigit(const QString &tenDigits)
{
    static const int weights[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 10 && i < tenDigits.size(); ++i)
        sum += tenDigits.at(i).digitValue() * weights[i];
    // 11 - sum % 11 lies between 1 and 11. The two values that need two digits are folded into
    // one: 10 becomes 0, and 11 (a sum that is a multiple of 11) becomes 1.
    int d = 11 - sum % 11;
    if (d == 10)
        d = 0;
    else if (d == 11)
        d = 1;
    // left(10) drops any characters after the tenth, so the check digit always follows the digits
    // that were summed.
    return tenDigits.left(10) + QString::number(d);
}

// Each usuario is ADMIN or USUARIO1, the two CLAVES users that createEnvironment inserts alongside
// these rows. Name parts that are missing are null QStrings. Five taxpayers have Tipo_Ingreso 2
// and one has 1.
QList<SampleTaxpayer> sampleTaxpayers()
{
    // clang-format off
    return {
        {rucWithCheckDigit(QStringLiteral("1007654321")), QStringLiteral("QUISPE MAMANI JUAN CARLOS"),
         QStringLiteral("ADMIN"), QStringLiteral("QUISPE"), QStringLiteral("MAMANI"), QStringLiteral("JUAN"),
         QStringLiteral("CARLOS"), 2},
        {rucWithCheckDigit(QStringLiteral("1040123456")), QStringLiteral("NÚÑEZ ROSA"), QStringLiteral("ADMIN"),
         QStringLiteral("NÚÑEZ"), QString(), QStringLiteral("ROSA"), QString(), 2},
        {rucWithCheckDigit(QStringLiteral("1009876543")), QStringLiteral("TORRES VEGA LUIS"),
         QStringLiteral("ADMIN"), QStringLiteral("TORRES"), QStringLiteral("VEGA"), QStringLiteral("LUIS"), QString(), 2},
        {rucWithCheckDigit(QStringLiteral("1041234567")), QStringLiteral("GARCÍA LÓPEZ MARÍA ELENA"),
         QStringLiteral("USUARIO1"), QStringLiteral("GARCÍA"), QStringLiteral("LÓPEZ"), QStringLiteral("MARÍA"),
         QStringLiteral("ELENA"), 2},
        {rucWithCheckDigit(QStringLiteral("1042345678")), QStringLiteral("ROJAS DIAZ PEDRO"),
         QStringLiteral("USUARIO1"), QStringLiteral("ROJAS"), QStringLiteral("DIAZ"), QStringLiteral("PEDRO"), QString(), 2},
        // A taxpayer of another kind of income: never listed by this form.
        {rucWithCheckDigit(QStringLiteral("1043456789")), QStringLiteral("SALAS PAZ ANA"), QStringLiteral("ADMIN"),
         QStringLiteral("SALAS"), QStringLiteral("PAZ"), QStringLiteral("ANA"), QString(), 1},
    };
    // clang-format on
}

// Stops at the first failing statement and reports its text. Tables created before the failure are
// not dropped here. createEnvironment calls this inside its transaction and rolls back when it
// fails.
bool createFamilyTables(QSqlDatabase &database, QString *error)
{
    for (const char *sql : kFamilyTables) {
        db::Error e;
        if (!db::run(database, QString::fromUtf8(sql), {}, &e))
            return fail(error, e.text);
    }
    return true;
}

// The connection is returned even when db::open reports an error. Only the text goes to error, so
// callers must check isValid themselves.
QSqlDatabase openDatabase(const Environment &env, const QString &name, QString *error)
{
    db::Error e;
    QSqlDatabase database = db::open(name, env.databaseFile, env.accountsFile, env.account, &e);
    if (e.isError() && error)
        *error = e.text;
    return database;
}

// Every path is built in the local e. *env is assigned only at the very end, so on any failure the
// caller's Environment keeps its old contents.
bool createEnvironment(const QString &dir, Environment *env, const Options &options, QString *error)
{
    Environment e;
    // An absolute path keeps every derived path valid even if the working directory changes later.
    e.root = QDir(dir).absolutePath();
    e.windir = e.root + QStringLiteral("/windows");
    e.settingsFile = e.windir + QStringLiteral("/KORDA.INI");
    e.sysDir = e.root + QStringLiteral("/VUK/");
    e.sysPath = systemPath(e.sysDir);
    e.databaseFile = e.sysDir + QStringLiteral("VUKDATOS.MDB");
    e.accountsFile = e.sysDir + QStringLiteral("KORDA.MDW");
    // A new random 64-bit password in base 36 on every call, so each environment gets its own
    // credentials. The same account goes into both the settings file and the accounts file.
    e.account = {QStringLiteral("vuk"),
                 QString::number(QRandomGenerator::system()->generate64(), 36)};

    // mkpath also creates missing parents and succeeds on folders that already exist, which is why
    // dir may already exist. On a case-sensitive file system TMP and tmp are two separate folders.
    QDir root;
    for (const QString &sub : {e.windir,
                               e.sysDir + QStringLiteral("RPT"),
                               e.sysDir + QStringLiteral("TMP"),
                               e.sysDir + QStringLiteral("tmp"),
                               e.sysDir + QStringLiteral("0762/Mirdal")})
        if (!root.mkpath(sub))
            return fail(error, QStringLiteral("No se pudo crear la carpeta ") + sub);
    // An old database is deleted so that the tables are created on an empty file. If it cannot be
    // deleted, creation stops, but the folders made above stay.
    if (QFile::exists(e.databaseFile) && !QFile::remove(e.databaseFile))
        return fail(error, QStringLiteral("No se pudo reemplazar ") + e.databaseFile);

    const QString ini = e.settingsFile;
    // The old settings file is removed first, and the result is ignored, so the file ends up
    // holding only the keys written below.
    QFile::remove(ini);
    const QString opt = QStringLiteral("Options");
    // clang-format off
    bool ok = profile::writeString(ini, opt, QStringLiteral("SysPath"), e.sysPath)
        && profile::writeString(ini, opt, QStringLiteral("DBPath"), e.sysPath)
        && profile::writeString(ini, opt, QStringLiteral("DBName"), QStringLiteral("VUKDATOS.MDB"))
        && profile::writeString(ini, opt, QStringLiteral("SysUser"), options.sysUser)
        && profile::writeString(ini, opt, QStringLiteral("SysVersion"), QStringLiteral("1.0"))
        && profile::writeString(ini, opt, QStringLiteral("SysMenu"), QStringLiteral("1"))
        && profile::writeString(ini, QStringLiteral("Database"), QStringLiteral("User"), e.account.user)
        && profile::writeString(ini, QStringLiteral("Database"), QStringLiteral("Password"), e.account.password);
    // clang-format on
    if (!ok)
        return fail(error, QStringLiteral("No se pudo escribir ") + ini);
    // The file holds the database password, so only the owner may read or write it. A failure to
    // change the permissions is ignored.
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!accounts::writeFile(e.accountsFile, {e.account}))
        return fail(error, QStringLiteral("No se pudo escribir ") + e.accountsFile);

    // A help page for the main window.
    QFile page(e.sysDir + QStringLiteral("0762/Mirdal/1039.html"));
    // The help page is written only if it can be opened. A failure here does not stop creation.
    if (page.open(QIODevice::WriteOnly))
        page.write("<html><body><h1>Declaraci\xc3\xb3n Pago Anual</h1></body></html>\n");

    // The submission-table list the installer reads.
    QFile envio(e.sysDir + QStringLiteral("tmp/env762.txt"));
    // Written only if the file can be opened, and skipped silently otherwise, like the help page.
    if (envio.open(QIODevice::WriteOnly))
        envio.write("1|CAB|CAB|CAB|1|1|1|2|4|3|0|0|5|\r\n"
                    "2|DET|DET|DET|2|1|1|2|4|3|0|0|5|\r\n"
                    "3|F0762ALQUILER|F0762ALQUILER|ALQ|3|0|1|2|4|3|0|0|0|\r\n");

    {
        // The empty file is created, then closed when this block ends, before db::open is called
        // on the same path.
        QFile create(e.databaseFile);
        if (!create.open(QIODevice::WriteOnly))
            return fail(error, QStringLiteral("No se pudo crear ") + e.databaseFile);
    }
    // A random connection name keeps this connection from clashing with connections open elsewhere
    // in the process.
    const QString name = QStringLiteral("vuk-init-")
                         + QString::number(QRandomGenerator::global()->generate());
    {
        // openDatabase has already copied any error text that db::open reported.
        QSqlDatabase database = openDatabase(e, name, error);
        if (!database.isValid())
            return false;
        // Tables, reference rows, users and taxpayers either all commit together or are all rolled
        // back at the end of the block.
        db::Transaction tx(database);
        ok = createFamilyTables(database, error);
        // Each loop checks ok before its statement, so once a step fails no further statement
        // runs.
        for (const ParamRow &p : kFamilyParams) {
            if (!ok)
                break;
            db::Error err;
            ok = db::run(database,
                         QStringLiteral("INSERT INTO PARAM (NUMERO, ARGUMENTO, FUNCION, "
                                        "Correl_param) VALUES (?, ?, ?, '')"),
                         {QString::fromUtf8(p.numero),
                          QString::fromUtf8(p.argumento),
                          QString::fromUtf8(p.funcion)},
                         &err);
            if (!ok && error)
                *error = err.text;
        }
        for (const ErrorRow &r : kFamilyErrors) {
            if (!ok)
                break;
            // These inserts take no db::Error. If one fails, the final message is the generic one,
            // unless error already holds text.
            ok = db::run(database,
                         QStringLiteral("INSERT INTO ERROR (CodError, DescError) VALUES (?, ?)"),
                         {QString::fromUtf8(r.codigo), QString::fromUtf8(r.texto)});
        }
        // With Options::taxpayers false, the CLAVES users and the CONT rows are both skipped,
        // leaving only tables and reference rows.
        if (ok && options.taxpayers) {
            ok = db::run(
                database,
                QStringLiteral(
                    "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('ADMIN', '0'), ('USUARIO1', '1')"));
            for (const SampleTaxpayer &t : sampleTaxpayers()) {
                if (!ok)
                    break;
                // TIP_DOC_D is fixed at 6, the same document type that sendReturn's WHERE clause
                // selects.
                ok = db::run(
                    database,
                    QStringLiteral(
                        "INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, Usuario, Apellido_p, "
                        "Apellido_m,"
                        " Nombre_1, nombre_2, Tipo_Ingreso) VALUES (6, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t.ruc,
                     t.nombre,
                     t.usuario,
                     t.apellidoP,
                     t.apellidoM,
                     t.nombre1,
                     t.nombre2,
                     t.tipoIngreso});
            }
        }
        // The commit can still fail, and its result decides ok.
        if (ok)
            ok = tx.commit();
        else
            tx.rollback();
    }
    // The inner block has ended, so the local QSqlDatabase and the transaction are gone before the
    // named connection is closed. This happens on success and on failure.
    db::close(name);
    // Keeps the most specific text already stored. It falls back to a generic message when there
    // is none or no buffer was given.
    if (!ok)
        return fail(error,
                    error && !error->isEmpty()
                        ? *error
                        : QStringLiteral("No se pudo crear la base de datos"));
    if (env)
        *env = e;
    return true;
}

// Works on one fixed return: document type 6, period 2005, form 0762. All copies run in one
// transaction. Any early return leaves it uncommitted.
QString sendReturn(QSqlDatabase &database, const QString &ruc, QString *error)
{
    // The values follow the order of the three placeholders in where.
    const QVariantList key{ruc, QStringLiteral("2005"), QStringLiteral("0762")};
    const QString where = QStringLiteral(
        " WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    db::Transaction tx(database);
    if (!tx.isActive()) {
        fail(error, tx.error().text);
        return {};
    }
    // Without a CAB row there is nothing to send, so the empty result signals failure.
    if (db::scalar(database, QStringLiteral("SELECT count(*) FROM CAB") + where, key).toInt() == 0) {
        fail(error, QStringLiteral("No hay una declaración grabada del RUC ") + ruc);
        return {};
    }
    // With no HCAB row yet, max() is NULL and toInt gives 0, so the first sending gets 1.
    const int last = db::scalar(database,
                                QStringLiteral("SELECT max(CAST(CORREL AS INTEGER)) FROM HCAB")
                                    + where,
                                key)
                         .toInt();
    // The number is padded to at least three digits: last 0 gives "001" and last 41 gives "042".
    // Past 999 it simply grows to four digits.
    const QString correl = QStringLiteral("%1").arg(last + 1, 3, 10, QLatin1Char('0'));
    const QString control = controlNumber();
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    // Copies every row of `from` for the return into `to`, adding CORREL and
    // the given extra columns, and a fresh control code.
    auto copy = [&](const QString &from,
                    const QString &to,
                    const QList<QPair<QString, QVariant>> &extra) {
        // Column names come from the target table. A source row contributes values only for the
        // columns the two tables share.
        QSqlQuery src = db::query(database, QStringLiteral("SELECT * FROM ") + from + where, key);
        QSqlRecord target = database.record(to);
        while (src.next()) {
            QList<QPair<QString, QVariant>> row;
            const QSqlRecord rec = src.record();
            for (int i = 0; i < target.count(); ++i) {
                const QString field = target.fieldName(i);
                // cNumero is skipped here and appended after the loop, so its value is computed
                // from all the other fields.
                if (field.compare(QLatin1String("cNumero"), Qt::CaseInsensitive) == 0)
                    continue;
                QVariant v;
                bool set = false;
                // CORREL always takes the new correlative. For the other columns, the first
                // matching extra entry wins, then the source value.
                if (field.compare(QLatin1String("CORREL"), Qt::CaseInsensitive) == 0) {
                    v = correl;
                    set = true;
                }
                for (const auto &x : extra)
                    if (!set && field.compare(x.first, Qt::CaseInsensitive) == 0) {
                        v = x.second;
                        set = true;
                    }
                // A target column found neither in extra nor in the source stays a null QVariant
                // and is inserted as NULL.
                if (!set && rec.indexOf(field) >= 0)
                    v = rec.value(field);
                row.append({field, v});
            }
            const int cn = target.indexOf(QStringLiteral("cNumero"));
            QStringList names, marks;
            QVariantList values;
            for (const auto &f : row) {
                names << f.first;
                marks << QStringLiteral("?");
                values << f.second;
            }
            if (cn >= 0) {
                names << target.fieldName(cn);
                marks << QStringLiteral("?");
                // The control value is worked out by CalculaControl over the assembled field list,
                // with 0 as its second argument.
                values << CalculaControl(row, 0);
            }
            db::Error err;
            if (!db::run(database,
                         QStringLiteral("INSERT INTO ") + to + QStringLiteral(" (")
                             + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                             + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                         values,
                         &err)) {
                // The message names the target table. The false result makes the caller return an
                // empty correlative.
                fail(error, to + QStringLiteral(": ") + err.text);
                return false;
            }
        }
        return true;
    };

    // The header goes first with estado 1, an empty NORDEN, the control number and today's date.
    // DET rows are copied as they are, apart from CORREL and cNumero.
    if (!copy(QStringLiteral("CAB"),
              QStringLiteral("HCAB"),
              {{QStringLiteral("estado"), 1},
               {QStringLiteral("NORDEN"), QString()},
               {QStringLiteral("CONTROL"), control},
               {QStringLiteral("FEC_ENV"), today}})
        || !copy(QStringLiteral("DET"), QStringLiteral("HDET"), {}))
        return {};
    // Every stored annex table that has a history twin.
    QSqlQuery tables = db::query(
        database,
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'F%' ORDER BY name"));
    // The names are collected first, so the catalogue query is no longer stepped while copy runs
    // other statements.
    QStringList stored;
    while (tables.next())
        stored << tables.value(0).toString();
    for (const QString &t : stored) {
        const QString history = QStringLiteral("H") + t;
        // Only annex tables that have an H-prefixed twin are sent. For example, F0762ALQUILER is
        // copied only if HF0762ALQUILER exists.
        if (!db::tableExists(database, history))
            continue;
        const QSqlRecord rec = database.record(t);
        // Tables without DOC_ID_D cannot be filtered by the return's key, so they are skipped.
        if (rec.indexOf(QStringLiteral("DOC_ID_D")) < 0)
            continue;
        if (!copy(t, history, {}))
            return {};
    }
    if (!tx.commit()) {
        fail(error, tx.error().text);
        return {};
    }
    // The correlative is returned only after a successful commit.
    return correl;
}

} // namespace vuk
