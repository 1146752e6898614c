// The reference queries (professions, banks, UIT) and the about box.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/frmAcercade.h"
#include "core/forms/frmBancos.h"
#include "platform/database.h"
#include "tests/support/Recortes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Each test gets its own TestEnvironment, which SetUp must find ok, install and connect before any
// form is built; a failing step stops the test with the environment's error text.
class Consultas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        ASSERT_TRUE(t.install());
        ASSERT_TRUE(t.connect());
    }

    // The grid as the user sees it: header and display texts.
    static QList<QStringList> filas(const frmBancos &f)
    {
        // Row 0 holds the two header captions and each later row the display texts of columns 0
        // and 1, so in the tests grid[1] is the first data row.
        const QAbstractItemModel *m = f.grdBancos()->model();
        QList<QStringList> out;
        out << QStringList{m->headerData(0, Qt::Horizontal).toString(),
                           m->headerData(1, Qt::Horizontal).toString()};
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringList{m->index(r, 0).data().toString(), m->index(r, 1).data().toString()};
        return out;
    }

    TestEnvironment t;
};

TEST_F(Consultas, UitNewestFirstAsDateAndAmount)
{
    // gbyConsulta is read when frmBancos is built, so it must be set before the form; 3 picks the
    // UIT query and its title.
    gbyConsulta = 3;
    frmBancos f;
    EXPECT_EQ(f.objectName(), QStringLiteral("frmBancos"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta de UIT"));
    const QList<QStringList> grid = filas(f);
    ASSERT_EQ(grid.size(), 3);
    EXPECT_EQ(grid[0], (QStringList{"Fecha", "Valor"}));
    EXPECT_EQ(grid[1], (QStringList{"01/01/2005", "3,300"}));
    EXPECT_EQ(grid[2], (QStringList{"01/01/2004", "3,200"}));
    EXPECT_TRUE(f.grdBancos()->isEnabled());
    // At 15 twips per pixel, 7065 / 15 = 471 and 4140 / 15 = 276.
    EXPECT_EQ(f.size(), QSize(471, 276)); // 7065 x 4140 twips
}

TEST_F(Consultas, ProfessionsAndBanksLeaveOutCode00)
{
    // A code " 00 " row is added to group 979 so the test can check that it is left out: the grid
    // still has the header plus 66 professions.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("INSERT INTO PARAM VALUES ('979', ' 00 ', 'NINGUNA', '')")));
    gbyConsulta = 1;
    frmBancos profesiones;
    EXPECT_EQ(profesiones.windowTitle(), QStringLiteral("Consulta de Profesiones"));
    QList<QStringList> grid = filas(profesiones);
    ASSERT_EQ(grid.size(), 1 + 66);
    EXPECT_EQ(grid[0], (QStringList{QStringLiteral("Código"), QStringLiteral("Descripción")}));
    EXPECT_EQ(grid[1], (QStringList{"01", "ABOGADO"}));
    // The whole name: the query read 36 characters of it and cut
    // "ADMINISTRADOR DE EMPRESAS (PROFESIONAL)"; and the window shows it whole.
    EXPECT_EQ(grid[3][1], QStringLiteral("ADMINISTRADOR DE EMPRESAS (PROFESIONAL)"));
    EXPECT_EQ(grid[20][1], QStringLiteral("DECORADOR,DIBUJ,PUBLICISTA,DISEN.DE PUB."));
    EXPECT_EQ(grid.last(),
              (QStringList{"99", QStringLiteral("PROFESION U OCUPACION NO ESPECIFICADA")}));
    profesiones.show();
    // The joined list from prueba::Recortes must be empty, which is how the test checks that every
    // text in the shown grid is shown whole.
    EXPECT_EQ(prueba::Recortes(profesiones.grdBancos()).join("; ").toStdString(), "");

    gbyConsulta = 2;
    frmBancos bancos;
    EXPECT_EQ(bancos.windowTitle(), QStringLiteral("Consulta de Bancos"));
    grid = filas(bancos);
    ASSERT_EQ(grid.size(), 1 + 5); // the family's banks but "00"
    EXPECT_EQ(grid[1][0], QStringLiteral("02"));
    EXPECT_EQ(grid[1][1].trimmed(), QStringLiteral("BANCO DE CREDITO DEL PERU"));
    // Bank names stay padded to 36 characters, so the name is compared trimmed and the length on
    // its own.
    EXPECT_EQ(grid[1][1].size(), 36);
}

TEST_F(Consultas, AGroupWithoutRowsShowsADisabledGridAndSalirCloses)
{
    // With group 404 gone, the UIT query finds no rows, as the row count of 0 shows.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM PARAM WHERE NUMERO = '404'")));
    gbyConsulta = 3;
    frmBancos f;
    EXPECT_EQ(f.grdBancos()->model()->rowCount(), 0);
    EXPECT_FALSE(f.grdBancos()->isEnabled());
    // The form must not leave an override cursor set once it is built.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    f.show();
    QPushButton *salir = f.findChild<QPushButton *>(QStringLiteral("cmdSalir"));
    ASSERT_NE(salir, nullptr);
    EXPECT_EQ(salir->text(), QStringLiteral("&Salir"));
    salir->click();
    EXPECT_FALSE(f.isVisible());
}

// A query that cannot run (here: the reference table is gone) is told through
// the database error message, not shown as an empty grid.
TEST_F(Consultas, AFailedQueryIsToldAndLeavesTheGridDisabled)
{
    // Without PARAM, all three queries fail; each form must report exactly one message.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DROP TABLE PARAM")));
    for (int consulta : {1, 2, 3}) {
        SCOPED_TRACE(consulta);
        // Clearing first means the count of one belongs to this loop's form alone.
        t.messages.clear();
        gbyConsulta = consulta;
        frmBancos f;
        EXPECT_FALSE(f.grdBancos()->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(t.messages.texts().size(), 1);
        // The message starts with "Error tecnico:  ", the missing-table error number, a newline
        // and that error's standard text.
        EXPECT_TRUE(
            t.messages.texts().first().startsWith(QStringLiteral("Error tecnico:  %1\n%2")
                                                      .arg(db::ErrNoSuchTable)
                                                      .arg(db::standardText(db::ErrNoSuchTable))))
            << t.messages.texts().first().toStdString();
    }
}

// A plain test without the fixture: the about box is built with no database environment.
TEST(Acercade, CaptionVersionAndAceptar)
{
    frmAcercade f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Acerca de Velorian "));
    QLineEdit *version = f.findChild<QLineEdit *>(QStringLiteral("txtVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Versión 1.0"));
    QPushButton *aceptar = f.findChild<QPushButton *>(QStringLiteral("cmdAceptar"));
    ASSERT_NE(aceptar, nullptr);
    // As the default button it answers Enter; clicking it hides the dialog with an Accepted
    // result.
    EXPECT_TRUE(aceptar->isDefault());
    f.show();
    aceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
