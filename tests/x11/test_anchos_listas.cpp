// The lists of returns on an X server of the users' screen size: each opens
// wide enough for every column, heading and name, and for its title.  Users
// met "Formulari" in the saved list and cut names in the order-number list.
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmModFor.h"
#include "platform/database.h"
#include "platform/forms/Medidas.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Recortes.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

TEST(ListasX11, EachListOpensWideEnoughForItsColumnsNamesAndTitle)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t.install());
    ASSERT_TRUE(t.connect());
    const QString ruc = vuk::sampleTaxpayers().at(0).ruc;
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("UPDATE CONT SET NOMBRE = ? WHERE DOC_ID_D = ?"),
                        {QStringLiteral("CONSORCIO DE SERVICIOS PROFESIONALES DEL NORTE"), ruc}));
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << error.toStdString();
    ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("001")) << error.toStdString();
    gsUsuario = QStringLiteral("ADMIN");
    gsPeriodo = QStringLiteral("2005");
    medidas::InstalaAnchoDeTitulos();

    struct Caso
    {
        const char *nombre;
        int opcion;
        bool enviadas;
    };
    for (const Caso &c : {Caso{"frmModFor grabadas", 2, false},
                          Caso{"frmModFor enviadas", 3, true},
                          Caso{"frmAbrirEnv", 2, false}}) {
        SCOPED_TRACE(c.nombre);
        giOpcion = c.opcion;
        gbEnviadas = c.enviadas;
        std::unique_ptr<VentanaLista> lista;
        if (QString::fromLatin1(c.nombre).startsWith("frmAbrirEnv"))
            lista = std::make_unique<frmAbrirEnv>();
        else
            lista = std::make_unique<frmModFor>();
        lista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lista.get()));
        ASSERT_GT(lista->grid()->model()->rowCount(), 0);
        EXPECT_EQ(prueba::Recortes(lista->grid()).join("; ").toStdString(), "");
        EXPECT_GE(lista->width(), prueba::AnchoTitulo(lista.get()));
        EXPECT_TRUE(lista->screen()->availableGeometry().contains(lista->geometry()));
    }
}

// A window keeps its size and place while it is used: the order-number list,
// read again after the form over it closes with a wider value in a row,
// widens that column inside its grid, not itself (it came back wider and
// lower, and a click aimed at its Salir missed).
TEST(ListasX11, TheOrderNumberListKeepsItsSizeAndPlaceAfterTheFormOverItCloses)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t.install());
    ASSERT_TRUE(t.connect());
    const QString ruc = vuk::sampleTaxpayers().at(0).ruc;
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << error.toStdString();
    ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("001")) << error.toStdString();
    gsUsuario = QStringLiteral("ADMIN");
    gsPeriodo = QStringLiteral("2005");
    giOpcion = 2;
    const QString ancho(40, QLatin1Char('9'));
    formularios::registra(nombres::kFrm0782, [&](QWidget *padre, const formularios::Apertura &) {
        QDialog encima(padre);
        encima.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&encima));
        ASSERT_TRUE(db::run(gdbDatos,
                            QStringLiteral("UPDATE HCAB SET NORDEN = ? WHERE DOC_ID_D = ?"),
                            {ancho, ruc}));
        encima.close();
    });
    {
        frmAbrirEnv lista;
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        QApplication::processEvents();
        const QRect antes = lista.frameGeometry();
        ASSERT_GT(lista.datos()->rowCount(), 0);
        lista.FijaFilaActual(0);
        lista.CmdOpciones_Click(0);
        QApplication::processEvents();
        EXPECT_EQ(lista.datos()->Texto(0, 4), ancho); // read again, with the wider value
        EXPECT_EQ(lista.frameGeometry(), antes);
        // Nor does the grid outgrow the window, cut off at its edge.
        QTableView *grid = lista.grid();
        EXPECT_LE(grid->mapTo(&lista, QPoint(grid->width(), 0)).x(), lista.width());
        lista.CmdOpciones_Click(1);
    }
    formularios::quita(nombres::kFrm0782);
}

} // namespace
