#pragma once
// The settings and the system's own paths keep the backslash as separator and
// are joined as plain text; a path becomes a local one only when a file is
// opened.

#include <QString>

// "\tmp\VUK\RPT\00000001.PRN" -> "/tmp/VUK/RPT/00000001.PRN"
QString localPath(const QString &systemPath);
// The reverse, for writing a local folder into the settings: "/tmp/VUK/" -> "\tmp\VUK\"
QString systemPath(const QString &localPath);
