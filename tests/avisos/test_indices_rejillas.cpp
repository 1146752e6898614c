// The grids of the list of saved returns and of the bank query as a tool on
// the accessibility bus asks them by index: the index a grid hands out for a
// cell names that cell in every member that takes one.  The bridge read the
// extents at an index as the cell at its quotient and remainder by the
// columns, which named the cell a row below, and none past the last row,
// where the program ended.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/IndicesDeRejilla.h"
#include "tests/avisos/Lector.h"

#include "core/Globales.h"
#include "core/forms/frmBancos.h"
#include "core/forms/frmModFor.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QTableView>
#include <QTest>

using prueba::ConLector;
using prueba::Herramienta;

namespace {

class IndicesDeRejillas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        ASSERT_TRUE(env.ok()) << qPrintable(env.error());
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        gsUsuario = QStringLiteral("ADMIN");
        gsPeriodo = QStringLiteral("2005");
        herramienta = std::make_unique<Herramienta>();
        ASSERT_TRUE(herramienta->Conectada());
    }

    void Comprueba(QWidget &ventana, QTableView *grilla)
    {
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        prueba::CompruebaIndices(*herramienta, grilla);
    }

    TestEnvironment env;
    std::unique_ptr<Herramienta> herramienta;
};

TEST_F(IndicesDeRejillas, TheListOfSavedReturnsWithOneRowAndWithTwo)
{
    const auto contribuyentes = vuk::sampleTaxpayers();
    QString error;
    for (const int cuantas : {1, 2}) {
        SCOPED_TRACE(cuantas);
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, contribuyentes.at(cuantas - 1).ruc, {}, &error))
            << qPrintable(error);
        giOpcion = 2;
        gbEnviadas = false;
        frmModFor lista;
        ASSERT_EQ(lista.grid()->model()->rowCount(), cuantas);
        Comprueba(lista, lista.grid());
    }
}

TEST_F(IndicesDeRejillas, TheBankQuery)
{
    gbyConsulta = 2;
    frmBancos consulta;
    ASSERT_GT(consulta.grdBancos()->model()->rowCount(), 4);
    Comprueba(consulta, consulta.grdBancos());
}

} // namespace
