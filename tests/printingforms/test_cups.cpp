// A report printed for real: on a CUPS queue (the cups-pdf printer, whose job
// must complete with one page per sheet of the report) and into the program's
// own PDF, whose text must be the text the preview draws.
#include "printing/Interprete.h"
#include "printing/forms/ImpresoraQt.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/RecordingPresenter.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace report;

namespace {

struct Salida
{
    int codigo = -1;
    QString texto;
};

Salida ejecuta(const QString &programa, const QStringList &argumentos, int ms = 20000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAll())};
}

bool planificadorActivo()
{
    return ejecuta(QStringLiteral("lpstat"), {QStringLiteral("-r")})
        .texto.contains(QStringLiteral("is running"));
}

// A report of three pages with accented text, boxes and a vertical text.
QString escribeReporte(const QString &carpeta)
{
    const QString ruta = carpeta + QStringLiteral("/00000007.PRN");
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QStringList l{QStringLiteral("<!font!>Courier New<!/font!>"),
                  QStringLiteral("<!nHojas!>3<!/nHojas!>"),
                  QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
                  QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>")};
    for (int p = 0; p < 3; ++p) {
        if (p)
            l << QStringLiteral("pNuevaHoja") << QStringLiteral("<!Orientacion!>V<!/Orientacion!>");
        l << QStringLiteral("pPos|300|350|ORVAL|True|16|%1|").arg(p)
          << QStringLiteral("pPos|3050|400|DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA|True|9|%1|")
                 .arg(p)
          << QStringLiteral("pPos|9000|400|Pag. %1|False|8|%2|").arg(p + 1).arg(p)
          << QStringLiteral("pCuadro|150|300|1700|1640|%1|").arg(p)
          << QStringLiteral("pPos|9275|2880|          1,234|False|8|%1|").arg(p)
          << QStringLiteral("pPos|1750|1450|Apellidos y nombres: NÚÑEZ ROSA|False|8|%1|").arg(p);
    }
    l << QStringLiteral("pPosVerti|500|4000|ABC|False|8|2|");
    for (const QString &linea : l)
        f.write(encodeAnsi(linea) + "\r\n");
    return ruta;
}

QStringList textosDePrevia(const QString &ruta)
{
    VistaPrevia vista;
    EXPECT_TRUE(LeePrevia(ruta, RangoHojas{1, 3}, &vista).ok());
    QStringList out;
    for (const Superficie &s : vista.superficies)
        for (const Trazo &t : s.trazos)
            if (t.tipo == Trazo::Tipo::Texto)
                out << t.texto;
    return out;
}

int paginasPdf(const QString &pdf)
{
    const Salida s = ejecuta(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(s.texto);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(ImpresionPdf, OwnPdfHoldsTheTextsThePreviewDraws)
{
    QTemporaryDir dir;
    const QString ruta = escribeReporte(dir.path());
    ASSERT_FALSE(ruta.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("00000007.pdf"));
    auto impresora = ImpresoraQt::Pdf(pdf);
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *impresora).ok());
    EXPECT_EQ(paginasPdf(pdf), 3);

    const Salida s = ejecuta(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_EQ(s.codigo, 0) << qPrintable(s.texto);
    // Every text the preview draws is in the PDF, accents included, as many
    // times as it is drawn.
    QString pdfTexto = s.texto;
    for (const QString &t : textosDePrevia(ruta)) {
        const QString buscado = t.trimmed();
        const qsizetype i = pdfTexto.indexOf(buscado);
        ASSERT_GE(i, 0) << qPrintable(buscado);
        pdfTexto.remove(i, buscado.size());
    }
    // The printer's PDF is the one CreaImpresora makes when no queue is set up.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        auto porDefecto = CreaImpresora(ruta);
        EXPECT_EQ(static_cast<ImpresoraQt *>(porDefecto.get())->destino(), pdf);
    }
}

// The PDF takes a name whole or not at all, and only a name that nothing
// holds.  Seen before: a link planted at the name had its target overwritten
// with the PDF (a dangling one made a file outside the report folder), and
// later the link itself was replaced; a full disk left a PDF of a few
// kilobytes without its end while the print reported success.
TEST(ImpresionPdf, APdfTakesTheNextFreeNameAndNeverALinksNorFollowsIt)
{
    QTemporaryDir dir;
    const QString ruta = escribeReporte(dir.path());
    ASSERT_FALSE(ruta.isEmpty());
    const auto nombre = [&](const char *n) { return dir.filePath(QLatin1String(n)); };
    const QString ajeno = nombre("ajeno.txt");
    const QString fuera = nombre("fuera.pdf");
    ASSERT_TRUE(escribe(ajeno, "no se toca"));
    ASSERT_TRUE(QFile::link(ajeno, nombre("00000007.pdf")));
    ASSERT_TRUE(QFile::link(fuera, nombre("00000007-2.pdf")));
    auto impresora = ImpresoraQt::Pdf(nombre("00000007.pdf"));
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *impresora).ok());
    EXPECT_EQ(impresora->archivoEscrito(), nombre("00000007-3.pdf"));
    EXPECT_TRUE(lee(nombre("00000007-3.pdf")).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(paginasPdf(nombre("00000007-3.pdf")), 3);
    for (const char *enlace : {"00000007.pdf", "00000007-2.pdf"})
        EXPECT_TRUE(QFileInfo(nombre(enlace)).isSymLink()) << enlace;
    EXPECT_EQ(lee(ajeno), QByteArray("no se toca"));
    EXPECT_FALSE(QFileInfo::exists(fuera));

    // Every name it may take is held: the print fails and says so, and
    // leaves nothing.
    for (int n = 3; n <= 999; ++n)
        ASSERT_TRUE(escribe(dir.filePath(QStringLiteral("00000007-%1.pdf").arg(n)), "ocupado"));
    const QStringList antes = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    auto llena = ImpresoraQt::Pdf(nombre("00000007.pdf"));
    const Lectura l = LeeImpresion(ruta, std::nullopt, *llena);
    EXPECT_EQ(l.estado, Lectura::Estado::FalloImpresora);
    EXPECT_EQ(l.detalle,
              QStringLiteral("no se pudo escribir el archivo: otros archivos ocupan todos los "
                             "nombres que puede tomar, de ")
                  + nombre("00000007.pdf") + QStringLiteral(" a ") + nombre("00000007-999.pdf"));
    EXPECT_TRUE(llena->archivoEscrito().isEmpty());
    EXPECT_EQ(lee(nombre("00000007-3.pdf")), QByteArray("ocupado"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), antes);
}

// What stands at the first name counts for nothing: a folder there once
// failed the print ("es una carpeta") instead of passing to the next name,
// and a user's file there gave the new PDF its permissions (none at all, or
// every one).
TEST(ImpresionPdf, WhatStandsAtTheFirstNameNeitherStopsThePdfNorGivesItItsPermissions)
{
    QTemporaryDir dir;
    const QString ruta = escribeReporte(dir.path());
    ASSERT_FALSE(ruta.isEmpty());
    const auto nombre = [&](const char *n) { return dir.filePath(QLatin1String(n)); };
    // A PDF's permissions where nothing stood.
    auto libre = ImpresoraQt::Pdf(nombre("libre.pdf"));
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *libre).ok());
    const QFile::Permissions normales = QFile::permissions(libre->archivoEscrito());
    struct Caso
    {
        const char *nombre;
        std::function<bool(const QString &)> pon;
    };
    const QList<Caso> casos{
        {"a folder", [](const QString &r) { return QDir().mkdir(r); }},
        {"a file without permissions",
         [](const QString &r) {
             return escribe(r, "ajeno") && QFile::setPermissions(r, QFile::Permissions());
         }},
        {"a file open to all",
         [](const QString &r) {
             return escribe(r, "ajeno") && QFile::setPermissions(r, QFile::Permissions(0x7777));
         }},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString primero = dir.filePath(QStringLiteral("%1.pdf").arg(++n, 8, 10, QChar('0')));
        ASSERT_TRUE(c.pon(primero));
        auto impresora = ImpresoraQt::Pdf(primero);
        ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *impresora).ok());
        const QString escrito = impresora->archivoEscrito();
        EXPECT_EQ(escrito, dir.filePath(QStringLiteral("%1-2.pdf").arg(n, 8, 10, QChar('0'))));
        EXPECT_EQ(QFile::permissions(escrito), normales);
        EXPECT_TRUE(lee(escrito).trimmed().endsWith("%%EOF"));
    }
}

TEST(ImpresionPdf, APdfThatCannotBeWrittenIsNotLeftAndTheMessageSaysWhy)
{
    QTemporaryDir dir;
    const QString ruta = escribeReporte(dir.path());
    ASSERT_FALSE(ruta.isEmpty());
    RecordingPresenter mensajes;
    const auto compruebaFallo = [&](const QString &pdf, const QByteArray &antes) {
        auto impresora = ImpresoraQt::Pdf(pdf);
        const Lectura l = LeeImpresion(ruta, std::nullopt, *impresora);
        EXPECT_EQ(l.estado, Lectura::Estado::FalloImpresora);
        EXPECT_TRUE(l.detalle.contains(QStringLiteral("no queda espacio en el disco")))
            << qPrintable(l.detalle);
        impresora.reset();
        // No part of the new PDF: the name holds what it held.
        EXPECT_EQ(lee(pdf), antes);
        mensajes.clear();
        MuestraFalloLectura(l);
        ASSERT_EQ(mensajes.boxes.size(), 1);
        EXPECT_EQ(mensajes.last().title, QStringLiteral("Error al Imprimir"));
        EXPECT_TRUE(mensajes.last().text.contains(QStringLiteral("no queda espacio en el disco")));
    };
    {
        // A device that takes no byte, on any machine.
        DispositivoLleno lleno;
        compruebaFallo(dir.filePath(QStringLiteral("00000007.pdf")), QByteArray("<no file>"));
    }
    // A real file system with no room left, when one can be mounted here;
    // an earlier PDF of that name stays as it was.
    DiscoLleno disco(256);
    if (!disco.montado())
        GTEST_SKIP() << "mount not permitted here";
    const QString enDisco = disco.ruta() + QStringLiteral("/00000007.pdf");
    ASSERT_TRUE(escribe(enDisco, "%PDF anterior"));
    disco.llena();
    compruebaFallo(enDisco, QByteArray("%PDF anterior"));
    QStringList quedan
        = QDir(disco.ruta()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    quedan.removeAll(QStringLiteral(".relleno"));
    EXPECT_EQ(quedan, QStringList{QStringLiteral("00000007.pdf")});
    // With room again the same print gives the whole PDF, beside the earlier
    // one.
    disco.vacia();
    auto impresora = ImpresoraQt::Pdf(enDisco);
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *impresora).ok());
    const QString nuevo = disco.ruta() + QStringLiteral("/00000007-2.pdf");
    EXPECT_EQ(impresora->archivoEscrito(), nuevo);
    EXPECT_EQ(lee(enDisco), QByteArray("%PDF anterior"));
    EXPECT_TRUE(lee(nuevo).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(paginasPdf(nuevo), 3);
}

TEST(ImpresionCups, ReportPrintsOnACupsQueue)
{
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                       {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
            .isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")})
               .isEmpty())
        GTEST_SKIP() << "CUPS is not installed (scripts/install-deps.sh installs it)";

    // The scheduler: the machine's own, or one started here (as root, in the
    // foreground, without a service manager) and stopped at the end.
    QProcess cupsd;
    const bool propio = !planificadorActivo();
    if (propio) {
        if (geteuid() != 0)
            GTEST_SKIP() << "no CUPS scheduler is running and only root can start one";
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f")});
        if (!cupsd.waitForStarted(5000))
            GTEST_SKIP() << "cupsd cannot start: " << qPrintable(cupsd.errorString());
        QElapsedTimer reloj;
        reloj.start();
        while (!planificadorActivo() && reloj.elapsed() < 15000
               && cupsd.state() == QProcess::Running)
            QTest::qWait(200);
        if (!planificadorActivo()) {
            const QString salida = QString::fromLocal8Bit(cupsd.readAll());
            cupsd.kill();
            cupsd.waitForFinished();
            GTEST_SKIP() << "cupsd does not run here: " << qPrintable(salida);
        }
    }
    const auto detiene = qScopeGuard([&] {
        if (propio) {
            cupsd.terminate();
            if (!cupsd.waitForFinished(10000)) {
                cupsd.kill();
                cupsd.waitForFinished();
            }
        }
    });

    const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    ASSERT_TRUE(QFile::exists(ppd)) << "printer-driver-cups-pdf is not installed";
    const bool colaNueva = !ejecuta(QStringLiteral("lpstat"),
                                    {QStringLiteral("-p"), QStringLiteral("PDF")})
                                .texto.contains(QStringLiteral("PDF"));
    const Salida alta = ejecuta(QStringLiteral("lpadmin"),
                                {QStringLiteral("-p"),
                                 QStringLiteral("PDF"),
                                 QStringLiteral("-E"),
                                 QStringLiteral("-v"),
                                 QStringLiteral("cups-pdf:/"),
                                 QStringLiteral("-P"),
                                 ppd});
    ASSERT_EQ(alta.codigo, 0) << qPrintable(alta.texto);
    const auto quitaCola = qScopeGuard([&] {
        if (colaNueva)
            ejecuta(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("PDF")});
    });

    bool listada = false;
    for (const QPrinterInfo &i : QPrinterInfo::availablePrinters())
        listada = listada || i.printerName() == QLatin1String("PDF");
    ASSERT_TRUE(listada);

    QTemporaryDir dir;
    const QString ruta = escribeReporte(dir.path());
    const QString salidaPdf = QDir::homePath() + QStringLiteral("/PDF");
    QDir().mkpath(salidaPdf);
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);

    auto impresora = ImpresoraQt::Cola(QStringLiteral("PDF"));
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, *impresora).ok());
    impresora.reset(); // the job is handed over

    // The job completes and its PDF lands under $HOME/PDF.
    QString pdf;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 60000) {
        const bool pendiente = !ejecuta(QStringLiteral("lpstat"),
                                        {QStringLiteral("-o"), QStringLiteral("PDF")})
                                    .texto.trimmed()
                                    .isEmpty();
        QDirIterator it(salidaPdf, {QStringLiteral("*.pdf")}, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.lastModified() >= antes && f.size() > 0)
                pdf = f.filePath();
        }
        if (!pendiente && !pdf.isEmpty())
            break;
        QTest::qWait(250);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue under " << qPrintable(salidaPdf);
    const QString completados = ejecuta(QStringLiteral("lpstat"),
                                        {QStringLiteral("-W"),
                                         QStringLiteral("completed"),
                                         QStringLiteral("-o"),
                                         QStringLiteral("PDF")})
                                    .texto;
    EXPECT_TRUE(completados.contains(QStringLiteral("PDF-"))) << qPrintable(completados);
    EXPECT_EQ(paginasPdf(pdf), 3);
    QFile::remove(pdf);
}
