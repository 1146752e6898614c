// Every control of the print windows is named by its own caption as a reader
// hears it: the print selection of saved and of sent returns, the page range
// and the preview.
#include "core/Globales.h"
#include "platform/database.h"
#include "printing/forms/frmImprimir.h"
#include "printing/forms/frmImpxPag.h"
#include "printing/forms/frmPreview.h"
#include "tests/printingforms/ImpresionDePrueba.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Leyendas.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

TEST(Nombres, EveryControlOfThePrintWindowsIsNamedByItsOwnCaption)
{
    // The saves below go through the global connection gdbDatos, so the environment must be valid,
    // installed and connected first.
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << env.error().toStdString();
    ASSERT_TRUE(env.install());
    ASSERT_TRUE(env.connect());
    // The first sample taxpayer's return is saved and then sent, where it must take number "001".
    // The second taxpayer's return is only saved.
    const QString ruc = vuk::sampleTaxpayers().at(0).ruc;
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << error.toStdString();
    ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("001")) << error.toStdString();
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, vuk::sampleTaxpayers().at(1).ruc, {}, &error))
        << error.toStdString();
    // These globals are set before any window is built by the factories below.
    gsUsuario = QStringLiteral("ADMIN");
    gsPeriodo = QStringLiteral("2005");
    gsFormulario = QStringLiteral("0762");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The report folder is a temporary directory that is removed when dir goes out of scope. It
    // holds the three-page 00000001.PRN that frmImpxPag and frmPreview are given.
    gsRutaRpt = dir.path();
    ASSERT_TRUE(EscribeHojas(dir.filePath(QStringLiteral("00000001.PRN")), 3));

    // Each factory sets gbEnviadas itself just before it builds frmImprimir, so the saved and sent
    // cases do not depend on the order in which CadaVentanaNombrada calls them.
    const auto seleccion = [](bool enviadas) {
        return [=]() -> std::unique_ptr<QWidget> {
            gbEnviadas = enviadas;
            return std::make_unique<frmImprimir>();
        };
    };
    prueba::CadaVentanaNombrada({
        {"frmImprimir, grabadas", seleccion(false)},
        {"frmImprimir, enviadas", seleccion(true)},
        {"frmImpxPag",
         [] { return std::make_unique<frmImpxPag>(3, QStringLiteral("00000001.PRN")); }},
        {"frmPreview",
         [] {
             auto previa = std::make_unique<frmPreview>(QStringLiteral("00000001.PRN"));
             // A failed Form_Load is recorded, but the window is still returned and checked.
             EXPECT_TRUE(previa->Form_Load());
             return previa;
         }},
    });
    // Building and checking the windows must show no message at all.
    EXPECT_EQ(env.messages.texts(), QStringList());
}

} // namespace
