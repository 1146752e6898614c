#pragma once
// The files that the system's programs replace through the safe-write
// routine, folder by folder, as whole-name patterns of their targets.  The
// new files a killed writer leaves are named after these targets
// (safefile::newFilePattern), and the start-up clean-ups of Mirdal and Brolin
// remove nothing else: a folder such as the Windows folder is shared with
// other programs.  Header only: Brolin reads it without linking the core.

#include <QString>
#include <QStringList>

namespace propios {

// The Windows folder: the settings file.
inline const QString kConfiguracion = QStringLiteral("KORDA\\.INI");

// The family folder: the consistency check's findings file and the PDF that
// its print makes beside it when there is no printer.
inline const QString kHallazgos = QStringLiteral("Mens\\.txt");
inline const QString kPdfHallazgos = QStringLiteral("Mens\\.pdf");

// RPT: the report files the spool names, and their PDFs.
inline const QString kReporte = QStringLiteral("[0-9]{8}\\.PRN");
inline const QString kPdfReporte = QStringLiteral("[0-9]{8}\\.pdf");

// Brolin's base name: form (4), period (6), the week's digit and the number
// after "NC" (up to 8), letters and digits only.  Its copy of the report
// lies in RPT, its text file in TMP.
inline const QString kCopiaResumen = QStringLiteral("[0-9A-Za-z]{10}[0-9][0-9A-Za-z]{0,8}\\.PRN");
inline const QString kTextoResumen = QStringLiteral("[0-9A-Za-z]{10}[0-9][0-9A-Za-z]{0,8}\\.txt");

// What each folder holds of the programs' files.
inline QStringList carpetaWindows()
{
    return {kConfiguracion};
}
inline QStringList carpetaFamilia()
{
    return {kHallazgos, kPdfHallazgos};
}
inline QStringList carpetaRpt()
{
    return {kReporte, kPdfReporte, kCopiaResumen};
}
inline QStringList carpetaTmp()
{
    return {kTextoResumen};
}

} // namespace propios
