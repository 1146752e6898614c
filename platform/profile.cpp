#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>

namespace profile {

QString windowsFolder()
{
    const QString dir = qEnvironmentVariable("WINDIR");
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vuk/windows");
}

QString settingsFile()
{
    return windowsFolder() + QStringLiteral("/KORDA.INI");
}

namespace {

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

QByteArray encode(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

struct Line {
    QByteArray raw;   // the line's bytes without its end
    QByteArray ending; // "\r\n", "\n" or empty on the last line
};

QList<Line> splitLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype nl = data.indexOf('\n', start);
        if (nl < 0) {
            lines.append({data.mid(start), {}});
            break;
        }
        qsizetype end = nl;
        if (end > start && data.at(end - 1) == '\r')
            --end;
        lines.append({data.mid(start, end - start), data.mid(end, nl + 1 - end)});
        start = nl + 1;
    }
    return lines;
}

// "[Name]" -> "Name"; empty when the line is not a section header.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return {};
}

bool keyOf(const QString &line, QString *key, QString *value)
{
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

QString readString(const QString &file, const QString &section, const QString &key,
                   const QString &def, int bufferSize)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return def;
    const QList<Line> lines = splitLines(f.readAll());
    bool inSection = false;
    for (const Line &l : lines) {
        const QString text = decode(l.raw);
        const QString name = sectionName(text);
        if (!name.isEmpty()) {
            inSection = sameName(name, section);
            continue;
        }
        QString k, v;
        if (inSection && keyOf(text, &k, &v) && sameName(k, key)) {
            if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                                  || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
                v = v.mid(1, v.size() - 2);
            if (bufferSize > 0 && v.size() > bufferSize - 1)
                v.truncate(bufferSize - 1);
            return v;
        }
    }
    return def;
}

bool writeString(const QString &file, const QString &section, const QString &key, const QString &value)
{
    QByteArray data;
    {
        QFile f(file);
        if (f.exists() && !f.open(QIODevice::ReadOnly))
            return false;
        if (f.isOpen())
            data = f.readAll();
    }
    QList<Line> lines = splitLines(data);
    const QByteArray eol = data.contains("\r\n") || data.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray newLine = encode(key + QLatin1Char('=') + value);

    qsizetype sectionStart = -1, sectionEnd = -1; // [start, end) of the section's lines
    qsizetype keyLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = decode(lines[i].raw);
        const QString name = sectionName(text);
        if (!name.isEmpty()) {
            if (sectionStart >= 0 && sectionEnd < 0)
                sectionEnd = i;
            if (sectionStart < 0 && sameName(name, section))
                sectionStart = i;
            continue;
        }
        QString k;
        if (sectionStart >= 0 && sectionEnd < 0 && keyLine < 0 && keyOf(text, &k, nullptr) && sameName(k, key))
            keyLine = i;
    }
    if (sectionStart >= 0 && sectionEnd < 0)
        sectionEnd = lines.size();

    if (keyLine >= 0) {
        if (lines[keyLine].raw == newLine)
            return true; // already written so: the file stays as it is
        lines[keyLine].raw = newLine;
    } else if (sectionStart >= 0) {
        // After the section's last non-blank line.
        qsizetype at = sectionEnd;
        while (at - 1 > sectionStart && lines[at - 1].raw.trimmed().isEmpty())
            --at;
        if (at > 0 && lines[at - 1].ending.isEmpty())
            lines[at - 1].ending = eol;
        lines.insert(at, {newLine, eol});
    } else {
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = eol;
        lines.append({encode(QLatin1Char('[') + section + QLatin1Char(']')), eol});
        lines.append({newLine, eol});
    }

    QByteArray out;
    for (const Line &l : lines)
        out += l.raw + l.ending;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    save.write(out);
    return save.commit();
}

} // namespace profile
