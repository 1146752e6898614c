// "&Imprimir" of the list of inconsistencies, attached by the printing
// library's registration: the findings file goes to the printer, and a
// printer that fails shows its message and leaves the list open.
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/FrmConsist.h"
#include "platform/paths.h"
#include "printing/forms/ImpresoraQt.h"
#include "printing/forms/RegistroModuloImpresion.h"
#include "tests/printingforms/ImpresionDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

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
    FijaFabricaImpresora([&](const QString &, NombrePdf) {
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
