// Quessa, the table installer.  It has no window: its messages go through the
// message seam, whose console presenter writes each one's title and text to
// standard error and takes the default answer.  The exit status is 0 for a
// complete install, 1 when a statement failed and 2 when the install stopped.
#include "installer/Instalador.h"
#include "platform/qtspanish.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    installQtSpanish();
    switch (installer::Instalador().Main()) {
    case installer::Resultado::Completo:
        return 0;
    case installer::Resultado::ConFallas:
        return 1;
    case installer::Resultado::Detenido:
        return 2;
    }
    return 2;
}
