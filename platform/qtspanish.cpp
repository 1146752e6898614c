/*
 * Loads Qt's Spanish qtbase catalogue into a static translator and installs it on the application.
 */
#include "platform/qtspanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installQtSpanish()
{
    static QTranslator catalogo;
    // A catalogue already loaded by an earlier call makes later calls return true at once.
    if (!catalogo.isEmpty())
        return true;
    return catalogo.load(QLocale(QLocale::Spanish),
                         QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           && QCoreApplication::installTranslator(&catalogo);
}
