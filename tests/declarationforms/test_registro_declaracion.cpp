// What the declaration library hands the program: the command that opens the
// declaration form finds it through the window registry once the library has
// registered itself, as Mirdal's main does.
#include "core/Comandos.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/RegistroDeclaracion.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

TEST(RegistroDeclaracion, TheFormCommandOpensTheDeclarationForm)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << env.error().toStdString();
    ASSERT_TRUE(env.connect());
    ASSERT_TRUE(env.install());
    gsUIT = QStringLiteral("3300");
    giOpcion = 1;

    formularios::quita(nombres::kFrm0782);
    EXPECT_FALSE(formularios::abre(nombres::kFrm0782, nullptr));

    RegistraDeclaracion();
    QString abierta;
    QTimer cierra;
    QObject::connect(&cierra, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            abierta = w->objectName();
            w->close();
        }
    });
    cierra.start(20);
    EXPECT_TRUE(formularios::abre(nombres::kFrm0782, nullptr));
    cierra.stop();
    formularios::quita(nombres::kFrm0782);
    EXPECT_EQ(abierta, QStringLiteral("Frm0782"));
}
