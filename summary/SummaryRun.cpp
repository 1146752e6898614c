#include "summary/SummaryRun.h"

#include "core/ArchivosPropios.h"
#include "platform/accounts.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/safefile.h"
#include "platform/vbformat.h"
#include "printing/Spool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace summary {

namespace {

const QString kSeccion = QStringLiteral("Options");
const QString kIntente = QStringLiteral("Intente nuevamente por favor.");
constexpr int kAnchoPagina = 80; // page width of both summaries, in characters

[[noreturn]] void lanza(int number, const QString &detalle = QString())
{
    throw report::ErrorEstandar(number, detalle);
}

[[noreturn]] void lanzaDb(const Error &e)
{
    throw db::failure(e);
}

QString textoNoNulo(const QVariant &v, const QString &campo)
{
    if (!v.isValid() || v.isNull())
        lanza(report::ErrInvalidNull, campo);
    return v.toString();
}

bool soloLetrasYDigitos(const QString &s)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
                        || (u >= u'a' && u <= u'z');
        if (!ok)
            return false;
    }
    return true;
}

// The error of a file that cannot be created or written in a folder, with
// the system's reason when there is one.
[[noreturn]] void lanzaArchivo(const QString &rutaLocal, const QString &razon = QString())
{
    const QFileInfo info(rutaLocal);
    lanza(info.dir().exists() ? report::ErrPathAccess : report::ErrPathNotFound,
          razon.isEmpty() ? rutaLocal : rutaLocal + QStringLiteral(": ") + razon);
}

// One run of the summary generator.  Files it creates are removed again unless
// the run completes.
class Corrida
{
public:
    Corrida(const LineaComandos &lc, const Opciones &o)
        : m_lc(lc)
        , m_opciones(o)
    {
        m_settings = o.settingsFile.isEmpty() ? profile::settingsFile() : o.settingsFile;
        m_ahora = o.reloj();
        m_datos.gsRuc = lc.gsRuc;
        m_datos.gsFormulario = lc.gsFormulario;
        m_datos.gsPeriodo = lc.gsPeriodo;
        m_datos.gsNumeroNC = lc.gsNumeroNC;
    }

    ~Corrida()
    {
        m_registro.reset(); // rolls the spool row back and deletes the report file
        m_texto.reset();    // an unfinished text file is dropped
        if (!m_completa) {
            for (const QString &f : std::as_const(m_creados))
                QFile::remove(f);
        }
        if (m_db.isValid()) {
            m_db = QSqlDatabase();
            db::close(m_opciones.conexion);
        }
    }

    void LeeConfiguracion()
    {
        m_rutaDatos = profile::readString(m_settings, kSeccion, QStringLiteral("DBPath")).trimmed();
        m_rutaBase = m_rutaDatos
                     + profile::readString(m_settings, kSeccion, QStringLiteral("DBName")).trimmed();
        m_usuario = profile::readString(m_settings, kSeccion, QStringLiteral("SysUser")).trimmed();
        m_rutaRpt = m_rutaDatos + QStringLiteral("RPT");
        m_rutaTmp = m_rutaDatos + QStringLiteral("TMP");
    }

    // Opens the database; on failure shows its own message and returns false.
    bool ConectaBase()
    {
        profile::writeString(m_settings,
                             kSeccion,
                             QStringLiteral("SystemDB"),
                             m_rutaDatos + QLatin1Char('\\') + QStringLiteral("KORDA.MDW"));
        db::Error err;
        if (m_rutaDatos.isEmpty()) {
            err = report::ErrorEstandar(report::ErrInvalidArgument);
        } else {
            const QString grupo = m_rutaDatos.endsWith(QLatin1Char('\\'))
                                      ? m_rutaDatos + QStringLiteral("KORDA.MDW")
                                      : m_rutaDatos + QStringLiteral("\\KORDA.MDW");
            m_db = db::openFamily(m_opciones.conexion,
                                  localPath(m_rutaBase),
                                  localPath(grupo),
                                  accounts::fromSettings(m_settings),
                                  &err);
        }
        if (!m_db.isValid()) {
            msg::show(MensajeConexion(err.text), QStringLiteral("Mensaje"), msg::Icon::Critical);
            return false;
        }
        return true;
    }

    void LeeCabecera()
    {
        db::Error err;
        QSqlQuery q
            = db::query(m_db,
                        QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6"
                                       " AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = ?"),
                        {m_lc.gsRuc, m_lc.gsPeriodo, m_lc.gsFormulario, m_lc.gsSemana.toInt()},
                        &err);
        if (err.isError())
            lanzaDb(err);
        if (!q.next())
            return;
        const QVariant cheque = q.value(QStringLiteral("nrocheque"));
        m_datos.gsNroCheque = cheque.isNull() ? QString() : cheque.toString().trimmed();
        if (!m_datos.gsNroCheque.isEmpty()) {
            m_datos.gbEfectivo = false;
            m_datos.gsBanco = NombreBanco(
                textoNoNulo(q.value(QStringLiteral("bcolibrad")), QStringLiteral("bcolibrad")));
        } else {
            m_datos.gbEfectivo = true;
        }
    }

    QString NombreBanco(const QString &codigo)
    {
        db::Error err;
        QSqlQuery q
            = db::query(m_db,
                        QStringLiteral(
                            "SELECT mid(ARGUMENTO, 1, 2) AS codigo, mid(FUNCION, 1, 36) AS descrip "
                            "FROM PARAM WHERE NUMERO = '004' AND trim(ARGUMENTO) = ?"),
                        {codigo},
                        &err);
        if (err.isError())
            lanzaDb(err);
        if (!q.next())
            return {};
        return textoNoNulo(q.value(1), QStringLiteral("descrip")).trimmed();
    }

    void LeeCasillas()
    {
        db::Error err;
        QSqlQuery q
            = db::query(m_db,
                        QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D = ?"
                                       " AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = ?"),
                        {m_lc.gsRuc, m_lc.gsPeriodo, m_lc.gsFormulario, m_lc.gsSemana.toInt()},
                        &err);
        if (err.isError())
            lanzaDb(err);
        while (q.next()) {
            const QString casilla = textoNoNulo(q.value(0), QStringLiteral("CASILLA"));
            const double b = vb::Val(casilla);
            if (b == 721 || b == 722)
                continue;
            const double n = vb::RoundHalfEven(b);
            if (b >= 800) {
                if (n < 800 || n > 999)
                    lanza(report::ErrSubscript, casilla);
                m_datos.aCasilla800[int(n)] = textoNoNulo(q.value(1), QStringLiteral("I_VALOR"));
            } else {
                if (n < 1 || n > 700)
                    lanza(report::ErrSubscript, casilla);
                m_datos.aCasilla[int(n)] = textoNoNulo(q.value(1), QStringLiteral("I_VALOR"));
            }
        }
        if (q.lastError().isValid())
            lanzaDb(db::fromSqlError(q.lastError()));
    }

    // The taxpayer's name; false (after the message) when CONT has no row.
    bool LeeNombre()
    {
        db::Error err;
        QSqlQuery q = db::query(m_db,
                                QStringLiteral(
                                    "SELECT nombre FROM CONT WHERE doc_id_d = ? AND tip_doc_d = 6"),
                                {m_lc.gsRuc},
                                &err);
        if (err.isError())
            lanzaDb(err);
        if (!q.next()) {
            msg::show(MensajeSinDatos(), QStringLiteral("Error"), msg::Icon::Critical);
            return false;
        }
        m_datos.gsNombre = textoNoNulo(q.value(0), QStringLiteral("nombre"));
        return true;
    }

    // The text summary, into the fresh file beside its final name in TMP
    // (the base name and ".txt"), which takes that name in Copias() once the
    // report's copy is in place.  The file stays locked until then, so that
    // a run killed on the way leaves a file the next run can tell from one
    // still being written.
    void GeneraTexto()
    {
        const QString txt = localPath(m_rutaTmp + QLatin1Char('\\') + m_lc.gsNombreBase
                                      + QStringLiteral(".txt"));
        m_texto = std::make_unique<SafeFile>(txt);
        m_texto->setBuffered(true);
        if (!m_texto->open(QIODevice::WriteOnly))
            lanzaArchivo(txt, m_texto->errorString());
        TextWriter w(m_texto.get());
        w.giAnchoPagina = kAnchoPagina;
        w.giPagina = 1;
        w.giLinea = 0;
        CabeceraTexto(w, m_datos);
        CuerpoTexto(w, m_datos, m_ahora);
        if (!m_texto->finish())
            lanzaArchivo(txt, m_texto->errorString());
    }

    // The report file, registered in the spool; the row stays uncommitted
    // until the whole run is complete.
    void GeneraPrn()
    {
        m_registro = std::make_unique<report::SpoolRegistration>(m_db,
                                                                 m_rutaRpt,
                                                                 report::kReporteResumen,
                                                                 6,
                                                                 m_lc.gsRuc.trimmed(),
                                                                 m_usuario,
                                                                 m_ahora);
        report::ReportWriter w(&m_registro->file(), report::ReportWriter::kResumen);
        w.giAnchoPagina = kAnchoPagina;
        w.giPagina = 1;
        w.giLinea = 0;
        CabeceraPrn(w, m_datos, m_ahora);
        CuerpoPrn(w, m_datos, m_ahora);
        m_registro->closeFile();
    }

    // The copy of the report and the text file replace earlier ones under
    // the base name only once both are written whole and on the disk; a link
    // planted at either name is replaced, never followed.
    void Copias()
    {
        const QString prn = localPath(m_rutaRpt + QLatin1Char('\\') + m_lc.gsNombreBase
                                      + QStringLiteral(".PRN"));
        SafeFile copiaPrn(prn);
        escribeCopia(copiaPrn, m_registro->escrito()); // the report takes its name at the commit
        if (!copiaPrn.commit())
            lanzaArchivo(prn, copiaPrn.errorString());
        m_creados << prn;
        const QString txt = m_texto->fileName();
        if (!m_texto->commit())
            lanzaArchivo(txt, m_texto->errorString());
        m_creados << txt;
    }

    // The new files that runs killed on the way left in TMP and RPT, of
    // Brolin's own names only and older than this run; those of a run still
    // going are locked and stay.
    void BorraTemporalesHuerfanos()
    {
        safefile::removeStale(localPath(m_rutaTmp),
                              safefile::newFilePattern({propios::kTextoResumen}));
        safefile::removeStale(localPath(m_rutaRpt),
                              safefile::newFilePattern({propios::kReporte, propios::kCopiaResumen}));
    }

    void Termina()
    {
        m_registro->commit();
        m_completa = true;
    }

private:
    // Writes the whole copy and puts it on the disk; the old copy stays
    // until commit().
    static void escribeCopia(SafeFile &destino, const QString &origen)
    {
        QFile file(origen);
        if (!file.open(QIODevice::ReadOnly))
            lanzaArchivo(origen);
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            lanzaArchivo(origen, safefile::reason(file));
        if (!destino.open(QIODevice::WriteOnly) || destino.write(bytes) != bytes.size()
            || !destino.finish())
            lanzaArchivo(destino.fileName(), destino.errorString());
    }

    LineaComandos m_lc;
    Opciones m_opciones;
    QString m_settings;
    QDateTime m_ahora;
    DatosResumen m_datos;
    QString m_rutaDatos, m_rutaBase, m_usuario, m_rutaRpt, m_rutaTmp;
    QSqlDatabase m_db;
    std::unique_ptr<report::SpoolRegistration> m_registro;
    std::unique_ptr<SafeFile> m_texto; // the text file, until it takes its name
    QStringList m_creados;
    bool m_completa = false;
};

} // namespace

LineaComandos CortaLineaComandos(const QString &linea)
{
    LineaComandos lc;
    lc.gsFormulario = linea.mid(17, 4);
    lc.gsNumeroNC = linea.mid(28, 8);
    lc.gsSemana = linea.mid(27, 1);
    lc.gsRuc = linea.mid(2, 15);
    lc.gsPeriodo = linea.mid(21, 4);
    lc.gsNombreBase = lc.gsFormulario + linea.mid(21, 6) + lc.gsSemana + lc.gsNumeroNC;
    return lc;
}

QString TextoArgumentos(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

void ValidaLineaComandos(const LineaComandos &lc)
{
    if (lc.gsSemana.size() != 1 || !lc.gsSemana.at(0).isDigit()
        || lc.gsSemana.at(0).unicode() > u'9')
        lanza(report::ErrInvalidArgument,
              QStringLiteral("semana \"") + lc.gsSemana + QLatin1Char('"'));
    if (!soloLetrasYDigitos(lc.gsNombreBase))
        lanza(report::ErrInvalidArgument,
              QStringLiteral("nombre de archivo \"") + lc.gsNombreBase + QLatin1Char('"'));
}

QString MensajeSinDatos()
{
    return QStringLiteral("No existe data para Generar Reporte de Envio!!!\r\n\n");
}

QString MensajeConexion(const QString &descripcion)
{
    return QStringLiteral("\n") + descripcion + QStringLiteral("\n") + kIntente;
}

QString MensajeTecnico(int number, const QString &descripcion)
{
    return QStringLiteral("Error tecnico: ") + QStringLiteral(" ") + QString::number(number)
           + QStringLiteral("\n") + descripcion + QStringLiteral("\n") + kIntente;
}

int Main(const QString &lineaComandos, const Opciones &opciones)
{
    auto tecnico = [](int number, const QString &descripcion) {
        msg::show(MensajeTecnico(number, descripcion),
                  QStringLiteral("Mensaje"),
                  msg::Icon::Critical);
        return 1;
    };
    try {
        // The command line names the files, so it is checked before anything
        // is written, the settings file included.
        const LineaComandos lc = CortaLineaComandos(lineaComandos);
        ValidaLineaComandos(lc);

        // A settings file that is there but is no file to read (a fifo, a
        // device, a folder) is named at once rather than waited on.
        const QString ini = opciones.settingsFile.isEmpty() ? profile::settingsFile()
                                                            : opciones.settingsFile;
        const QString motivo = profile::unreadableIfPresent(ini);
        if (!motivo.isEmpty()) {
            msg::show(profile::unreadableMessage(systemPath(ini), motivo),
                      QStringLiteral("Mensaje"),
                      msg::Icon::Critical);
            return 1;
        }

        Corrida corrida(lc, opciones);
        corrida.LeeConfiguracion();
        if (!corrida.ConectaBase())
            return 1;
        corrida.BorraTemporalesHuerfanos();
        corrida.LeeCabecera();
        corrida.LeeCasillas();
        if (!corrida.LeeNombre())
            return 1;
        corrida.GeneraTexto();
        if (!corrida.LeeNombre())
            return 1;
        corrida.GeneraPrn();
        corrida.Copias();
        corrida.Termina();
        return 0;
    } catch (const Error &e) {
        return tecnico(e.number, e.text);
    } catch (const std::exception &e) {
        return tecnico(51,
                       QStringLiteral("Error interno (") + QString::fromLocal8Bit(e.what())
                           + QLatin1Char(')'));
    }
}

} // namespace summary
