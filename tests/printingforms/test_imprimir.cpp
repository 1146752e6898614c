// The print selection in both modes and the page range: what each user is
// listed, the options and annex check boxes, the messages, one spool row per
// command, and the range checks before a preview.
#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/Formularios.h"
#include "core/forms/MDIFrm.h"
#include "platform/database.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/paths.h"
#include "platform/safefile.h"
#include "printing/CasillasImpresas.h"
#include "printing/Interprete.h"
#include "printing/ReporteDeclaracion.h"
#include "printing/Spool.h"
#include "printing/forms/ImpresoraQt.h"
#include "printing/forms/RegistroModuloImpresion.h"
#include "printing/forms/frmImprimir.h"
#include "printing/forms/frmImpxPag.h"
#include "printing/forms/frmPreview.h"
#include "tests/printingforms/ImpresionDePrueba.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ReporteFilas.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace report;

namespace {

// Acts on the modal window of that name as soon as it opens (within 5 s),
// while `vigencia` lives.  A watch whose window never opens ends with the
// case that set it: left running, it acted on the next case's window.
void cuandoAbra(const QString &nombre, std::function<void(QWidget *)> accion, QObject *vigencia)
{
    auto *timer = new QTimer(vigencia);
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *w = QApplication::activeModalWidget();
        const bool abierta = w && w->objectName() == nombre;
        if (abierta || reloj->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            if (abierta)
                accion(w);
        }
    });
    timer->start(10);
}

class Imprimir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << qPrintable(env.error());
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        const auto contribuyentes = vuk::sampleTaxpayers();
        rucA = contribuyentes.at(0).ruc; // of ADMIN
        rucB = contribuyentes.at(3).ruc; // of USUARIO1
        QString error;
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucA, {}, &error)) << qPrintable(error);
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucB, {0, 9}, &error)) << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, rucA, &error), QStringLiteral("001"))
            << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, rucB, &error), QStringLiteral("001"))
            << qPrintable(error);
        ASSERT_TRUE(db::run(gdbDatos,
                            QStringLiteral("UPDATE HCAB SET NORDEN = '1234' WHERE DOC_ID_D = ?"),
                            {rucA}));
        gsUsuario = QStringLiteral("ADMIN");
        gsPeriodo = QStringLiteral("2005");
        gsFormulario = QStringLiteral("0762");
        gbEnviadas = false;
        env.messages.clear();
        FijaFabricaImpresora([this](const QString &) {
            auto p = std::make_unique<Grabadora>();
            p->destino = &impresas;
            return p;
        });
    }
    void TearDown() override { FijaFabricaImpresora({}); }

    static QStringList rucs(const frmImprimir &f)
    {
        QStringList out;
        for (int i = 0; i < f.datos()->rowCount(); ++i)
            out << f.datos()->Texto(i, 0);
        return out;
    }
    int filasSpool()
    {
        return db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM SPOOL")).toInt();
    }

    TestEnvironment env;
    QString rucA, rucB;
    QList<ImpresoraDePrueba> impresas;
};

} // namespace

TEST_F(Imprimir, SavedModeListsEveryEstadoOfTheUsersTaxpayers)
{
    {
        frmImprimir f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Imprimir "));
        EXPECT_EQ(f.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(),
                  QStringLiteral("Declaraciones registradas"));
        EXPECT_EQ(rucs(f), (QStringList{rucA, rucB}).mid(0, 2)) << qPrintable(rucs(f).join(' '));
        for (int c : {2, 5, 6, 7, 8, 9})
            EXPECT_TRUE(f.grid()->isColumnHidden(c)) << c;
        for (int c : {0, 1, 3, 4, 10, 11})
            EXPECT_FALSE(f.grid()->isColumnHidden(c)) << c;
        EXPECT_EQ(f.datos()->Texto(0, 3), QStringLiteral("2005"));
        EXPECT_EQ(f.datos()->Texto(0, 10), QStringLiteral("NO"));
    }
    gsUsuario = QStringLiteral("USUARIO1");
    frmImprimir propio;
    EXPECT_EQ(rucs(propio), QStringList{rucB});

    // A user without taxpayers: the list is disabled and the commands do nothing.
    gsUsuario = QStringLiteral("SINCLAVE");
    frmImprimir vacio;
    EXPECT_FALSE(vacio.grid()->isEnabled());
    vacio.CmdImprimir_Click(1);
    vacio.CmdImprimir_Click(0);
    EXPECT_EQ(filasSpool(), 0);
    EXPECT_TRUE(impresas.isEmpty());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Imprimir, SentModeListsOnlySentReturnsAndPrintsTheirNumbers)
{
    ASSERT_TRUE(
        db::run(gdbDatos, QStringLiteral("UPDATE HCAB SET estado = 0 WHERE DOC_ID_D = ?"), {rucB}));
    gbEnviadas = true;
    frmImprimir f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Imprimir Formularios enviados"));
    EXPECT_EQ(f.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(),
              QStringLiteral("Declaraciones Enviadas"));
    EXPECT_EQ(rucs(f), QStringList{rucA});
    for (int c : {5, 6, 7, 8})
        EXPECT_FALSE(f.grid()->isColumnHidden(c)) << c;
    EXPECT_TRUE(f.grid()->isColumnHidden(9));

    f.CmdImprimir_Click(1);
    EXPECT_EQ(gsCorrel, QStringLiteral("001"));
    EXPECT_EQ(gsNOrden, QStringLiteral("1234"));
    // A direct print takes every page.
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.at(0).hojasIniciadas(), 3);
    EXPECT_TRUE(impresas.at(0).terminado);
    EXPECT_TRUE(impresas.at(0).textosDe(2).contains(QStringLiteral("NRO. ORDEN: ")));
    EXPECT_TRUE(impresas.at(0).textosDe(2).contains(QStringLiteral("    1234")));
    // One spool row per print command.
    f.CmdImprimir_Click(1);
    EXPECT_EQ(filasSpool(), 2);
    EXPECT_EQ(impresas.size(), 2);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Imprimir, OptionsAndAnnexCheckBoxes)
{
    frmImprimir f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.OptImp(5)->isChecked());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(f.chkanexos762(i)->isEnabled() || f.chkanexos762(i)->isChecked()) << i;

    QTest::mouseClick(f.OptImp(4), Qt::LeftButton, {}, QPoint(6, f.OptImp(4)->height() / 2));
    EXPECT_TRUE(f.chkanexos762(8)->isEnabled());
    // "Anexo" without an annex: the message, and nothing written.
    f.CmdImprimir_Click(1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text, QStringLiteral("Debe seleccionar algún anexo"));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Error"));
    EXPECT_EQ(filasSpool(), 0);

    f.chkanexos762(7)->setChecked(true);
    QTest::mouseClick(f.OptImp(3), Qt::LeftButton, {}, QPoint(6, f.OptImp(3)->height() / 2));
    EXPECT_TRUE(f.chkanexos762(7)->isChecked());
    f.CmdImprimir_Click(1);
    ASSERT_EQ(impresas.size(), 1);
    // The three form pages, then the trusts listing.
    EXPECT_EQ(impresas.at(0).hojasIniciadas(), 4);

    QTest::mouseClick(f.OptImp(5), Qt::LeftButton, {}, QPoint(6, f.OptImp(5)->height() / 2));
    EXPECT_FALSE(f.chkanexos762(7)->isChecked());
    EXPECT_FALSE(f.chkanexos762(7)->isEnabled());
}

// The close button leaves the window as Salir does; Escape does not.
TEST_F(Imprimir, TheCloseButtonLeavesAsSalirDoes)
{
    frmImprimir f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    f.windowHandle()->close();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Imprimir, PreviewOfARangeAndBackToTheSameRow)
{
    frmImprimir f;
    f.FijaFilaActual(1);
    int superficies = -1;
    std::optional<RangoHojas> rangoVisto;
    QString titulo, total;
    cuandoAbra(
        QStringLiteral("frmImpxPag"),
        [&](QWidget *w) {
            auto *rango = static_cast<frmImpxPag *>(w);
            titulo = rango->windowTitle();
            total = rango->txtTotPaginas()->text();
            rango->txtPagDesde()->setText(QStringLiteral("2"));
            rango->txtPagHasta()->setText(QStringLiteral("9"));
            cuandoAbra(
                QStringLiteral("frmPreview"),
                [&](QWidget *p) {
                    auto *previa = static_cast<frmPreview *>(p);
                    superficies = previa->iTotHojas();
                    rangoVisto = previa->rango();
                    previa->tlbPrevia_ButtonClick(3);
                    EXPECT_EQ(previa->iNroHoja(), 1);
                    previa->tlbPrevia_ButtonClick(3); // no page after the last
                    EXPECT_EQ(previa->iNroHoja(), 1);
                    previa->tlbPrevia_ButtonClick(5);
                },
                rango);
            rango->cmdAccion_Click(0);
            rango->cmdAccion_Click(1);
        },
        &f);
    f.CmdImprimir_Click(0);
    EXPECT_EQ(titulo, QStringLiteral("Impresión de 3 páginas"));
    EXPECT_EQ(total, QStringLiteral("3"));
    EXPECT_EQ(superficies, 2); // pages 2 and 3
    EXPECT_EQ(rangoVisto, (RangoHojas{2, 3}));
    EXPECT_EQ(f.FilaActual(), 1);
    EXPECT_EQ(filasSpool(), 1);
    EXPECT_TRUE(impresas.isEmpty());
}

// The list is read again each time its window is active again (back from the
// PDF in another window): the return the user chose stays current wherever the
// new reading puts it, and so do the status bar and what the commands print;
// when it is gone, the row now at its place.  The list once went back to its
// first row, and the next command printed that other taxpayer's report.
TEST_F(Imprimir, ActiveAgainTheListKeepsTheChosenReturn)
{
    const auto contribuyentes = vuk::sampleTaxpayers();
    const QString rucC = contribuyentes.at(2).ruc; // sorts between A and B
    const QString rucD = contribuyentes.at(4).ruc; // sorts after B
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucD, {}, &error)) << qPrintable(error);
    ASSERT_TRUE(vuk::sendReturn(gdbDatos, rucA, &error) == QStringLiteral("002"))
        << qPrintable(error);
    MDIFrm principal;
    BarradeEstadoVUK *barra = principal.barraEstado();
    QWidget visor; // where the user looks at the PDF
    visor.show();
    const auto vuelve = [&](frmImprimir &f) {
        QApplication::setActiveWindow(&visor);
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(QApplication::activeWindow(), &f);
    };
    // What a print of the current row acts on: the RUC its spool row names.
    const auto imprime = [&](frmImprimir &f) {
        f.CmdImprimir_Click(1);
        return db::scalar(gdbDatos,
                          QStringLiteral("SELECT Doc_id_d FROM SPOOL ORDER BY rowid DESC LIMIT 1"))
            .toString();
    };
    const auto nombreDe = [&](const QString &ruc) {
        for (const auto &c : contribuyentes)
            if (c.ruc == ruc)
                return c.nombre;
        return QString();
    };
    const auto enLaFila = [&](frmImprimir &f, const QString &ruc) {
        const int fila = f.FilaActual();
        ASSERT_GE(fila, 0);
        EXPECT_EQ(f.datos()->Texto(fila, 0), ruc);
        EXPECT_EQ(barra->numdoc(), ruc);
        EXPECT_EQ(barra->razonsocial(), nombreDe(ruc));
        EXPECT_EQ(gsRuc, ruc);
        EXPECT_EQ(imprime(f), ruc);
    };

    {
        SCOPED_TRACE("saved");
        frmImprimir f;
        f.show();
        ASSERT_EQ(rucs(f), (QStringList{rucA, rucB, rucD}));
        f.FijaFilaActual(1);
        // A return saved meanwhile comes before the chosen one.
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucC, {}, &error)) << qPrintable(error);
        vuelve(f);
        ASSERT_EQ(rucs(f), (QStringList{rucA, rucC, rucB, rucD}));
        enLaFila(f, rucB);

        // The chosen return deleted meanwhile: the row now at its place.
        ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM CAB WHERE DOC_ID_D = ?"), {rucB}));
        vuelve(f);
        ASSERT_EQ(rucs(f), (QStringList{rucA, rucC, rucD}));
        enLaFila(f, rucD);
        f.CmdImprimir_Click(2);
    }
    {
        // Two sendings of A: the chosen one is told from the other by its
        // correlative.
        SCOPED_TRACE("sent");
        gbEnviadas = true;
        frmImprimir f;
        f.show();
        ASSERT_EQ(rucs(f), (QStringList{rucA, rucA, rucB}));
        f.FijaFilaActual(1);
        const QString correl = f.datos()->Texto(1, 8);
        vuelve(f);
        EXPECT_EQ(f.FilaActual(), 1);
        enLaFila(f, rucA);
        EXPECT_EQ(gsCorrel, correl);
        f.CmdImprimir_Click(2);
    }
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Imprimir, FailedJobOpensNothing)
{
    QList<FilaReporte> filas = TablaReporte();
    prueba::ReemplazaEscritor(filas, HojaDeuda, [](TrabajoReporte &, const FilaReporte &) {
        throw Error{61, "Disco lleno"};
    });
    frmImprimir f(nullptr, filas);
    bool abierta = false;
    cuandoAbra(
        QStringLiteral("frmImpxPag"),
        [&](QWidget *w) {
            abierta = true;
            static_cast<frmImpxPag *>(w)->cmdAccion_Click(1);
        },
        &f);
    f.CmdImprimir_Click(0);
    f.CmdImprimir_Click(1);
    QTest::qWait(100);
    EXPECT_FALSE(abierta);
    EXPECT_TRUE(impresas.isEmpty());
    EXPECT_EQ(filasSpool(), 0);
    EXPECT_TRUE(QDir(localPath(gsRutaRpt)).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_EQ(env.messages.last().text, QStringLiteral("Error Técnico : ( 61) Disco lleno"));
}

// Every column of the print list can be reached, the sent returns' (whose
// last columns once ran past the window) and the saved ones': it shows
// within the window, or the grid's scroll bar brings it into view.
TEST_F(Imprimir, EveryColumnOfTheListCanBeReached)
{
    for (const auto &[enviadas, columnas] : {std::pair{true, 10}, std::pair{false, 6}}) {
        SCOPED_TRACE(enviadas ? "sent" : "saved");
        gbEnviadas = enviadas;
        frmImprimir f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTableView *g = f.grid();
        QHeaderView *cabecera = g->horizontalHeader();
        QScrollBar *barra = g->horizontalScrollBar();
        // The part of the window the grid shows its cells in: its viewport,
        // as far as every widget around it shows it.
        QRect enVentana(g->viewport()->mapTo(&f, QPoint(0, 0)), g->viewport()->size());
        for (QWidget *w = g; w != &f; w = w->parentWidget())
            enVentana &= QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
        enVentana &= f.rect();
        ASSERT_FALSE(enVentana.isEmpty());
        const int izquierda = g->viewport()->mapTo(&f, QPoint(0, 0)).x();
        // A scroll bar with somewhere to go is there to be used.
        EXPECT_TRUE(barra->maximum() == barra->minimum() || barra->isVisible());
        int visibles = 0;
        for (int c = 0; c < f.datos()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            ++visibles;
            const QString titulo = f.datos()->headerData(c, Qt::Horizontal).toString();
            // Some position of the bar shows the column (as much of it as
            // the window can hold) inside the window.
            bool alcanzada = false;
            for (int v = barra->minimum(); v <= barra->maximum() && !alcanzada; ++v) {
                barra->setValue(v);
                const int x = izquierda + cabecera->sectionViewportPosition(c);
                alcanzada = x >= enVentana.left()
                            && x + qMin(g->columnWidth(c), enVentana.width())
                                   <= enVentana.right() + 1;
            }
            EXPECT_TRUE(alcanzada) << qPrintable(titulo);
        }
        EXPECT_EQ(visibles, columnas);
    }
}

// Without a print queue the report goes into a PDF beside the report file,
// and a message names that file in full once it holds the whole document.
TEST_F(Imprimir, APdfWrittenSaysWhereItWent)
{
    FijaFabricaImpresora(
        [](const QString &reporte) { return ImpresoraQt::Pdf(report::RutaPdf(reporte)); });
    // What the file held when the message was shown.
    struct Testigo : RecordingPresenter
    {
        QByteArray enDisco;
        msg::Answer present(const msg::Box &box) override
        {
            const QString prefijo = QStringLiteral("El reporte se guardó en el archivo ");
            if (box.text.startsWith(prefijo)) {
                QFile f(box.text.mid(prefijo.size()));
                if (f.open(QIODevice::ReadOnly))
                    enDisco = f.readAll();
            }
            return RecordingPresenter::present(box);
        }
    } testigo;
    const auto restaura = qScopeGuard([this] { msg::setPresenter(&env.messages); });

    frmImprimir f;
    f.CmdImprimir_Click(1);
    const QString pdf = QFileInfo(report::RutaPdf(localPath(gsRutaArchivo))).absoluteFilePath();
    ASSERT_EQ(testigo.boxes.size(), 1) << qPrintable(testigo.texts().join('\n'));
    EXPECT_EQ(testigo.last().text,
              QStringLiteral("El reporte se guardó en el archivo ") + QDir::toNativeSeparators(pdf));
    EXPECT_EQ(testigo.last().title, QStringLiteral("Impresión"));
    EXPECT_EQ(testigo.last().icon, msg::Icon::Information);
    EXPECT_TRUE(testigo.enDisco.startsWith("%PDF"));
    EXPECT_TRUE(testigo.enDisco.trimmed().endsWith("%%EOF"));
    QFile escrito(pdf);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(testigo.enDisco, escrito.readAll());
}

// Whatever stands at the PDF names of the next numbers stays as it was: a
// user's file, a link, and the PDF of another database's report whose report
// file was deleted (the PDF once replaced each of them without a word).  The
// report and its PDF take the first number whose two names are free, and the
// message names that PDF.  Printing the same report again from its preview
// replaces nothing either, not even its first PDF: a user's file put at the
// PDF's name after the first print, and one put at the next name while the
// new PDF was being written, were both replaced, and the message named the
// user's file as the report's PDF.
TEST_F(Imprimir, APrintReplacesNothingAtItsPdfsNameAndTheMessageNamesThePdfWritten)
{
    FijaFabricaImpresora(
        [](const QString &reporte) { return ImpresoraQt::Pdf(report::RutaPdf(reporte)); });
    const auto escribe = [](const QString &ruta, const QByteArray &datos) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    const auto lee = [](const QString &ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    };
    const qint64 primero = db::scalar(gdbDatos,
                                      QStringLiteral("SELECT max(substr(Archivo, 1, 8)) "
                                                     "FROM SPOOL"))
                               .toLongLong()
                           + 1;
    const auto enRpt = [](qint64 n, const QString &cola) {
        return QFileInfo(
                   localPath(gsRutaRpt + QStringLiteral("\\%1").arg(n, 8, 10, QChar('0')) + cola))
            .absoluteFilePath();
    };
    const QString kPdf = QStringLiteral(".pdf");
    QTemporaryDir fuera;
    const QString suyo = fuera.filePath(QStringLiteral("informe.pdf"));
    ASSERT_TRUE(escribe(suyo, "informe del usuario"));
    ASSERT_TRUE(escribe(enRpt(primero, kPdf), "mi archivo"));
    ASSERT_TRUE(QFile::link(suyo, enRpt(primero + 1, kPdf)));
    ASSERT_TRUE(escribe(enRpt(primero + 2, kPdf), "%PDF de la otra base"));

    frmImprimir f;
    f.CmdImprimir_Click(1);
    const qint64 numero = primero + 3;
    const QString pdf = enRpt(numero, kPdf);
    EXPECT_EQ(QFileInfo(localPath(gsRutaArchivo)).absoluteFilePath(),
              enRpt(numero, QStringLiteral(".PRN")));
    EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT max(Archivo) FROM SPOOL")).toString(),
              QFileInfo(enRpt(numero, QStringLiteral(".PRN"))).fileName());
    ASSERT_FALSE(env.messages.boxes.isEmpty());
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("El reporte se guardó en el archivo ") + QDir::toNativeSeparators(pdf));
    EXPECT_TRUE(lee(pdf).startsWith("%PDF"));
    EXPECT_EQ(lee(enRpt(primero, kPdf)), "mi archivo");
    EXPECT_TRUE(QFileInfo(enRpt(primero + 1, kPdf)).isSymLink());
    EXPECT_EQ(lee(suyo), "informe del usuario");
    EXPECT_EQ(lee(enRpt(primero + 2, kPdf)), "%PDF de la otra base");
    for (qint64 n : {primero, primero + 1, primero + 2})
        EXPECT_FALSE(QFileInfo::exists(enRpt(n, QStringLiteral(".PRN")))) << n;

    const QString reporte = QFileInfo(localPath(gsRutaArchivo)).fileName();
    // Prints the report again from its preview; `durante` runs while the new
    // PDF is being written, after it was painted and before it takes a name.
    const auto imprimeDeNuevo = [&](std::function<void()> durante) {
        env.messages.clear();
        SafeFile::setWithoutTmpfileForTests(true, std::move(durante));
        const auto restaura = qScopeGuard([] { SafeFile::setWithoutTmpfileForTests(false); });
        frmPreview previa(reporte, std::nullopt);
        previa.tlbPrevia_ButtonClick(4);
    };
    // A user's file in place of the first PDF, and another put at the next
    // name while the reprint writes.
    ASSERT_TRUE(QFile::remove(pdf));
    ASSERT_TRUE(escribe(pdf, "puesto luego"));
    imprimeDeNuevo({});
    EXPECT_EQ(lee(pdf), "puesto luego");
    ASSERT_EQ(env.messages.boxes.size(), 1) << qPrintable(env.messages.texts().join('\n'));
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("El reporte se guardó en el archivo ")
                  + QDir::toNativeSeparators(enRpt(numero, QStringLiteral("-2.pdf"))));
    imprimeDeNuevo([&] { escribe(enRpt(numero, QStringLiteral("-3.pdf")), "puesto durante"); });
    EXPECT_EQ(lee(pdf), "puesto luego");
    EXPECT_EQ(lee(enRpt(numero, QStringLiteral("-3.pdf"))), "puesto durante");
    for (const char *cola : {"-2.pdf", "-4.pdf"}) {
        EXPECT_TRUE(lee(enRpt(numero, QLatin1String(cola))).trimmed().endsWith("%%EOF")) << cola;
    }
    ASSERT_EQ(env.messages.boxes.size(), 1) << qPrintable(env.messages.texts().join('\n'));
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("El reporte se guardó en el archivo ")
                  + QDir::toNativeSeparators(enRpt(numero, QStringLiteral("-4.pdf"))));
}

TEST_F(Imprimir, RegisteredUnderThePrintCommandsWindow)
{
    formularios::quita(nombres::kFrmImprimir);
    RegistraModuloImpresion();
    EXPECT_TRUE(formularios::estaRegistrado(nombres::kFrmImprimir));
    bool abierta = false;
    cuandoAbra(
        QStringLiteral("frmImprimir"),
        [&](QWidget *w) {
            abierta = true;
            static_cast<frmImprimir *>(w)->CmdImprimir_Click(2);
        },
        nullptr);
    formularios::abre(nombres::kFrmImprimir, nullptr);
    EXPECT_TRUE(abierta);
}

TEST(ImpxPag, RangeChecksAfterRounding)
{
    QTemporaryDir dir;
    gsRutaRpt = dir.path();
    ASSERT_TRUE(EscribeHojas(dir.filePath(QStringLiteral("00000001.PRN")), 3));
    RecordingPresenter mensajes;
    struct Caso
    {
        const char *desde, *hasta, *mensaje;
        int d, h; // the range previewed
    };
    const Caso casos[] = {
        {"", "1", "Ingrese página de inicio", 0, 0},
        {"  ", "1", "Ingrese página de inicio", 0, 0},
        {"0", "1", "Página inicial debe ser a partir de 1", 0, 0},
        {"0.4", "1", "Página inicial debe ser a partir de 1", 0, 0},
        {"4", "4", "Página inicial no debe ser mayor a total de páginas del reporte", 0, 0},
        {"3.6", "5", "Página inicial no debe ser mayor a total de páginas del reporte", 0, 0},
        {"2", "", "Ingrese página de Fin", 0, 0},
        {"3", "2", "Página inicial no debe ser mayor a página final", 0, 0},
        {"2.6", "2.4", "Página inicial no debe ser mayor a página final", 0, 0},
        {"1", "1", nullptr, 1, 1},
        {"1.5", "9", nullptr, 2, 3},
        {" 2", "2.5", nullptr, 2, 2},
    };
    for (const Caso &c : casos) {
        mensajes.clear();
        frmImpxPag rango(3, QStringLiteral("00000001.PRN"));
        rango.txtPagDesde()->setText(QString::fromLatin1(c.desde));
        rango.txtPagHasta()->setText(QString::fromLatin1(c.hasta));
        QStringList vistas;
        std::optional<RangoHojas> rangoVisto;
        cuandoAbra(
            QStringLiteral("frmPreview"),
            [&](QWidget *p) {
                auto *previa = static_cast<frmPreview *>(p);
                vistas = TextosDePrevia(*previa);
                rangoVisto = previa->rango();
                previa->tlbPrevia_ButtonClick(5);
            },
            &rango);
        rango.cmdAccion_Click(0);
        if (c.mensaje) {
            QTest::qWait(30);
            ASSERT_EQ(mensajes.boxes.size(), 1) << c.desde << "/" << c.hasta;
            EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje))
                << c.desde << "/" << c.hasta;
            EXPECT_EQ(mensajes.last().title, QStringLiteral("Impresión de 3 páginas"));
            EXPECT_TRUE(vistas.isEmpty());
            continue;
        }
        EXPECT_TRUE(mensajes.boxes.isEmpty()) << c.desde << "/" << c.hasta;
        EXPECT_EQ(rangoVisto, (RangoHojas{c.d, c.h})) << c.desde << "/" << c.hasta;
        QStringList esperadas;
        for (int p = c.d; p <= c.h; ++p)
            esperadas << QStringLiteral("Hoja %1").arg(p);
        EXPECT_EQ(vistas, esperadas) << c.desde << "/" << c.hasta;
    }

    frmImpxPag rango(3, QStringLiteral("00000001.PRN"));
    rango.txtPagDesde()->clear();
    QTest::keyClicks(rango.txtPagDesde(), QStringLiteral("a-1.5 x"));
    EXPECT_EQ(rango.txtPagDesde()->text(), QStringLiteral("1.5 "));

    // Enter in a page box chooses the default button, "&Preliminar".
    rango.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rango));
    rango.txtPagHasta()->setText(QStringLiteral("3"));
    QStringList vistas;
    cuandoAbra(
        QStringLiteral("frmPreview"),
        [&](QWidget *p) {
            auto *previa = static_cast<frmPreview *>(p);
            vistas = TextosDePrevia(*previa);
            previa->tlbPrevia_ButtonClick(5);
        },
        &rango);
    rango.txtPagHasta()->setFocus();
    QTest::keyClick(rango.txtPagHasta(), Qt::Key_Return);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("Hoja 2"), QStringLiteral("Hoja 3")}));
}

// Printing from the preview prints the previewed range and keeps the preview
// on the page it shows; a printer that fails closes the preview with its message.
TEST(Previa, PrintsItsRangeAndClosesOnAFailedPrint)
{
    QTemporaryDir dir;
    gsRutaRpt = dir.path();
    ASSERT_TRUE(EscribeHojas(dir.filePath(QStringLiteral("00000009.PRN")), 4));
    RecordingPresenter mensajes;
    QList<ImpresoraDePrueba> impresas;
    bool falla = false;
    FijaFabricaImpresora([&](const QString &) {
        auto p = std::make_unique<Grabadora>();
        p->destino = &impresas;
        p->fallaEnDibujo = falla ? 0 : -1;
        return p;
    });
    const auto restaura = qScopeGuard([] { FijaFabricaImpresora({}); });
    frmPreview previa(QStringLiteral("00000009.PRN"), RangoHojas{2, 3});
    ASSERT_TRUE(previa.Form_Load());
    previa.show();
    previa.tlbPrevia_ButtonClick(3);
    previa.tlbPrevia_ButtonClick(4);
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.at(0).hojasIniciadas(), 2);
    EXPECT_EQ(impresas.at(0).textosDe(0), QStringList{QStringLiteral("Hoja 2")});
    EXPECT_EQ(impresas.at(0).textosDe(1), QStringList{QStringLiteral("Hoja 3")});
    EXPECT_EQ(previa.iNroHoja(), 1);
    EXPECT_TRUE(previa.isVisible());

    falla = true;
    previa.tlbPrevia_ButtonClick(4);
    EXPECT_TRUE(impresas.at(1).abandonado);
    EXPECT_FALSE(previa.isVisible());
    ASSERT_EQ(mensajes.boxes.size(), 1);
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Error al Imprimir"));
}

// The mouse wheel scrolls the previewed page down and back, sideways with Shift.
TEST(Previa, WheelScrollsThePage)
{
    QTemporaryDir dir;
    gsRutaRpt = dir.path();
    ASSERT_TRUE(EscribeHojas(dir.filePath(QStringLiteral("00000010.PRN")), 1));
    frmPreview previa(QStringLiteral("00000010.PRN"));
    ASSERT_TRUE(previa.Form_Load());
    previa.show();
    auto *vertical = previa.findChild<QScrollBar *>(QStringLiteral("vsbPic_0"));
    auto *horizontal = previa.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    ASSERT_TRUE(vertical && horizontal);
    auto rueda = [&](int delta, Qt::KeyboardModifiers mods) {
        const QPointF p(10, 10);
        QWheelEvent e(p,
                      previa.mapToGlobal(p),
                      QPoint(),
                      QPoint(0, delta),
                      Qt::NoButton,
                      mods,
                      Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(&previa, &e);
    };
    rueda(-120, Qt::NoModifier);
    EXPECT_GT(vertical->value(), 0);
    rueda(120, Qt::NoModifier);
    EXPECT_EQ(vertical->value(), 0);
    rueda(-120, Qt::ShiftModifier);
    EXPECT_GT(horizontal->value(), 0);
}

// The preview opened at 634 x 384 and could not be resized: it opens larger,
// within the screen, and the user can resize it; whatever its size, its bars
// reach as far into the page as the design's (x 16140, y 16040 twips).
TEST(Previa, OpensLargeAndCanBeResized)
{
    QTemporaryDir dir;
    gsRutaRpt = dir.path();
    ASSERT_TRUE(EscribeHojas(dir.filePath(QStringLiteral("00000011.PRN")), 1));
    frmPreview previa(QStringLiteral("00000011.PRN"));
    ASSERT_TRUE(previa.Form_Load());
    previa.show();
    QApplication::processEvents();
    EXPECT_GT(previa.width(), 9510 / 15);
    EXPECT_GT(previa.height(), 5760 / 15);
    EXPECT_TRUE(previa.screen()->availableGeometry().contains(previa.geometry()));
    EXPECT_LT(previa.minimumWidth(), previa.maximumWidth());
    EXPECT_LT(previa.minimumHeight(), previa.maximumHeight());

    auto *fondo = previa.findChild<QWidget *>(QStringLiteral("picFondo"));
    auto *vertical = previa.findChild<QScrollBar *>(QStringLiteral("vsbPic_0"));
    auto *horizontal = previa.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    ASSERT_TRUE(fondo && vertical && horizontal);
    for (const QSize tamano : {QSize(500, 400), QSize(700, 500)}) {
        previa.resize(tamano);
        QApplication::processEvents();
        EXPECT_EQ(previa.size(), tamano);
        EXPECT_EQ(horizontal->maximum() + fondo->width() * 15, 16140);
        EXPECT_EQ(vertical->maximum() + fondo->height() * 15, 16040);
        // Scrolled to the end, the page's far corner is at the view's corner.
        horizontal->setValue(horizontal->maximum());
        vertical->setValue(vertical->maximum());
        const QWidget *pagina = previa.superficie(0);
        EXPECT_EQ(-pagina->x() + fondo->width(), (100 + 16140) / 15);
        EXPECT_EQ(-pagina->y() + fondo->height(), 16040 / 15);
    }
}
