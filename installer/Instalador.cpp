/*
 * Installs the program's tables into the database named in the settings file. Main reads the
 * system path from the settings, connects, and runs InstalaTablas inside one transaction: leftover
 * temporary tables are dropped, missing tables created, parameters inserted or updated, two report
 * rows replaced, and the send list replaced from a text file inside a savepoint. A failing
 * statement is counted in m_fallas and reported by message, while a failure that makes going on
 * pointless throws Detencion, which Main catches, shows and turns into Detenido. Statements with
 * bound values are prepared once, cached by their SQL text in m_sentencias, and dropped when the
 * database closes. Instala wraps Main and returns true only for Completo.
 */
#include "installer/Instalador.h"

#include "core/CreacionTablas.h"
#include "installer/ListaEnvio.h"
#include "installer/Parametros.h"
#include "platform/accounts.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/safefile.h"
#include "platform/vbformat.h"

#include <QSqlError>
#include <QSqlQuery>

namespace installer {

namespace {

const QString kOpciones = QStringLiteral("Options");
// The send list rows this install reads and writes are only those whose formulario equals this
// value.
const QString kFormulario = QStringLiteral("0762");
const QString kTituloDetencion = QStringLiteral("Error");
// EjecutaSQL returns false for this error number without counting or reporting it.
constexpr int kErrClaveExiste = 3283;

// The text Detencion and the error messages show, as "Error Número : N" then a newline and the
// engine's text.
QString textoError(const db::Error &err)
{
    return QStringLiteral("Error Número : ") + QString::number(err.number) + QLatin1Char('\n')
           + err.text;
}

} // namespace

// Closing here as well covers an instalador left through any path other than the end of Main.
Instalador::~Instalador()
{
    CierraBase();
}

QString Instalador::LeeSysPath()
{
    // Reads SysPath from the Options section, at most 255 characters.
    QString valor = profile::readString(profile::settingsFile(),
                                        kOpciones,
                                        QStringLiteral("SysPath"),
                                        QString(),
                                        255);
    // The value ends at a NUL, as the profile call's buffer does.
    const qsizetype nul = valor.indexOf(QChar(0));
    // For example a value "C:\VUK\" followed by a NUL and more text keeps only "C:\VUK\", which is
    // then trimmed.
    if (nul >= 0)
        valor.truncate(nul);
    return valor.trimmed();
}

Resultado Instalador::Main()
{
    // Failures are counted per run, so a second Main on the same instalador starts again from
    // zero.
    m_fallas = 0;
    // A settings file that is there but is no file to read (a fifo, a
    // device, a folder) is named at once rather than waited on.
    const QString ini = profile::settingsFile();
    // An empty reason means the file is either readable or absent; only a present but unreadable
    // file stops here.
    const QString motivo = profile::unreadableIfPresent(ini);
    if (!motivo.isEmpty()) {
        msg::show(profile::unreadableMessage(systemPath(ini), motivo),
                  kTituloDetencion,
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return Resultado::Detenido;
    }
    QString sysPath = LeeSysPath();
    // Without SysPath nothing is opened; the user is told to install the base program first.
    if (sysPath.isEmpty()) {
        msg::show(QStringLiteral("Debe instalar primero el VUK "),
                  QStringLiteral("Mensaje"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
        return Resultado::Detenido;
    }
    // A path ending in two backslashes loses one, so "C:\VUK\\" becomes "C:\VUK\", because the
    // database name and the send file's folder are appended to it directly.
    if (sysPath.endsWith(QStringLiteral("\\\\")))
        sysPath.chop(1);
    m_sysPath = sysPath;
    if (!ConectaBase(m_sysPath))
        return Resultado::Detenido;
    // Completo is lowered to ConFallas only when no stop happened and at least one statement
    // failed.
    Resultado r = Resultado::Completo;
    try {
        InstalaTablas();
    } catch (const Detencion &d) {
        if (!d.texto.isEmpty())
            msg::show(d.texto, kTituloDetencion, msg::Icon::Critical, msg::Buttons::Ok);
        r = Resultado::Detenido;
    }
    CierraBase();
    if (r == Resultado::Completo && m_fallas > 0)
        r = Resultado::ConFallas;
    return r;
}

bool Instalador::ConectaBase(const QString &sysPath)
{
    const QString ini = profile::settingsFile();
    const QString dbName
        = profile::readString(ini, kOpciones, QStringLiteral("DBName"), QString(), 255);
    // The workgroup file sits under the system path, while the database file's name from DBName is
    // appended to the path as it stands.
    const QString grupo = sysPath + QStringLiteral("\\KORDA.MDW");
    const QString archivo = sysPath + dbName;
    db::Error err;
    m_db = db::openFamily(kConexionQuessa,
                          localPath(archivo),
                          localPath(grupo),
                          accounts::fromSettings(ini),
                          &err);
    if (err.isError()) {
        // The handle is reset so that a failed open leaves no half-open database behind; the
        // cannot-open error gets its own message saying the database is locked.
        m_db = QSqlDatabase();
        const QString numero = vb::Str(err.number);
        const QString texto = err.number == db::ErrCannotOpen
                                  ? numero + QStringLiteral("- La Base de datos esta bloqueda")
                                  : err.text + QLatin1Char('\n') + numero;
        msg::show(texto, QStringLiteral("Error de Conección"), msg::Icon::None, msg::Buttons::Ok);
        return false;
    }
    return true;
}

void Instalador::CierraBase()
{
    // Cached queries are cleared before the connection is closed, since each one still refers to
    // it.
    m_sentencias.clear();
    // Nothing to close when the handle is invalid and no connection is registered under the name.
    if (!m_db.isValid() && !QSqlDatabase::contains(kConexionQuessa))
        return;
    m_db = QSqlDatabase();
    db::close(kConexionQuessa);
}

void Instalador::InstalaTablas()
{
    // The whole install is one write transaction; a stop keeps what the steps
    // before it wrote, as statement by statement writing would.
    db::Transaction tx(m_db);
    if (!tx.isActive())
        detiene(tx.error());
    // The flag lets EjecutaSQL notice a failure after which the engine ended the transaction.
    m_instalando = true;
    try {
        BorraTemporales();
        CreaTablas();
        CargaParametros();
        CargaReportes();
        CargaEnvio();
    } catch (const Detencion &) {
        m_instalando = false;
        tx.commit();
        throw;
    }
    m_instalando = false;
    if (!tx.commit())
        detiene(tx.error());
}

// Without values the statement is run directly each time; with values it is prepared once per SQL
// text, kept in m_sentencias, and bound again on each call.
bool Instalador::ejecuta(const QString &sql, const QVariantList &binds, db::Error *err)
{
    // Statements with values are prepared once and run again with new ones.
    if (binds.isEmpty())
        return db::run(m_db, sql, {}, err);
    auto it = m_sentencias.find(sql);
    if (it == m_sentencias.end()) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            *err = db::fromSqlError(q.lastError());
            return false;
        }
        it = m_sentencias.insert(sql, q);
    }
    QSqlQuery &q = it.value();
    // Values are bound by position, so each call must pass exactly as many values as the statement
    // has placeholders.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    const bool ok = q.exec();
    *err = ok ? db::Error() : db::fromSqlError(q.lastError());
    return ok;
}

// Returns the first column of the first row, or an invalid QVariant when there is no row; binds
// must not be empty, since only then does ejecuta leave the query in m_sentencias.
QVariant Instalador::primerValor(const QString &sql, const QVariantList &binds)
{
    db::Error err;
    if (!ejecuta(sql, binds, &err))
        detiene(err);
    QSqlQuery &q = m_sentencias[sql];
    const QVariant v = q.next() ? q.value(0) : QVariant();
    // Finishing releases the result so the cached query can be run again on the next call.
    q.finish();
    return v;
}

void Instalador::reportaFalla(const db::Error &err)
{
    ++m_fallas;
    // A table-exists error gets its own question message; any other error shows its number and
    // text.
    if (err.number == db::ErrTableExists) {
        msg::show(QStringLiteral("\nSe  detectado que ya existen las tablas del VUK GASTRELO Desea "
                                 "Sobreescribirlas?"),
                  QStringLiteral("Mensaje"),
                  msg::Icon::Question,
                  msg::Buttons::YesNo,
                  1);
        return;
    }
    msg::show(textoError(err),
              QStringLiteral("Error al Ejecutar Sentencia SQL"),
              msg::Icon::Critical,
              msg::Buttons::Ok);
}

// Stops the install by throwing; Main catches the Detencion and shows its text.
void Instalador::detiene(const db::Error &err)
{
    throw Detencion{textoError(err)};
}

bool Instalador::EjecutaSQL(const QString &sql, const QVariantList &binds)
{
    db::Error err;
    if (ejecuta(sql, binds, &err))
        return true;
    if (err.number == kErrClaveExiste)
        return false;
    // A failure after which the engine undid the whole install (a full disk)
    // stops it here, with its own words: the statements after it would run
    // outside the install's transaction.
    if (m_instalando && !db::inTransaction(m_db))
        detiene(err);
    reportaFalla(err);
    return false;
}

bool Instalador::ExisteTabla(const QString &nombre)
{
    // Only a name of the same length can match; its upper-cased form must then
    // equal the one asked for exactly.
    db::Error err;
    const QString sql = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND length(name) = ?");
    // The length is bound and the upper-casing is done in the code, so nombre must be given
    // upper-case: a table named "Param" matches "PARAM", while asking for "Param" never matches.
    if (!ejecuta(sql, {nombre.size()}, &err))
        detiene(err);
    QSqlQuery &q = m_sentencias[sql];
    bool existe = false;
    while (!existe && q.next())
        existe = q.value(0).toString().toUpper() == nombre;
    q.finish();
    return existe;
}

void Instalador::BorraTemporales()
{
    // A drop that fails is counted and reported, and the install goes on.
    for (const QString &tabla : tablas::TemporalesHermanas())
        if (ExisteTabla(tabla))
            EjecutaSQL(QStringLiteral("Drop Table ") + tabla);
}

void Instalador::CreaTablas()
{
    // An existing table is never altered, whatever its fields.
    for (const tablas::Tabla &tabla : tablas::TablasPrograma())
        if (!ExisteTabla(tabla.nombre))
            EjecutaSQL(tablas::SentenciaCreacion(tabla));
}

bool Instalador::ExisteParametro(const QString &numero, const QString &argumento)
{
    return primerValor(QStringLiteral(
                           "SELECT 1 FROM PARAM WHERE NUMERO = ? AND ARGUMENTO = ? LIMIT 1"),
                       {numero, argumento})
        .isValid();
}

// Inserts or updates the parameter row keyed by NUMERO and ARGUMENTO, so running the install again
// updates it in place instead of adding a second row.
void Instalador::GrabaParametro(const QString &numero,
                                const QString &argumento,
                                const QString &funcion,
                                const QString &correl)
{
    if (ExisteParametro(numero, argumento))
        EjecutaSQL(QStringLiteral("UPDATE PARAM SET FUNCION = ?, Correl_param = ? WHERE NUMERO = ? "
                                  "AND ARGUMENTO = ?"),
                   {funcion, correl, numero, argumento});
    else
        EjecutaSQL(
            QStringLiteral(
                "INSERT INTO PARAM (NUMERO, ARGUMENTO, FUNCION, Correl_param) VALUES (?, ?, ?, ?)"),
            {numero, argumento, funcion, correl});
}

void Instalador::CargaParametros()
{
    for (const FilaParametro &f : FilasParametros())
        GrabaParametro(f.numero, f.argumento, f.funcion, f.correl);
}

void Instalador::CargaReportes()
{
    const struct
    {
        QString codigo, titulo;
    } reportes[] = {
        {QStringLiteral("RP0012"), QStringLiteral("Reporte del formulario 762")},
        {QStringLiteral("RP0013"),
         QStringLiteral("Resumen de envío de información -  Formulario 762")},
    };
    for (const auto &r : reportes) {
        // Deleting before inserting leaves exactly one row per report code, however many times the
        // install runs.
        EjecutaSQL(QStringLiteral("DELETE FROM reportes WHERE codrep = ?"), {r.codigo});
        EjecutaSQL(QStringLiteral("INSERT INTO reportes VALUES (?, ?, 1)"), {r.codigo, r.titulo});
    }
}

bool Instalador::ExisteEnvio(const QString &tabla)
{
    return primerValor(QStringLiteral(
                           "SELECT 1 FROM envio_t WHERE formulario = ? AND tabla_o = ? LIMIT 1"),
                       {kFormulario, tabla})
        .isValid();
}

void Instalador::CargaEnvio()
{
    // The file is read and checked whole before anything is deleted, so a
    // missing or faulty file leaves the registered list as it was.
    const QString ruta = m_sysPath + QStringLiteral("tmp\\") + QStringLiteral("env762.txt");
    const LecturaEnvio lectura = LeeArchivoEnvio(localPath(ruta));
    if (!lectura.ok())
        throw Detencion{QStringLiteral("No se cargó la lista de tablas de envío del archivo ")
                        + ruta + QStringLiteral(":\n") + lectura.error
                        + QStringLiteral("\nSe conserva la lista anterior.")};

    // The list is replaced whole or not at all.
    db::Error err;
    if (!db::run(m_db, QStringLiteral("SAVEPOINT envio"), {}, &err))
        detiene(err);
    // The failure count before the savepoint; any failure after it stops the loop and undoes the
    // send list changes.
    const int antes = m_fallas;
    try {
        EjecutaSQL(QStringLiteral("DELETE FROM envio_t WHERE formulario = ?"), {kFormulario});
        for (const FilaEnvio &f : lectura.filas) {
            // Checked before each row, so a failed DELETE stops the loop before the first row is
            // written.
            if (m_fallas != antes)
                break;
            // After the DELETE, only rows inserted earlier in this loop can exist, so a tabla_o
            // repeated in the file updates its first row instead of being inserted twice.
            if (ExisteEnvio(f.tablaO))
                EjecutaSQL(
                    QStringLiteral(
                        "UPDATE envio_t SET tabla_d = ?, tabla_ext = ?, indice = ?, obliga = ?,"
                        " c_tip_doc_d = ?, c_doc_id_d = ?, c_Formulario = ?, c_periodo = ?,"
                        " c_estado = ?, c_envio = ?, c_semana = ?"
                        " WHERE formulario = ? AND tabla_o = ?"),
                    {f.tablaD,
                     f.tablaExt,
                     f.indice,
                     f.obliga,
                     f.cTipDocD,
                     f.cDocIdD,
                     f.cFormulario,
                     f.cPeriodo,
                     f.cEstado,
                     f.cEnvio,
                     f.cSemana,
                     kFormulario,
                     f.tablaO});
            else
                EjecutaSQL(
                    QStringLiteral(
                        "INSERT INTO envio_t (formulario, tabla_o, tabla_d, tabla_ext, indice, "
                        "obliga,"
                        " c_tip_doc_d, c_doc_id_d, c_Formulario, c_periodo, c_estado, c_envio,"
                        " c_semana) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {kFormulario,
                     f.tablaO,
                     f.tablaD,
                     f.tablaExt,
                     f.indice,
                     f.obliga,
                     f.cTipDocD,
                     f.cDocIdD,
                     f.cFormulario,
                     f.cPeriodo,
                     f.cEstado,
                     f.cEnvio,
                     f.cSemana});
        }
    } catch (const Detencion &) {
        // The savepoint is undone and released so the outer transaction stays usable;
        // InstalaTablas then commits the earlier steps and rethrows.
        db::run(m_db, QStringLiteral("ROLLBACK TO envio"));
        db::run(m_db, QStringLiteral("RELEASE envio"));
        throw;
    }
    // After a counted failure the old list comes back; the failures stay counted, so Main returns
    // ConFallas.
    if (m_fallas != antes)
        db::run(m_db, QStringLiteral("ROLLBACK TO envio"));
    if (!db::run(m_db, QStringLiteral("RELEASE envio"), {}, &err))
        detiene(err);
}

// resultado may be null; Completo is the only result that returns true, while ConFallas and
// Detenido return false.
bool Instala(Resultado *resultado)
{
    Instalador instalador;
    const Resultado r = instalador.Main();
    if (resultado)
        *resultado = r;
    return r == Resultado::Completo;
}

} // namespace installer
