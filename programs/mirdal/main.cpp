// Mirdal, the declaration program.
#include "annexes/investments/forms/RegistroInversiones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/MDIFrm.h"
#include "declaration/forms/RegistroDeclaracion.h"
#include "platform/Libreria.h"
#include "platform/forms/CajaAccesible.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "platform/forms/SoloLectura.h"
#include "platform/qtspanish.h"
#include "platform/singleinstance.h"
#include "printing/forms/RegistroModuloImpresion.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installQtSpanish();
    // Every window opens wide enough for its whole title.
    medidas::InstalaAnchoDeTitulos();
    // No read-only box takes an input method's text, and an assistive tool
    // writes into a box only under the box's own rules.
    soloLectura::Instala();
    accesible::Instala();
    // VUK_MESSAGES=console sends the message boxes to standard error (scripts
    // and tests that run the program without a person).
    MessageBoxPresenter presenter;
    if (qEnvironmentVariable("VUK_MESSAGES") != QLatin1String("console"))
        msg::setPresenter(&presenter);

    Libreria libreria;
    goLibreria = &libreria;
    gsPeriodo = QStringLiteral("2005");
    giSemana = 0;

    SingleInstance instancia(QStringLiteral("mirdal-0762"));
    if (!VerificaEntorno(instancia))
        return 1;

    // Each library hands the program the windows it offers.
    RegistraListas();
    RegistraDeclaracion();
    RegistraPagos();
    RegistraInversiones();
    RegistraModuloImpresion();

    MDIFrm principal(nullptr, true);
    if (!principal.Load())
        return 1;
    const int rc = app.exec();
    CierraBase();
    return rc;
}
