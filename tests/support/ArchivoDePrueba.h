#pragma once
// Personalised data archives for tests: the eleven files written from rows,
// so that each case is a few lines.
//
//   ArchivoDePrueba a(ruc);
//   a.fila(2, {"06", pagador, "PAGADOR S.A.", "200503", "1500.00"});
//   a.linea(8, "200505|4819|1|");          // a raw (malformed) line
//   const QString zip = a.escribe(carpeta);

#include "tools/Personalizado.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ArchivoDePrueba
{
public:
    explicit ArchivoDePrueba(QString ruc)
        : m_ruc(std::move(ruc))
        , m_lineas(11)
    {}

    // A record of file k (1 to 11): each field closed by "|".
    ArchivoDePrueba &fila(int k, const QStringList &campos)
    {
        m_lineas[k - 1] << vuk::lineaRegistro(campos);
        return *this;
    }
    // A line of file k as it stands.
    ArchivoDePrueba &linea(int k, const QString &texto)
    {
        m_lineas[k - 1] << texto;
        return *this;
    }
    // Leaves file k out of the archive.
    ArchivoDePrueba &sin(int k)
    {
        m_faltan << k;
        return *this;
    }
    // An extra entry of the archive (name as stored, content).
    ArchivoDePrueba &entrada(const QString &nombre, const QByteArray &contenido)
    {
        m_extra.append({nombre, contenido});
        return *this;
    }

    const QList<QStringList> &lineas() const { return m_lineas; }
    QString base() const;

    // Writes the archive into the local folder under the name the import looks
    // for; returns its path ("" when it cannot be written).
    QString escribe(const QString &carpeta) const;

private:
    QString m_ruc;
    QList<QStringList> m_lineas;
    QList<int> m_faltan;
    QList<QPair<QString, QByteArray>> m_extra;
};
