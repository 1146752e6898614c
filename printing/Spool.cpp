#include "printing/Spool.h"

#include "platform/paths.h"
#include "platform/safefile.h"
#include "platform/vbformat.h"

#include <QDir>
#include <QFileInfo>

namespace report {

namespace {

// Files of the report folder that already carry the next numbers are passed
// over; this many at most before the registration gives up.
constexpr int kMaxIntentos = 1000;

[[noreturn]] void lanzaDb(const Error &e)
{
    throw db::failure(e);
}

[[noreturn]] void lanza(int number, const QString &detalle = QString())
{
    throw ErrorEstandar(number, detalle);
}

// A stored maximum as a whole number: 0 when the table has none, a type
// mismatch when the stored text is not a number.
qint64 comoEntero(const QVariant &maximo)
{
    if (!maximo.isValid() || maximo.isNull())
        return 0;
    const QString texto = maximo.toString();
    if (!vb::IsNumeric(texto))
        lanza(ErrTypeMismatch, texto);
    return qint64(vb::RoundHalfEven(vb::ToNumber(texto)));
}

QString conCeros(qint64 n, int ancho)
{
    return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
}

} // namespace

QString RutaPdf(const QString &rutaReporte)
{
    const QFileInfo reporte(rutaReporte);
    return reporte.dir().filePath(reporte.completeBaseName() + QStringLiteral(".pdf"));
}

SpoolRegistration::SpoolRegistration(const QSqlDatabase &database,
                                     const QString &carpetaRpt,
                                     const QString &codRep,
                                     int tipDoc,
                                     const QString &numDoc,
                                     const QString &usuario,
                                     const QDateTime &fecha)
    : m_db(database)
    , m_carpeta(carpetaRpt)
    , m_codRep(codRep)
{
    m_transaction = std::make_unique<db::Transaction>(m_db);
    if (!m_transaction->isActive())
        lanzaDb(m_transaction->error());

    db::Error err;
    const QVariant secTipo = db::scalar(
        m_db,
        QStringLiteral(
            "SELECT max(Secuencia) AS SecTipo FROM SPOOL WHERE CodRep = ? COLLATE NOCASE"),
        {codRep},
        &err);
    if (err.isError())
        lanzaDb(err);
    const qint64 secuencia = comoEntero(secTipo) + 1;

    const QVariant secRep
        = db::scalar(m_db,
                     QStringLiteral("SELECT max(substr(Archivo, 1, 8)) AS SecRep FROM SPOOL"),
                     {},
                     &err);
    if (err.isError())
        lanzaDb(err);
    qint64 numero = comoEntero(secRep) + 1;

    // A number whose name or PDF's name is already taken (a report of an
    // earlier run that never got its row, a PDF kept when its report was
    // deleted, a file or link put there by anything else) is passed over:
    // neither the report nor its PDF ever replaces anything.
    for (int intento = 0;; ++intento, ++numero) {
        const QString nombre = conCeros(numero, 8) + QStringLiteral(".PRN");
        const QString ruta = localPath(m_carpeta + QLatin1Char('\\') + nombre);
        if (safefile::nameTaken(ruta) || safefile::nameTaken(RutaPdf(ruta))) {
            if (intento + 1 >= kMaxIntentos)
                lanza(ErrPathAccess, ruta);
            continue;
        }
        auto file = std::make_unique<SafeFile>(ruta);
        // A report is thousands of short lines.
        file->setBuffered(true);
        file->setForNewName();
        if (!file->open(QIODevice::WriteOnly)) {
            const QString carpeta = localPath(m_carpeta);
            lanza(QFileInfo(carpeta).isDir() ? ErrPathAccess : ErrPathNotFound,
                  ruta + QStringLiteral(": ") + file->errorString());
        }
        m_file = std::move(file);
        m_numero = numero;
        m_rutaLocal = ruta;
        m_escrito = m_file->writtenFileName();
        m_archivo = nombre;
        break;
    }
    m_secuencia = conCeros(secuencia, 6);

    if (!db::run(
            m_db,
            QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, "
                           "tip_doc_d, Doc_id_d) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {codRep, m_secuencia, m_archivo, fecha.toString(Qt::ISODate), usuario, tipDoc, numDoc},
            &err)) {
        discard();
        lanzaDb(err);
    }
}

SpoolRegistration::~SpoolRegistration()
{
    if (!m_committed)
        discard();
}

QString SpoolRegistration::ruta() const
{
    return m_carpeta + QLatin1Char('\\') + m_archivo;
}

QIODevice &SpoolRegistration::file()
{
    return *m_file;
}

QString SpoolRegistration::escrito() const
{
    return m_escrito;
}

void SpoolRegistration::discard()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    if (m_transaction)
        m_transaction->rollback();
}

void SpoolRegistration::closeFile()
{
    if (m_terminado)
        return;
    if (!m_file->finish())
        lanza(ErrDeviceIo, m_rutaLocal + QStringLiteral(": ") + m_file->errorString());
    m_terminado = true;
}

void SpoolRegistration::commit()
{
    closeFile();
    // The report takes its name before its row commits, and never a name
    // that anything holds, nor one whose PDF's name anything holds: the
    // report folder may be shared by databases whose spools count on their
    // own, and a report of another may have taken this number since the
    // registration.  The row then names the next free number, the file
    // actually written.
    for (int intento = 0;; ++intento) {
        if (!safefile::nameTaken(RutaPdf(m_rutaLocal))) {
            if (m_file->commitNew(m_rutaLocal))
                break;
            if (!m_file->nameWasTaken())
                lanza(ErrDeviceIo, m_rutaLocal + QStringLiteral(": ") + m_file->errorString());
        }
        if (intento + 1 >= kMaxIntentos)
            lanza(ErrPathAccess, m_rutaLocal);
        const QString archivo = conCeros(m_numero + 1, 8) + QStringLiteral(".PRN");
        db::Error err;
        if (!db::run(m_db,
                     QStringLiteral(
                         "UPDATE SPOOL SET Archivo = ? WHERE CodRep = ? AND Secuencia = ?"),
                     {archivo, m_codRep, m_secuencia},
                     &err))
            lanzaDb(err);
        ++m_numero;
        m_archivo = archivo;
        m_rutaLocal = localPath(m_carpeta + QLatin1Char('\\') + archivo);
    }
    m_escrito = m_rutaLocal;
    if (!m_transaction->commit()) {
        m_file->withdraw();
        lanzaDb(m_transaction->error());
    }
    m_committed = true;
}

} // namespace report
