#include "declaration/ArchivoHallazgos.h"

#include "platform/paths.h"

#include <QStringEncoder>

ArchivoHallazgos::~ArchivoHallazgos()
{
    if (m_archivo.isOpen())
        m_archivo.close();
}

bool ArchivoHallazgos::Crea(const QString &rutaSistema)
{
    if (m_archivo.isOpen())
        m_archivo.close();
    m_fallo = false;
    m_error.clear();
    m_archivo.setFileName(localPath(rutaSistema));
    if (!m_archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = m_archivo.errorString();
        return false;
    }
    return true;
}

void ArchivoHallazgos::Escribe(const QString &linea)
{
    if (!m_archivo.isOpen())
        return;
    QStringEncoder cp1252("windows-1252");
    QByteArray bytes = cp1252.encode(linea);
    bytes.append("\r\n");
    if (m_archivo.write(bytes) != bytes.size() && !m_fallo) {
        m_fallo = true;
        m_error = m_archivo.errorString();
    }
}

bool ArchivoHallazgos::Cierra()
{
    if (!m_archivo.isOpen())
        return !m_fallo;
    if (!m_archivo.flush() && !m_fallo) {
        m_fallo = true;
        m_error = m_archivo.errorString();
    }
    m_archivo.close();
    if (m_archivo.error() != QFileDevice::NoError && !m_fallo) {
        m_fallo = true;
        m_error = m_archivo.errorString();
    }
    return !m_fallo;
}
