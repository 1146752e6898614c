#pragma once
// Profile-string settings files (KORDA.INI).  Section and key names compare
// without case; a value is the raw text after the first '=', trimmed, with one
// pair of enclosing quotes removed.  Files are Windows-1252 (UTF-8 when they
// start with a byte-order mark); lines end in CR LF, LF or CR alone.  A write
// changes only its own line (or adds the key to its section), keeps every
// other byte, and replaces the file only once the whole new file is written:
// on failure the old file stays as it was.

#include <QString>

namespace profile {

// The folder standing for the Windows folder: $WINDIR, or a per-user default.
QString windowsFolder();
// Local path of KORDA.INI in the Windows folder.
QString settingsFile();

// The value of key in section, at most bufferSize - 1 characters; def when the
// file, the section or the key is missing.
QString readString(const QString &file,
                   const QString &section,
                   const QString &key,
                   const QString &def = QString(),
                   int bufferSize = 255);
// Writes key=value into section, creating the file and the section as needed.
bool writeString(const QString &file,
                 const QString &section,
                 const QString &key,
                 const QString &value,
                 QString *error = nullptr);

// Why the settings file cannot be read (the system's reason); empty when it
// can.  Anything but a regular file (a fifo, a device) is refused at once,
// without waiting on it: "no es un archivo".  readString() reads such a name
// as a missing file, and writeString() fails on it.
QString unreadable(const QString &file);
// The same for a settings file that is there; empty when it is missing (the
// programs then go on with empty settings) or can be read.
QString unreadableIfPresent(const QString &file);
// The message that names a settings file that cannot be read, and why.
QString unreadableMessage(const QString &shownName, const QString &reason);

} // namespace profile
