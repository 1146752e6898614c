#pragma once
// A spool registration committed at once, for the tests of the spool.

#include "printing/Spool.h"

namespace prueba {

// Registers a report file and commits at once: the row is appended, the empty
// file put in place, and the file name returned (without folder).  Throws
// report::Error when the registration fails; nothing is then left behind.
inline QString RegistraSpool(const QSqlDatabase &database,
                             const QString &carpetaRpt,
                             const QString &codRep,
                             int tipDoc,
                             const QString &numDoc,
                             const QString &usuario)
{
    report::SpoolRegistration registro(database, carpetaRpt, codRep, tipDoc, numDoc, usuario);
    registro.commit();
    return registro.archivo();
}

} // namespace prueba
