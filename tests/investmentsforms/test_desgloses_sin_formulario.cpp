// The breakdown dialogs of the boxes opened over a stand-in of the
// declaration form that is nothing but DeclaracionParaAnexos: the boxes they
// read, the boxes they write, in order, and the calculation they have the
// form run after them, opened through the assistants the investment library
// registers.
#include "annexes/investments/forms/RegistroInversiones.h"
#include "core/forms/Formularios.h"
#include "tests/support/DeclaracionFalsa.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::AlAbrir;

// Types into a line of the dialog, replacing what it showed.
void Escribe(QDialog &d, int linea, const QString &teclas)
{
    auto *caja = d.findChild<QLineEdit *>(QStringLiteral("TxtMonto_%1").arg(linea));
    ASSERT_NE(caja, nullptr) << linea;
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, teclas);
}

class DesglosesSinFormulario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        RegistraInversiones();
    }
    // Opens the assistant of the box over the stand-in, as the form's box does.
    void Abre(int casilla)
    {
        formularios::Apertura a;
        a.casilla = QString::number(casilla);
        ASSERT_TRUE(formularios::abre(DeclaracionParaAnexos::NombreAsistente(casilla), &forma, a));
    }

    TestEnvironment env;
    DeclaracionFalsa forma;
};

} // namespace

TEST_F(DesglosesSinFormulario, AceptarWritesTheLinesBackThenRunsTheBoxCalculation)
{
    struct Caso
    {
        const char *dialogo;
        int casilla;
        QHash<int, QString> cajas;              // what the form's boxes hold
        QList<QPair<int, const char *>> tecleo; // line index, keys typed
        QStringList registro;                   // what the form was asked to do
    };
    const QList<Caso> casos{
        // The losses are written in index order (555 first), then box 115
        // and the chain below it are recomputed.
        {"FrmPerdidas",
         115,
         {{525, "1,000"}},
         {{0, "2500"}},
         {"555=2,500", "525=1,000", "526=", "527=", "recalcula 115"}},
        // Box 200 gets its length limit before its total is recomputed.
        {"FrmExoneradas",
         200,
         {{535, "100"}, {200, "100"}},
         {{1, "250"}},
         {"535=100", "536=250", "537=", "538=", "539=", "200=100 limite 15", "recalcula 200"}},
        {"FrmInafectas",
         201,
         {},
         {{5, "999"}},
         {"530=", "531=", "532=", "533=", "534=", "540=999", "recalcula 201"}},
        // The total written into box 102 recomputes by the box's own change.
        {"frmFicta", 102, {}, {{0, "1200"}, {1, "300"}}, {"557=1,200", "558=300", "102=1,500"}},
        // The gain or loss goes to its box; the boxes' changes recompute.
        {"frmGanancias",
         520,
         {},
         {{0, "1000"}, {1, "1500"}},
         {"550=1,000", "551=(1,500)", "520=0", "523=(500)"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dialogo);
        forma.cajas = c.cajas;
        forma.registro.clear();
        AlAbrir(QString::fromLatin1(c.dialogo), [&](QDialog &d) {
            for (const auto &[linea, teclas] : c.tecleo)
                Escribe(d, linea, QString::fromLatin1(teclas));
            QTest::mouseClick(d.findChild<QPushButton *>("CmdGrabar"), Qt::LeftButton);
        });
        Abre(c.casilla);
        // A line left untyped writes back what its box held when it opened.
        EXPECT_EQ(forma.registro, c.registro);
    }
}

// Cancelar of box 200 keeps what the legal-norm annex left in line 539 and
// recomputes; Cancelar of the other breakdowns leaves the form untouched.
TEST_F(DesglosesSinFormulario, CancelarWritesOnlyTheLegalNormLine)
{
    for (int casilla : {200, 201, 115, 102, 520}) {
        SCOPED_TRACE(casilla);
        forma.cajas = {{539, "700"}, {535, "5"}};
        forma.registro.clear();
        const QString nombre = QHash<int, QString>{{200, "FrmExoneradas"},
                                                   {201, "FrmInafectas"},
                                                   {115, "FrmPerdidas"},
                                                   {102, "frmFicta"},
                                                   {520, "frmGanancias"}}
                                   .value(casilla);
        AlAbrir(nombre, [&](QDialog &d) {
            Escribe(d, 0, "9");
            QTest::mouseClick(d.findChild<QPushButton *>("cmdCancelar"), Qt::LeftButton);
        });
        Abre(casilla);
        const QStringList esperado = casilla == 200
                                         ? QStringList{"539=700", "200= limite 15", "recalcula 200"}
                                         : QStringList{};
        EXPECT_EQ(forma.registro, esperado);
    }
}
