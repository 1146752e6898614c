/*
 * Reads and edits settings files at the byte level. Each file is split into lines that keep their
 * own endings, with any UTF-8 mark set apart. Lines are decoded only to recognise headers and
 * keys. readString returns the first matching key in any part of the file under a matching header.
 * writeString finds the first matching section and its first matching key, then replaces, inserts
 * or appends one line and passes the whole new file to safefile::write.
 */
#include "platform/profile.h"

#include "platform/cp1252.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace profile {

// $WINDIR wins when it is set and non-empty; otherwise the folder is vuk/windows under the user's
// generic data location.
QString windowsFolder()
{
    const QString dir = qEnvironmentVariable("WINDIR");
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/vuk/windows");
}

QString settingsFile()
{
    return windowsFolder() + QStringLiteral("/KORDA.INI");
}

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// The file's text: Windows-1252, or UTF-8 when it starts with a byte-order
// mark (an editor saved it so); the mark itself is kept apart.
struct Contents
{
    QByteArray bom;
    QByteArray body;
};

Contents splitBom(const QByteArray &data)
{
    // Only the three-byte UTF-8 mark is recognised; the body is everything after it.
    if (data.startsWith(kBom))
        return {kBom, data.mid(kBom.size())};
    return {{}, data};
}

QString decode(const QByteArray &bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : cp1252::decode(bytes);
}

QByteArray encode(const QString &text, bool utf8)
{
    return utf8 ? text.toUtf8() : cp1252::encode(text);
}

struct Line
{
    QByteArray raw;    // the line's bytes without its end
    QByteArray ending; // "\r\n", "\n", "\r" or empty on the last line
};

// Lines end in CR LF, LF or a lone CR.
QList<Line> splitLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype start = 0;
    // Empty data gives no lines, and data that ends in a line ending gives no empty last line:
    // "a\n" is one line, "a" with ending "\n".
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data.at(end) != '\n' && data.at(end) != '\r')
            ++end;
        if (end >= data.size()) {
            lines.append({data.mid(start), {}});
            break;
        }
        // A CR directly followed by LF forms one two-byte ending; any other CR is an ending by
        // itself. So "a\r\nb\rc" gives "a"+"\r\n", "b"+"\r" and "c" with no ending.
        const qsizetype next = data.at(end) == '\r' && end + 1 < data.size()
                                       && data.at(end + 1) == '\n'
                                   ? end + 2
                                   : end + 1;
        lines.append({data.mid(start, end - start), data.mid(end, next - end)});
        start = next;
    }
    return lines;
}

// "[Name]" -> "Name"; empty when the line is not a section header.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    // Text after the first ']' is ignored, so "[Main] ; x" gives "Main"; "[]" gives empty and so
    // counts as no header.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return {};
}

bool keyOf(const QString &line, QString *key, QString *value)
{
    // The line is split at its first '=', so a value may itself contain '='; a key that trims to
    // empty, as in "=x", makes the line no key.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString readString(const QString &file,
                   const QString &section,
                   const QString &key,
                   const QString &def,
                   int bufferSize)
{
    // Never waits on a fifo or reads a device standing at the name.
    QByteArray raw;
    // A missing file, or anything other than a regular file, reads as no file and gives def.
    if (safefile::readRegular(file, &raw) != 0)
        return def;
    const Contents contents = splitBom(raw);
    const bool utf8 = !contents.bom.isEmpty();
    const QList<Line> lines = splitLines(contents.body);
    bool inSection = false;
    for (const Line &l : lines) {
        const QString text = decode(l.raw, utf8);
        const QString name = sectionName(text);
        if (!name.isEmpty()) {
            // Each header sets inSection again, so a section whose name appears twice is searched
            // in both places.
            inSection = sameName(name, section);
            continue;
        }
        QString k, v;
        if (inSection && keyOf(text, &k, &v) && sameName(k, key)) {
            // One pair of quotes is removed only when both ends match: "\"a\"" gives a, but "\"a'"
            // stays as it is.
            if (v.size() >= 2
                && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                    || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
                v = v.mid(1, v.size() - 2);
            // With the default of 255, at most 254 characters are kept; zero or a negative size
            // sets no limit.
            if (bufferSize > 0 && v.size() > bufferSize - 1)
                v.truncate(bufferSize - 1);
            return v;
        }
    }
    return def;
}

bool writeString(const QString &file,
                 const QString &section,
                 const QString &key,
                 const QString &value,
                 QString *error)
{
    QByteArray raw;
    // When nothing stands at the name, the write starts from empty contents; something there that
    // cannot be read stops the write with its reason.
    if (safefile::nameTaken(file)) {
        const int err = safefile::readRegular(file, &raw);
        if (err != 0) {
            if (error)
                *error = safefile::reason(err);
            return false;
        }
    }
    const Contents contents = splitBom(raw);
    const bool utf8 = !contents.bom.isEmpty();
    const QByteArray &data = contents.body;
    QList<Line> lines = splitLines(data);
    // New lines end the way the file's first line does.
    QByteArray eol = QByteArrayLiteral("\r\n");
    // When the first line has no ending (the file is empty or a single line), new lines end in CR
    // LF.
    if (!lines.isEmpty() && !lines.first().ending.isEmpty())
        eol = lines.first().ending;
    // Written in the file's own encoding, with no spaces around '='.
    const QByteArray newLine = encode(key + QLatin1Char('=') + value, utf8);

    qsizetype sectionStart = -1, sectionEnd = -1; // [start, end) of the section's lines
    qsizetype keyLine = -1;
    // sectionStart is the first header with the section's name, and sectionEnd is the next header
    // after it. Later sections of the same name, and later copies of the key, are left alone.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = decode(lines[i].raw, utf8);
        const QString name = sectionName(text);
        if (!name.isEmpty()) {
            if (sectionStart >= 0 && sectionEnd < 0)
                sectionEnd = i;
            if (sectionStart < 0 && sameName(name, section))
                sectionStart = i;
            continue;
        }
        QString k;
        if (sectionStart >= 0 && sectionEnd < 0 && keyLine < 0 && keyOf(text, &k, nullptr)
            && sameName(k, key))
            keyLine = i;
    }
    if (sectionStart >= 0 && sectionEnd < 0)
        sectionEnd = lines.size();

    if (keyLine >= 0) {
        // Raw bytes are compared, so "Key = v" is rewritten as "Key=v"; an identical line returns
        // true without touching the file.
        if (lines[keyLine].raw == newLine)
            return true; // already written so: the file stays as it is
        lines[keyLine].raw = newLine;
    } else if (sectionStart >= 0) {
        // After the section's last non-blank line.
        qsizetype at = sectionEnd;
        // Steps back over trailing blank lines but never onto the header: in "[S]","a=1","","[T]"
        // the new line goes in at index 2, ahead of the blank.
        while (at - 1 > sectionStart && lines[at - 1].raw.trimmed().isEmpty())
            --at;
        // A preceding line with no ending (the file's last line) gets one, so the new line is not
        // joined onto it.
        if (at > 0 && lines[at - 1].ending.isEmpty())
            lines[at - 1].ending = eol;
        lines.insert(at, {newLine, eol});
    } else {
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = eol;
        lines.append({encode(QLatin1Char('[') + section + QLatin1Char(']'), utf8), eol});
        lines.append({newLine, eol});
    }

    // The mark, if there was one, goes back in front, so the file keeps its encoding.
    QByteArray out = contents.bom;
    for (const Line &l : lines)
        out += l.raw + l.ending;
    // The folder is created first, so the first write can create KORDA.INI in a folder that does
    // not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return safefile::write(file, out, error);
}

QString unreadable(const QString &file)
{
    return safefile::unreadable(file);
}

QString unreadableIfPresent(const QString &file)
{
    // A missing name gives empty, since the programs then go on with empty settings.
    return safefile::nameTaken(file) ? unreadable(file) : QString();
}

QString unreadableMessage(const QString &shownName, const QString &reason)
{
    return QStringLiteral("No se puede leer el archivo de configuración ") + shownName
           + QStringLiteral(" (") + reason + QStringLiteral(").");
}

} // namespace profile
