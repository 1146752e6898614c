// A check that fails ends its test, naming what failed, and never the test
// program: a helper fed a path that names no live object, a call the bridge
// answers with an error, a call on what a lookup did not find, and a script
// for a modal window whose check fails.  The tool's helpers went on past
// such a failure to an object that was not there and ended the program; a
// fatal failure in a helper left only that helper, and its caller went on
// (to the first row of an empty list); a script's failure left its window
// open, and the loop the test waited in with it.  Each case fails in a run
// of its own, judged here: the run ends by itself, failed, its failure names
// the call, and nothing after the failure ran.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/support/CorridaAparte.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Herramienta;

namespace {

// What a run apart prints where it went on past its failure.
const char kSiguio[] = "PRUEBA: went on past the failure";

class FallosDeUnaPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        auto *capa = new QVBoxLayout(&ventana);
        vista = new QTableView(&ventana);
        vista->setModel(&modelo);
        capa->addWidget(vista);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
    }

    // The name of the object at a path, as the grid tests read it.
    QString Nombre(const QString &ruta)
    {
        return tool->Propiedad(ruta, Atspi("Accessible"), QStringLiteral("Name")).toString();
    }

    // A check of a helper's that fails.
    static void Revisa(const QDialog &dialogo)
    {
        ASSERT_EQ(dialogo.windowTitle(), QStringLiteral("otra")) << "the script's own check";
    }

    // Fails on the case, as a helper's caller would go on from there.
    void Falla(const QString &caso)
    {
        if (caso == QLatin1String("ido")) {
            // A line read, then gone: its path names nothing any more.
            auto *caja = new QLineEdit(&ventana);
            ventana.layout()->addWidget(caja);
            QCoreApplication::processEvents();
            const QString ruta = prueba::Ruta(caja);
            delete caja;
            QCoreApplication::processEvents();
            Nombre(ruta);
        } else if (caso == QLatin1String("error")) {
            tool->PideObjeto(QAccessible::queryAccessibleInterface(vista),
                             Atspi("Table"),
                             QStringLiteral("GetAccessibleAt"),
                             {99, 0});
        } else if (caso == QLatin1String("nada")) {
            tool->Presiona(ventana.findChild<QPushButton *>(QStringLiteral("Grabar")));
        } else if (caso == QLatin1String("guion")) {
            bool hecho = false;
            prueba::AlAbrir<QDialog>([&](QDialog &dialogo) {
                Revisa(dialogo);
                std::puts(kSiguio);
                hecho = true;
                dialogo.accept();
            });
            QDialog dialogo(&ventana);
            dialogo.setWindowTitle(QStringLiteral("una"));
            dialogo.exec();
            EXPECT_TRUE(hecho) << "the script ran to its end";
        }
    }

    QWidget ventana;
    QStandardItemModel modelo{2, 2};
    QTableView *vista = nullptr;
    std::unique_ptr<Herramienta> tool;
};

TEST_F(FallosDeUnaPrueba, AFailedCheckEndsItsTestNamingWhatFailedAndNotTheProgram)
{
    if (!prueba::CasoAparte().isEmpty()) {
        Falla(prueba::CasoAparte());
        std::puts(kSiguio);
        return;
    }
    const QString ruta = QStringLiteral(" on /org/a11y/atspi/accessible/\\d+: ");
    const struct
    {
        const char *caso;
        QString dice; // what the failure says, as a pattern
    } casos[] = {
        {"ido",
         QRegularExpression::escape(
             QStringLiteral("org.freedesktop.DBus.Properties.Get(\"org.a11y.atspi.Accessible\", "
                            "\"Name\")"))
             + ruta + QStringLiteral("org\\.freedesktop\\.DBus\\.Error\\.")},
        {"error",
         QRegularExpression::escape(QStringLiteral("org.a11y.atspi.Table.GetAccessibleAt(99, 0)"))
             + ruta},
        {"nada",
         QRegularExpression::escape(
             QStringLiteral("org.a11y.atspi.Action.DoAction(0) on no path: no object to call"))},
        {"guion", QStringLiteral("the script's own check")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const prueba::Corrida r = prueba::CorreAparte(QString::fromLatin1(c.caso));
        const std::string salida = r.salida.toStdString();
        EXPECT_TRUE(r.sola) << "the run ended by a signal, or never:\n" << salida;
        EXPECT_EQ(r.codigo, 1) << salida;
        EXPECT_TRUE(r.salida.contains(QStringLiteral("[  FAILED  ]"))) << salida;
        EXPECT_TRUE(r.salida.contains(QRegularExpression(c.dice)))
            << "no failure says " << c.dice.toStdString() << ":\n"
            << salida;
        EXPECT_FALSE(r.salida.contains(QLatin1String(kSiguio))) << salida;
    }
}

} // namespace
