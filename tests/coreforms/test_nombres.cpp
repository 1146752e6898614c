// Every control of the program's own windows is named by its own caption as a
// reader hears it: the lists of returns in each of their modes, the reference
// queries, the findings, the about box and the main window.
#include "core/Globales.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmAcercade.h"
#include "core/forms/frmBancos.h"
#include "core/forms/frmModFor.h"
#include "platform/paths.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Leyendas.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Builds each window through its own factory, then hands every caption and factory to
// prueba::CadaVentanaNombrada, which checks each control's name.
TEST(Nombres, EveryControlOfTheProgramsWindowsIsNamedByItsOwnCaption)
{
    // Creating, installing and connecting must succeed in this order before gdbDatos is used
    // below; the first failure ends the test.
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << env.error().toStdString();
    ASSERT_TRUE(env.install());
    ASSERT_TRUE(env.connect());
    // One return saved and one sent, so that every list has its rows.
    const auto contribuyentes = vuk::sampleTaxpayers();
    QString error;
    // Saves a return for each of the first two sample taxpayers. Only the second is then sent, and
    // "001" is its first correlative, so the saved, sent and order lists all have rows.
    for (int i : {0, 1})
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, contribuyentes.at(i).ruc, {}, &error))
            << error.toStdString();
    ASSERT_EQ(vuk::sendReturn(gdbDatos, contribuyentes.at(1).ruc, &error), QStringLiteral("001"))
        << error.toStdString();
    // The lists read the user, period and form from these globals when they are built, so they are
    // set before any window is made.
    gsUsuario = QStringLiteral("ADMIN");
    gsPeriodo = QStringLiteral("2005");
    gsFormulario = QStringLiteral("0762");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The inner block closes the file before its path is handed on, so the line (ended by CR
        // LF) is on disk when a window reads it.
        QFile f(dir.filePath(QStringLiteral("Mens.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ingrese el importe a pagar\r\n");
    }
    gsRutaArchivo = systemPath(dir.filePath(QStringLiteral("Mens.txt")));

    // The mode is set only when the factory is called, so each list window reads its own pair:
    // lista(3, true), for example, builds the list of sent returns.
    const auto lista = [](int opcion, bool enviadas) {
        return [=]() -> std::unique_ptr<QWidget> {
            giOpcion = opcion;
            gbEnviadas = enviadas;
            return std::make_unique<frmModFor>();
        };
    };
    // In the same way gbyConsulta, set just before construction, picks query 1, 2 or 3 of the same
    // window class.
    const auto consulta = [](int cual) {
        return [=]() -> std::unique_ptr<QWidget> {
            gbyConsulta = cual;
            return std::make_unique<frmBancos>();
        };
    };
    prueba::CadaVentanaNombrada({
        {"frmModFor, modificar", lista(2, false)},
        {"frmModFor, eliminar", lista(3, false)},
        {"frmModFor, enviadas", lista(3, true)},
        {"frmAbrirEnv", [] { return std::make_unique<frmAbrirEnv>(); }},
        {"frmBancos, profesiones", consulta(1)},
        {"frmBancos, bancos", consulta(2)},
        {"frmBancos, UIT", consulta(3)},
        {"FrmConsist",
         [] {
             auto f = std::make_unique<FrmConsist>();
             // FrmConsist is filled by Form_Load before the check sees its controls.
             f->Form_Load();
             return f;
         }},
        {"frmAcercade", [] { return std::make_unique<frmAcercade>(); }},
        {"MDIFrm", [] { return std::make_unique<MDIFrm>(); }},
    });
    // No box may have been shown while any window was built or named.
    EXPECT_EQ(env.messages.texts(), QStringList());
}

} // namespace
