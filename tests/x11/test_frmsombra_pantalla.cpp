// The import dialog under a real X server with the program's fonts: every
// caption fits its control (nothing clipped), the warning of the records an
// import left out fits the screen, from 800x600 up, and pictures are saved in
// build/screenshots/ for a person to look at.
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/Globales.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tests/support/EntornoDeclarante.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TextoTalCual.h"
#include "tests/support/VentanaModal.h"
#include "tests/x11/GestorDeVentanas.h"
#include "tests/x11/OtraPantalla.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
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

namespace {

// A good record of the file's kind, with the longest name a payer may have
// (or the name given).
QStringList Registro(const personalizado::ArchivoDeDatos &a,
                     const QString &periodo,
                     const QString &nombre
                     = QStringLiteral("TRANSPORTES Y SERVICIOS GENERALES SUR SA"))
{
    const QString pagador = vuk::rucWithCheckDigit(QStringLiteral("2000") + periodo);
    const QString fecha = QStringLiteral("20050115");
    switch (a.clase) {
    case personalizado::kPago:
        return {periodo, a.numero == 1 ? "8390" : "4819", "12345678", fecha, "9999999.99", ""};
    case personalizado::kMontoPeriodo:
        return {"06", pagador, nombre, periodo, "9999999.99"};
    case personalizado::kRecibo:
        return {"06", pagador, nombre, periodo, "02", "1", "12345678", fecha, "9999999.99"};
    default:
        return {periodo, "4819", "12345678", fecha, "", "", "", "9999999.99", ""};
    }
}

// How the warning showed on the screen.
struct Aviso
{
    QStringList mensajes; // the texts of the boxes, in order
    bool enPantalla = false;
    bool desplaza = false;
    QString mostrado;     // the text of the label that shows it
    bool talCual = false; // shown as it stands, tags and all
};

// The screens the warning is looked at on: the smallest the program is used
// on, a common one, and the test program's own.
class PantallaAvisoImportacion : public EntornoDeclarante,
                                 public ::testing::WithParamInterface<prueba::TamanoPantalla>
{
protected:
    // Aceptar in the import dialog, with the program's own message boxes, on
    // the archive in `carpeta`; the warning's box is looked at as it shows,
    // and its screen saved as build/screenshots/<imagen>-<size>.png.
    Aviso Importa(const QString &carpeta, frmSombra &d, const QString &imagen)
    {
        MessageBoxPresenter presentador;
        msg::setPresenter(&presentador);
        d.Form_Load();
        d.CambiaCarpeta(carpeta);
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.flListaFiles->count(), 1);
        Aviso aviso;
        prueba::AlAbrir<QMessageBox>([&](QMessageBox &exito) {
            aviso.mensajes << exito.text();
            prueba::AlAbrir<QMessageBox>([&](QMessageBox &mb) {
                aviso.mensajes << mb.text();
                QTRY_VERIFY_WITH_TIMEOUT(mb.geometry().top() > mb.frameGeometry().top(), 5000);
                QTest::qWait(200);
                const QRect pantalla = mb.screen()->availableGeometry();
                aviso.enPantalla = pantalla.contains(mb.frameGeometry());
                EXPECT_TRUE(aviso.enPantalla) << mb.frameGeometry().height() << " pixels high";
                QAbstractButton *aceptar = mb.buttons().value(0);
                EXPECT_TRUE(aceptar && aceptar->isVisible());
                if (aceptar)
                    EXPECT_TRUE(
                        pantalla.contains(QRect(aceptar->mapToGlobal(QPoint()), aceptar->size())));
                auto *area = mb.findChild<QScrollArea *>(QStringLiteral("AreaMensaje"));
                aviso.desplaza = area && area->isVisible();
                auto *texto = aviso.desplaza
                                  ? qobject_cast<QLabel *>(area->widget())
                                  : mb.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                if (texto) {
                    aviso.mostrado = texto->text();
                    aviso.talCual = prueba::MuestraTalCual(texto);
                }
                QDir().mkpath(BUILD_DIR "/screenshots");
                mb.screen()->grabWindow(0).save(
                    QStringLiteral(BUILD_DIR "/screenshots/%1-%2.png")
                        .arg(imagen, prueba::NombrePantalla(GetParam().tamano())));
                mb.accept();
            });
            exito.accept();
        });
        d.CmdGrabar_Click();
        msg::setPresenter(&env.messages);
        EXPECT_EQ(aviso.mensajes.value(0),
                  QStringLiteral("La importación ha terminado satisfactoriamente"));
        return aviso;
    }
};

INSTANTIATE_TEST_SUITE_P(Pantallas,
                         PantallaAvisoImportacion,
                         ::testing::Values(prueba::TamanoPantalla{800, 600},
                                           prueba::TamanoPantalla{1024, 768},
                                           prueba::TamanoPantalla{1280, 1024}),
                         prueba::NombreDePantalla());

} // namespace

// Five files leave out twelve records each, one of them of a payer named
// "<B>X</B>": the warning ran 954 pixels high on a screen 600 high, its
// Aceptar below the screen's edge.  It names no more records than its box
// shows on the screen, whole, without scrolling, with its button on the
// screen; every message is plain text, so the payer's name shows as it came,
// tags and all.
TEST_P(PantallaAvisoImportacion, TheWarningOfTwelveRecordsInFiveFilesFitsTheScreen)
{
    if (!prueba::EnPantalla(GetParam().tamano()))
        return;
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox (scripts/install-deps.sh) is not running";
    medidas::InstalaAnchoDeTitulos();

    ArchivoDePrueba x(gsRuc);
    for (int archivo = 2; archivo <= 6; ++archivo) {
        const personalizado::ArchivoDeDatos &a = personalizado::Archivos().at(archivo - 1);
        // Periods of 2006: refused.
        for (int i = 0; i < 12; ++i)
            x.fila(archivo,
                   Registro(a,
                            QStringLiteral("2006%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                            archivo == 2 && i == 0
                                ? QStringLiteral("<B>X</B>")
                                : QStringLiteral("TRANSPORTES Y SERVICIOS GENERALES SUR SA")));
    }
    const QString carpeta = env.env().root + QStringLiteral("/disquete");
    ASSERT_FALSE(x.escribe(carpeta).isEmpty());
    frmSombra d(nullptr);
    const Aviso aviso = Importa(carpeta, d, QStringLiteral("frmSombra-omitidos"));
    ASSERT_EQ(aviso.mensajes.size(), 2);
    const QString &texto = aviso.mensajes.last();
    EXPECT_TRUE(aviso.enPantalla);
    EXPECT_FALSE(aviso.desplaza);
    // Every file has its first record named, the payer's name as it came.
    const QStringList lineas = texto.split('\n');
    for (int archivo = 2; archivo <= 6; ++archivo) {
        EXPECT_EQ(d.UltimaImportacion.rechazadas[archivo], 12) << archivo;
        const QString cabecera = QStringLiteral("12 registros del archivo ")
                                 + personalizado::NombreArchivo(x.base(), archivo)
                                 + QStringLiteral(" (casilla ");
        const qsizetype i = lineas.indexOf(QRegularExpression(QStringLiteral("^")
                                                              + QRegularExpression::escape(cabecera)
                                                              + QStringLiteral("\\d+\\):$")));
        EXPECT_TRUE(i >= 0 && lineas.value(i + 1).startsWith(QStringLiteral("    ")))
            << archivo << texto.toStdString();
    }
    EXPECT_TRUE(texto.contains(QStringLiteral(" <B>X</B>; 01/2006; 9999999.99\n")))
        << texto.toStdString();
    EXPECT_EQ(aviso.mostrado, texto);
    EXPECT_TRUE(aviso.talCual);
}

// Every file of the archive leaves out thousands of records the checks refuse,
// each field as long and as wide as a hostile line makes it, and more records
// than the warning names whose key the annex already holds, with the longest
// names a payer may have: the program's own message box shows the warning
// whole on the screen, from 800x600 up (a warning of a line per record ran off
// the screen, and so would one of ten records of every file).
TEST_P(PantallaAvisoImportacion, TheWarningOfTheRecordsLeftOutFitsTheScreen)
{
    if (!prueba::EnPantalla(GetParam().tamano()))
        return;
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox (scripts/install-deps.sh) is not running";
    medidas::InstalaAnchoDeTitulos();

    constexpr int kRechazados = 65536;
    ArchivoDePrueba x(gsRuc);
    for (const personalizado::ArchivoDeDatos &a : personalizado::Archivos()) {
        // Twelve records, each twice: the second is already in the annex.
        for (int mes = 1; mes <= 12; ++mes) {
            const QStringList r
                = Registro(a, QStringLiteral("2005%1").arg(mes, 2, 10, QLatin1Char('0')));
            x.fila(a.numero, r).fila(a.numero, r);
        }
        // Refused: in every other file a dozen of a period of 2006 first,
        // then lines whose every field is sixty of the widest letter.
        const int rechazados = kRechazados / 11 + (a.numero <= kRechazados % 11 ? 1 : 0);
        for (int i = 0; i < rechazados; ++i)
            x.fila(a.numero,
                   a.numero % 2 == 0 && i < 12
                       ? Registro(a, QStringLiteral("200601"))
                       : QStringList(a.separadores, QString(60, QLatin1Char('W'))));
    }
    const QString carpeta = env.env().root + QStringLiteral("/disquete");
    ASSERT_FALSE(x.escribe(carpeta).isEmpty());

    frmSombra d(nullptr);
    const Aviso aviso = Importa(carpeta, d, QStringLiteral("frmSombra-omitidos-65536"));
    ASSERT_EQ(aviso.mensajes.size(), 2);
    EXPECT_TRUE(aviso.enPantalla);
    // Every record the checks refused is counted.
    const QString &texto = aviso.mensajes.last();
    const QRegularExpression cuenta(QStringLiteral("^(\\d+) registros? del archivo "));
    int contados = 0;
    for (const QString &l : texto.section(QStringLiteral("\n\nSe omitieron"), 0, 0).split('\n'))
        contados += cuenta.match(l).captured(1).toInt();
    EXPECT_EQ(contados, kRechazados);
    // On a screen 1024x768 and up the warning names records (a file's first
    // one the checks refused) and counts the rest, without scrolling; on a
    // screen 800x600 the lines of its 22 files alone wrap past what the screen
    // holds: it names none, and its text scrolls.
    const bool grande = GetParam().alto >= 768;
    EXPECT_EQ(aviso.desplaza, !grande);
    EXPECT_EQ(texto.contains("\n    " + vuk::rucWithCheckDigit(QStringLiteral("2000200601"))
                             + " TRANSPORTES Y SERVICIOS GENERALES SUR SA; 01/2006; 9999999.99\n"),
              grande)
        << texto.toStdString();
    EXPECT_EQ(texto.contains(QStringLiteral("\n    y 5957 registros más\n")), grande);
    EXPECT_EQ(aviso.mostrado, texto);
    int rechazados = 0;
    for (int k = 1; k <= 11; ++k) {
        rechazados += d.UltimaImportacion.rechazadas[k];
        EXPECT_EQ(d.UltimaImportacion.repetidas[k], 12) << k;
    }
    EXPECT_EQ(rechazados, kRechazados);
}
