// Dead keys on a real X server, typed through the X server as a user types
// them: on a Spanish keyboard the acute accent is a dead key, and ´ then E
// types É.  The text box gets the composed letter as an input method's
// commit, which the box once ignored: P ´E R E Z typed PREZ in the agent's
// name.  The commit is typed as the box's keys would type it: É in a name
// box, nothing in a digits box.
#include "core/forms/CajaFiltrada.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/frmAcercade.h"
#include "core/forms/mod_Combo.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "tests/declarationforms/FormularioDePrueba.h"
#include "tests/x11/GestorDeVentanas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>

namespace {

// Keys sent through the X server to the focused window, some 100 ms apart:
// a dead key that the keyboard's map lacks is mapped on the fly, and a key
// sent at once after it could miss the new map.  The program goes on
// handling its events meanwhile, as it does while a user types: the new map
// reaches it before the key.
bool Teclas(const QStringList &teclas)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"),
                              QStringLiteral("--delay"),
                              QStringLiteral("100")}
                      + teclas);
    return xdotool.waitForStarted(5000)
           && QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000)
           && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

TEST(TeclasMuertas, ADeadKeysAccentTypesTheLetterTheBoxsKeysTake)
{
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox did not start";
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Teclas muertas"));
    auto *capa = new QVBoxLayout(&ventana);
    auto *nombre = new campos::CajaFiltrada(campos::FiltroNombre(true), true);
    nombre->FijaLimite(40);
    auto *digitos = new campos::CajaFiltrada(campos::FiltroDigitos(), false);
    capa->addWidget(nombre);
    capa->addWidget(digitos);
    ventana.resize(300, 80);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    struct Caso
    {
        campos::CajaFiltrada *caja;
        QStringList teclas;
        QString texto;
    };
    const QList<Caso> casos{
        {nombre, {"dead_acute", "e"}, QString::fromUtf8("\u00c9")},
        {nombre, {"p", "dead_acute", "e", "r", "e", "z"}, QString::fromUtf8("P\u00c9REZ")},
        {digitos, {"1", "dead_acute", "e", "2"}, QStringLiteral("12")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas.join(QLatin1Char(' ')).toStdString());
        c.caja->setFocus();
        c.caja->clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.caja->hasFocus(); }, 2000));
        ASSERT_TRUE(Teclas(c.teclas));
        // Whatever the server still holds of them arrives.
        QTest::qWait(200);
        EXPECT_EQ(c.caja->text(), c.texto);
    }
}

// A read-only box takes no letter from a dead key: the compose input context
// sends its commit to the focused box whether it may change or not, and the
// profession's description beside its list showed ABOGADOéñ, the about
// window's version, the list of inconsistencies and a help page alike.
class SoloLecturaX11 : public FormularioDePrueba
{
protected:
    GestorDeVentanas gestor; // up before the form is shown
};

TEST_F(SoloLecturaX11, AReadOnlyBoxKeepsWhatTheProgramWroteUnderDeadKeys)
{
    ASSERT_TRUE(gestor.activo()) << "openbox did not start";
    QComboBox *profesiones = Control<QComboBox>(forma.get(), "cboProfesion");
    SeleccionaCombo(profesiones, QStringLiteral("01"), 2);
    Q_EMIT profesiones->activated(profesiones->currentIndex());
    auto *profesion = Control<QLineEdit>(forma.get(), "txtProfesion");
    ASSERT_EQ(profesion->text(), QStringLiteral("ABOGADO"));

    frmAcercade acercade;
    acercade.setModal(false);
    auto *version = Control<QLineEdit>(&acercade, "txtVersion");
    const QString textoVersion = version->text();

    // Pages of text the user reads: the list of inconsistencies, a help page.
    FrmConsist inconsistencias;
    inconsistencias.setModal(false);
    QPlainTextEdit *hallazgos = inconsistencias.TxtPreliminar;
    hallazgos->setPlainText(QStringLiteral("Hallazgos"));
    help::VisorAyuda ayuda;
    QTextBrowser *pagina = ayuda.Pagina();
    pagina->setPlainText(QStringLiteral("Ayuda"));

    const QStringList teclas{"a", "dead_acute", "e", "dead_tilde", "n", "b"};
    struct Caso
    {
        QWidget *ventana;
        QWidget *caja;
        std::function<QString()> texto;
        QString esperado;
    };
    const QList<Caso> casos{
        {forma.get(), profesion, [&] { return profesion->text(); }, QStringLiteral("ABOGADO")},
        {&acercade, version, [&] { return version->text(); }, textoVersion},
        {&inconsistencias,
         hallazgos,
         [&] { return hallazgos->toPlainText(); },
         QStringLiteral("Hallazgos")},
        {&ayuda, pagina, [&] { return pagina->toPlainText(); }, QStringLiteral("Ayuda")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString() + " " + c.caja->metaObject()->className());
        Muestra(c.caja);
        c.ventana->show();
        c.ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.ventana));
        c.caja->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.caja->hasFocus(); }, 2000));
        ASSERT_TRUE(Teclas(teclas));
        QTest::qWait(200);
        EXPECT_EQ(c.texto(), c.esperado);
    }
}

} // namespace
