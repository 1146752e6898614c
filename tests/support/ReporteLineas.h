#pragma once
// Report lines as the tests write them, as text: read as the interpreter
// reads the file's bytes.

#include "printing/ReportFile.h"

#include <optional>

namespace prueba {

// A line of text read as the interpreter reads it from the file (its
// Windows-1252 bytes, the text field decoded).
inline report::ReportLine readReportLine(const QString &line)
{
    return report::readReportLine(report::encodeAnsi(line), true);
}

// The command of a well-formed line of the grammar (a head line with its
// closing tag); nullopt for a skipped or malformed line.
inline std::optional<report::ReportCommand> parseReportLine(const QString &line)
{
    const report::ReportLine r = readReportLine(line);
    if (r.status != report::ReportLine::Status::Command || !r.command.closed)
        return std::nullopt;
    return r.command;
}

} // namespace prueba
