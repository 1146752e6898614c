#pragma once
// A help folder of the tests' own, in a temporary folder, with a page writer:
// "<raiz>/0762/Mirdal" is the help, the rest of <raiz> lies outside it.

#include "platform/help.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class CarpetaDeAyuda : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        carpeta = raiz.filePath("0762/Mirdal");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        help::setHelpFile(carpeta);
    }
    void TearDown() override { help::setHelpFile(QString()); }

    static void escribe(const QString &ruta, const QByteArray &bytes)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QString enAyuda(const QString &nombre) const { return QDir(carpeta).filePath(nombre); }
    // Writes the page of a context; its local path.
    QString pagina(int contexto, const QByteArray &html)
    {
        const QString ruta = enAyuda(QString::number(contexto) + ".html");
        escribe(ruta, html);
        return ruta;
    }

    QTemporaryDir raiz;
    QString carpeta;
    RecordingPresenter mensajes;
};

inline QByteArray anidado(const QByteArray &abre, const QByteArray &cierra, int veces)
{
    return "<html><body>" + abre.repeated(veces) + "HONDO" + cierra.repeated(veces)
           + "</body></html>";
}
