// Registration of report files in the spool: numbering per report code and
// over the whole table, the row written, and failures that leave nothing.
#include "platform/database.h"
#include "platform/paths.h"
#include "printing/Spool.h"
#include "tests/support/ReporteSpool.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <thread>

namespace {

class SpoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        database = env.open(QStringLiteral("spool-test"));
        ASSERT_TRUE(database.isOpen());
        rpt = env.env().sysPath + QStringLiteral("RPT");
    }

    void addRow(const QString &codRep, const QString &secuencia, const QString &archivo)
    {
        ASSERT_TRUE(db::run(
            database,
            QStringLiteral(
                "INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Usuario, tip_doc_d, Doc_id_d)"
                " VALUES (?, ?, ?, 'OTRO', 6, '20000000001')"),
            {codRep, secuencia, archivo}));
    }

    int rows()
    {
        return db::scalar(database, QStringLiteral("SELECT count(*) FROM SPOOL")).toInt();
    }
    // Hidden files too: a report being written is one until it takes its name.
    QStringList rptFiles()
    {
        return QDir(localPath(rpt)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    TestEnvironment env;
    QSqlDatabase database;
    QString rpt;
};

} // namespace

TEST_F(SpoolTest, FirstRegistrationOfAnEmptyTable)
{
    const QString nombre = prueba::RegistraSpool(database,
                                                 rpt,
                                                 QStringLiteral("RP0012"),
                                                 6,
                                                 QStringLiteral("10076543210"),
                                                 QStringLiteral("ADMIN"));
    EXPECT_EQ(nombre, QStringLiteral("00000001.PRN"));
    QSqlQuery q = db::query(database,
                            QStringLiteral(
                                "SELECT CodRep, Secuencia, Archivo, Fecha, Usuario, tip_doc_d,"
                                " Doc_id_d FROM SPOOL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("RP0012"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("000001"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("00000001.PRN"));
    const QDateTime fecha = QDateTime::fromString(q.value(3).toString(), Qt::ISODate);
    EXPECT_TRUE(fecha.isValid());
    EXPECT_LE(qAbs(fecha.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(q.value(5).toInt(), 6);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("10076543210"));
    EXPECT_FALSE(q.next());
    // The file is there, empty, for the report job.
    EXPECT_EQ(rptFiles(), QStringList{QStringLiteral("00000001.PRN")});
    EXPECT_EQ(QFileInfo(localPath(rpt + QStringLiteral("\\00000001.PRN"))).size(), 0);
}

TEST_F(SpoolTest, SequencePerCodeFileNumberOverTheTable)
{
    addRow(QStringLiteral("RP0013"), QStringLiteral("000007"), QStringLiteral("00000042.PRN"));
    addRow(QStringLiteral("RP0013"), QStringLiteral("000006"), QStringLiteral("00000009.PRN"));
    auto registra = [&](const char *codigo) {
        return prueba::RegistraSpool(database,
                                     rpt,
                                     QString::fromLatin1(codigo),
                                     6,
                                     QStringLiteral("1"),
                                     QStringLiteral("ADMIN"));
    };
    EXPECT_EQ(registra("RP0012"), QStringLiteral("00000043.PRN"));
    EXPECT_EQ(registra("RP0012"), QStringLiteral("00000044.PRN"));
    EXPECT_EQ(registra("RP0013"), QStringLiteral("00000045.PRN"));
    QSqlQuery q = db::query(database,
                            QStringLiteral(
                                "SELECT CodRep, Secuencia FROM SPOOL WHERE Archivo >= '00000043'"
                                " ORDER BY Archivo"));
    QStringList got;
    while (q.next())
        got << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    EXPECT_EQ(got.join(QLatin1Char(',')).toStdString(), "RP0012 000001,RP0012 000002,RP0013 000008");
}

TEST_F(SpoolTest, AFileAlreadyInTheFolderIsNeverReplaced)
{
    QFile stray(localPath(rpt + QStringLiteral("\\00000001.PRN")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("ajeno\r\n");
    stray.close();
    EXPECT_EQ(prueba::RegistraSpool(database,
                                    rpt,
                                    QStringLiteral("RP0012"),
                                    6,
                                    QStringLiteral("1"),
                                    QStringLiteral("A")),
              QStringLiteral("00000002.PRN"));
    ASSERT_TRUE(stray.open(QIODevice::ReadOnly));
    EXPECT_EQ(stray.readAll(), QByteArray("ajeno\r\n"));
}

TEST_F(SpoolTest, UncommittedRegistrationLeavesNothing)
{
    {
        report::SpoolRegistration registro(database,
                                           rpt,
                                           QStringLiteral("RP0013"),
                                           6,
                                           QStringLiteral("1"),
                                           QStringLiteral("A"));
        EXPECT_EQ(registro.archivo(), QStringLiteral("00000001.PRN"));
        registro.file().write("pNuevaHoja\r\n");
        registro.closeFile();
        EXPECT_EQ(rows(), 1);
        // Whole and on the disk, but not under its name before its row commits.
        EXPECT_FALSE(QFileInfo::exists(localPath(registro.ruta())));
        QFile escrito(registro.escrito());
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        EXPECT_EQ(escrito.readAll(), QByteArray("pNuevaHoja\r\n"));
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(rptFiles().isEmpty()) << rptFiles().join(' ').toStdString();
}

// A link planted at the report's name while it is written keeps its name and
// is never written through: the report takes the next free number, and its
// row names that one.
TEST_F(SpoolTest, ALinkAtTheReportsNameIsPassedOver)
{
    report::SpoolRegistration registro(database,
                                       rpt,
                                       QStringLiteral("RP0012"),
                                       6,
                                       QStringLiteral("1"),
                                       QStringLiteral("A"));
    registro.file().write("pNuevaHoja\r\n");
    const QString nombre = localPath(registro.ruta());
    const QString destino = localPath(rpt + QStringLiteral("\\ajeno"));
    ASSERT_TRUE(QFile::link(destino, nombre));
    registro.commit();
    EXPECT_EQ(registro.archivo(), QStringLiteral("00000002.PRN"));
    EXPECT_EQ(registro.escrito(), localPath(rpt + QStringLiteral("\\00000002.PRN")));
    EXPECT_TRUE(QFileInfo(nombre).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(destino));
    QFile f(registro.escrito());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("pNuevaHoja\r\n"));
    EXPECT_EQ(db::scalar(database, QStringLiteral("SELECT Archivo FROM SPOOL")).toString(),
              QStringLiteral("00000002.PRN"));
}

// A number is free only while its report's name and its PDF's name both are:
// a PDF kept when its report was deleted, or one put at the name while the
// report is written (the PDF of another database's report sharing the
// folder), makes the report take the next number, and the PDF stays as it
// was.
TEST_F(SpoolTest, ATakenPdfNamePassesTheNumberOver)
{
    const auto pdf = [this](int n) {
        return localPath(rpt + QStringLiteral("\\%1.pdf").arg(n, 8, 10, QLatin1Char('0')));
    };
    const auto planta = [](const QString &ruta) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write("%PDF ajeno") == 10;
    };
    ASSERT_TRUE(planta(pdf(1)));
    report::SpoolRegistration registro(database,
                                       rpt,
                                       QStringLiteral("RP0012"),
                                       6,
                                       QStringLiteral("1"),
                                       QStringLiteral("A"));
    EXPECT_EQ(registro.archivo(), QStringLiteral("00000002.PRN"));
    registro.file().write("pNuevaHoja\r\n");
    ASSERT_TRUE(planta(pdf(2)));
    registro.commit();
    EXPECT_EQ(registro.archivo(), QStringLiteral("00000003.PRN"));
    EXPECT_EQ(db::scalar(database, QStringLiteral("SELECT Archivo FROM SPOOL")).toString(),
              QStringLiteral("00000003.PRN"));
    EXPECT_EQ(rptFiles(),
              (QStringList{QStringLiteral("00000001.pdf"),
                           QStringLiteral("00000002.pdf"),
                           QStringLiteral("00000003.PRN")}));
    for (int n : {1, 2}) {
        QFile f(pdf(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("%PDF ajeno"));
    }
}

namespace {

// Registers a report whose contents name its database and running number.
void registraPropio(const QSqlDatabase &base, const QString &rpt, const QString &marca)
{
    report::SpoolRegistration registro(base,
                                       rpt,
                                       QStringLiteral("RP0012"),
                                       6,
                                       QStringLiteral("1"),
                                       QStringLiteral("A"));
    registro.file().write((marca + QLatin1Char('|') + registro.secuencia()).toLatin1() + "\r\n");
    registro.commit();
}

// Every row of a spool names a report of that spool's own (its mark and
// running number), and no report of the folder goes unnamed or twice.
void cadaFilaNombraElSuyo(const QList<std::pair<QSqlDatabase, QString>> &spools, const QString &rpt)
{
    QStringList nombrados;
    for (const auto &[base, marca] : spools) {
        QSqlQuery q = db::query(base, QStringLiteral("SELECT Archivo, Secuencia FROM SPOOL"));
        while (q.next()) {
            const QString archivo = q.value(0).toString();
            nombrados << archivo;
            QFile f(localPath(rpt + QLatin1Char('\\') + archivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << archivo.toStdString();
            EXPECT_EQ(f.readAll(),
                      (marca + QLatin1Char('|') + q.value(1).toString()).toLatin1() + "\r\n")
                << archivo.toStdString();
        }
    }
    QStringList enCarpeta = QDir(localPath(rpt)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    nombrados.sort();
    EXPECT_EQ(nombrados, enCarpeta);
}

} // namespace

// Two databases whose report folder is one: their spools count on their own,
// so both hand out the same numbers.  A report used to take its name by a
// rename over it, replacing the other database's report (23 of 80 rows named
// the other family's file).  Now a report never replaces one: whichever
// commits second takes the next free number, and every row names its own.
TEST_F(SpoolTest, TwoDatabasesSharingTheReportFolderNeverReplaceEachOthersReports)
{
    TestEnvironment otro;
    ASSERT_TRUE(otro.ok());
    QSqlDatabase otra = otro.open(QStringLiteral("spool-otra"));
    ASSERT_TRUE(otra.isOpen());
    using Registro = std::unique_ptr<report::SpoolRegistration>;
    auto nuevo = [&](const QSqlDatabase &base, const char *marca) {
        Registro r = std::make_unique<report::SpoolRegistration>(base,
                                                                 rpt,
                                                                 QStringLiteral("RP0012"),
                                                                 6,
                                                                 QStringLiteral("1"),
                                                                 QStringLiteral("A"));
        r->file().write(QByteArray(marca) + '|' + r->secuencia().toLatin1() + "\r\n");
        return r;
    };
    // Both registered, the first database's report commits first ...
    Registro a = nuevo(database, "A"), b = nuevo(otra, "B");
    EXPECT_EQ(a->archivo(), b->archivo());
    a->commit();
    b->commit();
    EXPECT_EQ(b->archivo(), QStringLiteral("00000002.PRN"));
    // ... then the second's; then one after the other, where the second
    // registration already passes over the first's report.
    a = nuevo(database, "A");
    b = nuevo(otra, "B");
    b->commit();
    a->commit();
    a = nuevo(database, "A");
    a->commit();
    b = nuevo(otra, "B");
    b->commit();
    a.reset();
    b.reset();
    cadaFilaNombraElSuyo({{database, "A"}, {otra, "B"}}, rpt);
    EXPECT_EQ(rptFiles().size(), 6);
}

// The same with both databases registering at once, each from its own thread.
TEST_F(SpoolTest, TwoDatabasesRegisteringAtOnceIntoOneReportFolder)
{
    TestEnvironment otro;
    ASSERT_TRUE(otro.ok());
    constexpr int kPorBase = 40;
    auto trabajo =
        [this](const vuk::Environment &e, QString conexion, QString marca, QStringList *errores) {
            {
                QSqlDatabase base = vuk::openDatabase(e, conexion);
                for (int i = 0; i < kPorBase; ++i) {
                    try {
                        registraPropio(base, rpt, marca);
                    } catch (const report::Error &err) {
                        *errores << err.text;
                    }
                }
            }
            db::close(conexion);
        };
    QStringList erroresA, erroresB;
    std::thread hiloA(trabajo, env.env(), QStringLiteral("hilo-a"), QStringLiteral("A"), &erroresA);
    std::thread hiloB(trabajo, otro.env(), QStringLiteral("hilo-b"), QStringLiteral("B"), &erroresB);
    hiloA.join();
    hiloB.join();
    EXPECT_TRUE(erroresA.isEmpty()) << erroresA.join('\n').toStdString();
    EXPECT_TRUE(erroresB.isEmpty()) << erroresB.join('\n').toStdString();
    QSqlDatabase otra = otro.open(QStringLiteral("spool-otra"));
    EXPECT_EQ(rows(), kPorBase);
    cadaFilaNombraElSuyo({{database, "A"}, {otra, "B"}}, rpt);
    EXPECT_EQ(rptFiles().size(), 2 * kPorBase);
}

TEST_F(SpoolTest, FailuresAddNoRowAndNoFile)
{
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        int number;
    };
    QSqlDatabase other;
    std::unique_ptr<db::Transaction> lock;
    const Case cases[] = {
        {"report folder missing",
         [&] { QDir(localPath(rpt)).removeRecursively(); },
         report::ErrPathNotFound},
        {"database locked by another program",
         [&] {
             other = env.open(QStringLiteral("spool-lock"));
             lock = std::make_unique<db::Transaction>(other);
             ASSERT_TRUE(lock->isActive());
         },
         db::ErrLockedByUser},
        {"stored file name not a number",
         [&] {
             addRow(QStringLiteral("RP0013"),
                    QStringLiteral("000001"),
                    QStringLiteral("ABCDEFGH.PRN"));
         },
         report::ErrTypeMismatch},
        {"no spool table",
         [&] { ASSERT_TRUE(db::run(database, QStringLiteral("DROP TABLE SPOOL"))); },
         db::ErrNoSuchTable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const int before = db::tableExists(database, QStringLiteral("SPOOL")) ? rows() : 0;
        try {
            prueba::RegistraSpool(database,
                                  rpt,
                                  QStringLiteral("RP0012"),
                                  6,
                                  QStringLiteral("1"),
                                  QStringLiteral("A"));
            ADD_FAILURE() << "registered";
        } catch (const report::Error &e) {
            EXPECT_EQ(e.number, c.number) << e.text.toStdString();
        }
        lock.reset();
        if (db::tableExists(database, QStringLiteral("SPOOL")))
            EXPECT_EQ(rows(), before);
        EXPECT_TRUE(rptFiles().isEmpty());
        QDir().mkpath(localPath(rpt));
    }
}
