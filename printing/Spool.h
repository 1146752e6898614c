#pragma once
// Registration of report files in the family's report spool (table SPOOL).
// Each registration takes the next running number of its report code and the
// next file number over the whole table, creates the report file and appends
// the row, all inside one write transaction, so that two programs registering
// at the same moment never share a file number.

#include "platform/database.h"
#include "platform/safefile.h"
#include "printing/ReportFile.h"

#include <QDateTime>
#include <QIODevice>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace report {

// Report codes of the spool.
inline const QString kReporteDeclaracion = QStringLiteral("RP0012");
inline const QString kReporteResumen = QStringLiteral("RP0013");

// The PDF of a report file (a local path): beside it, of its name with the
// extension ".pdf" ("00000043.PRN" gives "00000043.pdf").  A report number is
// free only while both of its names are.
QString RutaPdf(const QString &rutaReporte);

// A registration whose transaction stays open while the report is written.
// The constructor begins the transaction (BEGIN IMMEDIATE), reads both maxima,
// takes the next file number whose two names (the report and its PDF) are
// free in the report folder (passing over a number whose name or PDF's name
// anything already holds), opens the new report through the
// safe-write routine (a fresh file beside the name) and appends the row; it
// throws report::Error on any failure, leaving nothing behind.  The report
// takes its name only once it is whole and on the disk, and never replaces
// anything: when its name or its PDF's was taken meanwhile (the report folder
// of another database, whose spool counts on its own), it takes the next free
// number and
// its row is changed to name it; only then does the row commit.  A
// registration that stops before (destroyed without commit(), a failed
// commit, the program killed) leaves no row and nothing under the report's
// name, except that a kill between the report taking its name and the row's
// commit leaves the whole report without its row (a later registration
// passes over its number); a killed program may leave its hidden fresh file
// beside the name, which the next start removes.
class SpoolRegistration
{
public:
    SpoolRegistration(const QSqlDatabase &database,
                      const QString &carpetaRpt,
                      const QString &codRep,
                      int tipDoc,
                      const QString &numDoc,
                      const QString &usuario,
                      const QDateTime &fecha = QDateTime::currentDateTime());
    ~SpoolRegistration();
    SpoolRegistration(const SpoolRegistration &) = delete;
    SpoolRegistration &operator=(const SpoolRegistration &) = delete;

    // "00000043.PRN"; after commit(), the name the report took.
    const QString &archivo() const { return m_archivo; }
    // The report folder, a backslash and the file name (a system path).
    QString ruta() const;
    const QString &secuencia() const { return m_secuencia; }
    // The report file, open for writing and empty.
    QIODevice &file();
    // Where the written report stands now (a local path): the fresh file
    // beside its name until commit(), its name afterwards.
    QString escrito() const;

    // Puts the written report on the disk, still beside its name; throws
    // report::Error when it cannot.
    void closeFile();
    // Closes the file, gives the report its name (the next free one when
    // its own was taken, the row changed to match) and commits the row;
    // throws report::Error when any of them fails (the row rolled back and
    // the report dropped, or taken away again from its name).
    void commit();

private:
    void discard();

    QSqlDatabase m_db;
    std::unique_ptr<db::Transaction> m_transaction;
    std::unique_ptr<SafeFile> m_file;
    QString m_rutaLocal;      // the report's name as a local path
    QString m_escrito;        // where the written report stands
    bool m_terminado = false; // the report is whole and on the disk
    QString m_carpeta;
    QString m_codRep;
    qint64 m_numero = 0; // the file number of m_archivo
    QString m_archivo;
    QString m_secuencia;
    bool m_committed = false;
};

} // namespace report
