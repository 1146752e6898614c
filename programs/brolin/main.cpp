// brolin: writes the submission summary of the saved return named on its
// command line.  It has no window; its messages go to standard error.
#include "platform/qtspanish.h"
#include "summary/SummaryRun.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    installQtSpanish();
    return summary::Main(summary::TextoArgumentos(QCoreApplication::arguments()));
}
