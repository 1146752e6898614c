/*
 * Swaps one separator for the other, character for character; nothing else in the path changes.
 */
#include "platform/paths.h"

QString localPath(const QString &systemPath)
{
    QString p = systemPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString systemPath(const QString &localPath)
{
    QString p = localPath;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}
