// One QApplication for every test program: forms are created and driven on the
// offscreen platform (or a real X server for the x11 tests).  F1 starts the
// help viewer built beside the tests.  A test ends at its first fatal
// failure, wherever it comes (FalloFatal.h).
#include "platform/database.h"
#include "platform/forms/CajaAccesible.h"
#include "platform/forms/SoloLectura.h"
#include "platform/qtspanish.h"
#include "platform/visorexterno.h"
#include "tests/support/FalloFatal.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prueba::Aplicacion app(argc, argv);
    installQtSpanish();
    // As in the programs: no read-only box takes an input method's text,
    // and an assistive tool writes only under a box's rules.
    soloLectura::Instala();
    accesible::Instala();
    db::setBusyTimeout(300);
    help::setViewerProgram(QStringLiteral(BUILD_DIR "/mirdal-ayuda"));
    ::testing::InitGoogleTest(&argc, argv);
    prueba::TerminaEnElPrimerFallo();
    return RUN_ALL_TESTS();
}
