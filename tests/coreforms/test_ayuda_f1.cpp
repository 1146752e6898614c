// F1 answers in every window the main window opens: the window's own page,
// else the program's, else the message that there is no help page.  Before,
// F1 in the Modificar list did nothing at all.
#include "annexes/investments/forms/RegistroInversiones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "core/Globales.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/MDIFrm.h"
#include "declaration/forms/RegistroDeclaracion.h"
#include "platform/visorexterno.h"
#include "printing/forms/RegistroModuloImpresion.h"
#include "tests/support/EsperaAyuda.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

TEST(AyudaF1, EveryWindowOfTheMainWindowAnswersF1)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t.install());
    ASSERT_TRUE(t.connect());
    RegistraListas();
    RegistraDeclaracion();
    RegistraPagos();
    RegistraInversiones();
    RegistraModuloImpresion();
    MDIFrm principal;
    ASSERT_TRUE(principal.Load());

    const char *const comandos[] = {"mnuNueva",
                                    "mnuModificar",
                                    "mnuEliminar",
                                    "mnuImprimir",
                                    "mnuRegistrarOrden",
                                    "mnuEliminarEnviada",
                                    "mnuImprimirEnviada",
                                    "mnuProfesiones",
                                    "mnuBancos",
                                    "mnuUIT",
                                    "mnuAcercade"};
    QMap<QString, QString> respuestas; // window (command/objectName) -> answer
    for (const char *comando : comandos) {
        QAction *accion = principal.findChild<QAction *>(QString::fromLatin1(comando));
        ASSERT_NE(accion, nullptr) << comando;
        QSet<QWidget *> vistas;
        QTimer sondeo;
        QObject::connect(&sondeo, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || qobject_cast<QMessageBox *>(w))
                return;
            if (vistas.contains(w))
                return;
            vistas.insert(w);
            // The answer: the page the help's viewer showed, or the message.
            const auto antes = espera_ayuda::ahora(t.messages.boxes);
            QTest::keyClick(w, Qt::Key_F1);
            respuestas[QString::fromLatin1(comando) + QLatin1Char('/') + w->objectName()]
                = espera_ayuda::respuesta(antes, t.messages.boxes);
            w->hide(); // ends the window's modal loop, whatever its own Salir asks
        });
        sondeo.start(20);
        accion->trigger();
        sondeo.stop();
        EXPECT_FALSE(vistas.isEmpty()) << comando << " opened no window";
    }
    for (auto it = respuestas.cbegin(); it != respuestas.cend(); ++it)
        EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString() << " gave no answer to F1";
    // The Modificar list has no page of its own: the program's answers.
    EXPECT_EQ(respuestas.value(QStringLiteral("mnuModificar/frmModFor")),
              QStringLiteral("1039.html"));
    QStringList vistas = respuestas.keys();
    EXPECT_GE(vistas.size(), int(std::size(comandos))) << vistas.join(' ').toStdString();
    help::closeViewer();
}

} // namespace
