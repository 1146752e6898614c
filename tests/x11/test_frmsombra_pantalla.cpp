// The import dialog under a real X server with the program's fonts: every
// caption fits its control (nothing clipped), the warning of the records an
// import left out fits the screen, and pictures are saved in
// build/screenshots/ for a person to look at.
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/Globales.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tests/support/EntornoDeclarante.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VentanaModal.h"
#include "tests/x11/GestorDeVentanas.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

TEST(PantallaImportacion, EveryCaptionFits)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok());
    ASSERT_TRUE(env.connect());
    gsRuc = vuk::sampleTaxpayers().first().ruc;
    frmSombra d(nullptr);
    d.Form_Load();
    d.Frame3->show();
    d.lblbar1->setText(QStringLiteral("Verificando y descomprimiendo archivo zip"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (QLabel *l : d.findChildren<QLabel *>()) {
        if (l->text().isEmpty())
            continue;
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
        else
            EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
    }
    for (QPushButton *b : d.findChildren<QPushButton *>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    QDir().mkpath(BUILD_DIR "/screenshots");
    d.grab().save(BUILD_DIR "/screenshots/frmSombra.png");
}

// Every file of the archive leaves out thousands of records the checks refuse,
// each field as long and as wide as a hostile line makes it, and more records
// than the warning names whose key the annex already holds, with the longest
// names a payer may have: the program's own message box shows the warning
// whole on a screen 1024 pixels high (a warning of a line per record ran off
// the screen, and so would one of ten records of every file).
using PantallaAvisoImportacion = EntornoDeclarante;

TEST_F(PantallaAvisoImportacion, TheWarningOfTheRecordsLeftOutFitsTheScreen)
{
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox (scripts/install-deps.sh) is not running";
    medidas::InstalaAnchoDeTitulos();

    // A good record of the file's kind, with the longest name a payer may have.
    const auto registro = [](const personalizado::ArchivoDeDatos &a, const QString &periodo) {
        const QString pagador = vuk::rucWithCheckDigit(QStringLiteral("2000") + periodo);
        const QString nombre = QStringLiteral("TRANSPORTES Y SERVICIOS GENERALES SUR SA");
        const QString fecha = QStringLiteral("20050115");
        switch (a.clase) {
        case personalizado::kPago:
            return QStringList{periodo,
                               a.numero == 1 ? "8390" : "4819",
                               "12345678",
                               fecha,
                               "9999999.99",
                               ""};
        case personalizado::kMontoPeriodo:
            return QStringList{"06", pagador, nombre, periodo, "9999999.99"};
        case personalizado::kRecibo:
            return QStringList{"06",
                               pagador,
                               nombre,
                               periodo,
                               "02",
                               "1",
                               "12345678",
                               fecha,
                               "9999999.99"};
        default:
            return QStringList{periodo, "4819", "12345678", fecha, "", "", "", "9999999.99", ""};
        }
    };
    constexpr int kRechazados = 65536;
    ArchivoDePrueba x(gsRuc);
    for (const personalizado::ArchivoDeDatos &a : personalizado::Archivos()) {
        // Twelve records, each twice: the second is already in the annex.
        for (int mes = 1; mes <= 12; ++mes) {
            const QStringList r
                = registro(a, QStringLiteral("2005%1").arg(mes, 2, 10, QLatin1Char('0')));
            x.fila(a.numero, r).fila(a.numero, r);
        }
        // Refused: in every other file a dozen of a period of 2006 first,
        // then lines whose every field is sixty of the widest letter.
        const int rechazados = kRechazados / 11 + (a.numero <= kRechazados % 11 ? 1 : 0);
        for (int i = 0; i < rechazados; ++i)
            x.fila(a.numero,
                   a.numero % 2 == 0 && i < 12
                       ? registro(a, QStringLiteral("200601"))
                       : QStringList(a.separadores, QString(60, QLatin1Char('W'))));
    }
    const QString carpeta = env.env().root + QStringLiteral("/disquete");
    ASSERT_FALSE(x.escribe(carpeta).isEmpty());

    MessageBoxPresenter presentador;
    msg::setPresenter(&presentador);
    frmSombra d(nullptr);
    d.Form_Load();
    d.CambiaCarpeta(carpeta);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_EQ(d.flListaFiles->count(), 1);
    QStringList vistos;
    bool aviso = false;
    prueba::AlAbrir<QMessageBox>([&](QMessageBox &exito) {
        vistos << exito.text();
        prueba::AlAbrir<QMessageBox>([&](QMessageBox &mb) {
            aviso = true;
            vistos << mb.text();
            QTRY_VERIFY_WITH_TIMEOUT(mb.geometry().top() > mb.frameGeometry().top(), 5000);
            QTest::qWait(200);
            const QRect pantalla = mb.screen()->availableGeometry();
            EXPECT_TRUE(pantalla.contains(mb.frameGeometry()))
                << mb.frameGeometry().height() << " pixels high";
            QDir().mkpath(BUILD_DIR "/screenshots");
            mb.grab().save(BUILD_DIR "/screenshots/frmSombra-omitidos.png");
            mb.accept();
        });
        exito.accept();
    });
    d.CmdGrabar_Click();
    msg::setPresenter(&env.messages);
    EXPECT_TRUE(aviso);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos.first(), QStringLiteral("La importación ha terminado satisfactoriamente"));
    // The warning names records (a file's first one the checks refused) and
    // counts the rest.
    EXPECT_TRUE(vistos.last().contains(
        "\n    " + vuk::rucWithCheckDigit(QStringLiteral("2000200601"))
        + " TRANSPORTES Y SERVICIOS GENERALES SUR SA; 01/2006; 9999999.99\n"))
        << vistos.last().toStdString();
    EXPECT_TRUE(vistos.last().contains(QStringLiteral("\n    y 5957 registros más\n")));
    int rechazados = 0;
    for (int k = 1; k <= 11; ++k) {
        rechazados += d.UltimaImportacion.rechazadas[k];
        EXPECT_EQ(d.UltimaImportacion.repetidas[k], 12) << k;
    }
    EXPECT_EQ(rechazados, kRechazados);
}
