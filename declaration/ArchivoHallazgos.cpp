/*
 * Writes the findings file through the SafeFile held in m_archivo. Crea opens it, Escribe appends
 * each line encoded as Windows-1252, and Cierra commits the file or cancels it, depending on
 * whether any write fell short.
 */
#include "declaration/ArchivoHallazgos.h"

#include "platform/cp1252.h"
#include "platform/paths.h"

ArchivoHallazgos::~ArchivoHallazgos() = default; // an unfinished file is dropped

bool ArchivoHallazgos::Crea(const QString &rutaSistema)
{
    // Clears the earlier outcome so that one object can write several files in turn.
    m_fallo = false;
    m_error.clear();
    m_archivo = std::make_unique<SafeFile>(localPath(rutaSistema));
    if (!m_archivo->open(QIODevice::WriteOnly)) {
        m_error = m_archivo->errorString();
        m_archivo.reset();
        return false;
    }
    return true;
}

void ArchivoHallazgos::Escribe(const QString &linea)
{
    if (!Abierto())
        return;
    const QByteArray bytes = cp1252::encode(linea) + QByteArrayLiteral("\r\n");
    // Only the first short write records its error text, so later failures keep the first message.
    if (m_archivo->write(bytes) != bytes.size() && !m_fallo) {
        m_fallo = true;
        m_error = m_archivo->errorString();
    }
}

bool ArchivoHallazgos::Cierra()
{
    if (!Abierto())
        return !m_fallo;
    if (m_fallo) {
        m_archivo->cancelWriting();
    } else if (!m_archivo->commit()) {
        m_fallo = true;
        m_error = m_archivo->errorString();
    }
    m_archivo.reset();
    return !m_fallo;
}
