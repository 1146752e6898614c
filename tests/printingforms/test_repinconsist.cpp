// "&Imprimir" of the list of inconsistencies, attached by the printing
// library's registration: the findings file goes to the printer, and a
// printer that fails shows its message and leaves the list open; a list
// printed into a PDF replaces nothing and says where it went.
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/FrmConsist.h"
#include "platform/paths.h"
#include "printing/Spool.h"
#include "printing/forms/ImpresoraQt.h"
#include "printing/forms/RegistroModuloImpresion.h"
#include "printing/forms/RepInconsist.h"
#include "tests/printingforms/ImpresionDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

TEST(RepInconsist, ImprimirPrintsTheFindingsFile)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << qPrintable(env.error());
    const QString ruta = localPath(env.env().sysPath) + QStringLiteral("/Mens.txt");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ingrese el importe a pagar\r\nSe\xf1"
                "ale si ha pagado\r\n");
    }
    gsRutaArchivo = systemPath(ruta);

    QList<ImpresoraDePrueba> impresas;
    bool falla = false;
    FijaFabricaImpresora([&](const QString &) {
        auto p = std::make_unique<Grabadora>();
        p->destino = &impresas;
        p->fallaEnDibujo = falla ? 3 : -1;
        return p;
    });
    const auto restaura = qScopeGuard([] {
        FijaFabricaImpresora({});
        formularios::quita(FrmConsist::kImpresion);
    });
    RegistraModuloImpresion();

    FrmConsist form;
    form.Form_Load();
    form.show();
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdImprimir")), Qt::LeftButton);
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_TRUE(impresas.at(0).terminado);
    const QStringList textos = impresas.at(0).textosDe(0);
    EXPECT_TRUE(textos.contains(QStringLiteral(" 1. Ingrese el importe a pagar")));
    EXPECT_TRUE(textos.contains(QStringLiteral(" 2. Señale si ha pagado")));
    EXPECT_TRUE(textos.contains(QStringLiteral(" Inconsistencias Detectadas :  2")));
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    falla = true;
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdImprimir")), Qt::LeftButton);
    ASSERT_EQ(impresas.size(), 2);
    EXPECT_TRUE(impresas.at(1).abandonado);
    EXPECT_FALSE(impresas.at(1).terminado);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("No existe una impresora seleccionada.Verifique."));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Impresión"));
    EXPECT_TRUE(form.isVisible());
}

// Without a print queue the list goes into a PDF beside the findings file:
// it once replaced a user's file at "Mens.pdf" and told nobody where it went.
// It takes the first name that nothing holds, and a message names it.
TEST(RepInconsist, APdfReplacesNothingAndTheMessageNamesIt)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << qPrintable(env.error());
    const QString carpeta = localPath(env.env().sysPath);
    const QString ruta = carpeta + QStringLiteral("/Mens.txt");
    const QString suyo = carpeta + QStringLiteral("/Mens.pdf");
    const QString pdf = carpeta + QStringLiteral("/Mens-2.pdf");
    for (const auto &[archivo, datos] : {std::pair{ruta, QByteArray("Ingrese el RUC\r\n")},
                                         std::pair{suyo, QByteArray("del usuario")}}) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size());
    }
    gsRutaArchivo = systemPath(ruta);
    FijaFabricaImpresora(
        [](const QString &archivo) { return ImpresoraQt::Pdf(report::RutaPdf(archivo)); });
    const auto restaura = qScopeGuard([] { FijaFabricaImpresora({}); });

    RepInconsist();
    const auto lee = [](const QString &archivo) {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    };
    EXPECT_EQ(lee(suyo), QByteArray("del usuario"));
    EXPECT_TRUE(lee(pdf).trimmed().endsWith("%%EOF"));
    ASSERT_EQ(env.messages.boxes.size(), 1) << qPrintable(env.messages.texts().join('\n'));
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("La lista de inconsistencias se guardó en el archivo ")
                  + QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath()));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Impresión"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Information);
}
