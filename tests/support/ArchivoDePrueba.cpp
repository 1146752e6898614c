/*
 * Names the archive from the RUC and writes files 1 to 11 as zip entries, leaving out those
 * removed with sin and adding the extra entries after them.
 */
#include "tests/support/ArchivoDePrueba.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "platform/Libreria.h"

#include <QDir>

QString ArchivoDePrueba::base() const
{
    return personalizado::KeyNombreArchivo(m_ruc, Libreria());
}

QString ArchivoDePrueba::escribe(const QString &carpeta) const
{
    QDir().mkpath(carpeta);
    QList<QPair<QString, QByteArray>> entradas;
    // Line list k-1 becomes file k; a file with no lines still gets an entry.
    for (int k = 1; k <= 11; ++k)
        if (!m_faltan.contains(k))
            entradas.append(
                {personalizado::NombreArchivo(base(), k), vuk::textoArchivo(m_lineas.at(k - 1))});
    entradas += m_extra;
    const QString ruta = QDir(carpeta).filePath(base() + QStringLiteral(".zip"));
    return vuk::escribeZip(ruta, entradas) ? ruta : QString();
}
