#pragma once
// What the tests of the print windows share: a recording printer that hands
// its record over when the job is done with it, a small report file of
// numbered pages, and the texts a preview shows.

#include "printing/forms/frmPreview.h"
#include "tests/support/ImpresoraDePrueba.h"

#include <QFile>
#include <QList>
#include <QStringList>

// A recording printer that appends its record to `destino` when it is
// destroyed (after the job has ended or abandoned its document).
struct Grabadora : ImpresoraDePrueba
{
    QList<ImpresoraDePrueba> *destino = nullptr;
    ~Grabadora() override { destino->append(*this); }
};

// A report file of `hojas` pages, each holding the one text "Hoja n" (n from
// 1).  False when the file cannot be written.
inline bool EscribeHojas(const QString &ruta, int hojas)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (int p = 0; p < hojas; ++p) {
        if (p)
            f.write("pNuevaHoja\r\n");
        f.write(QStringLiteral("pPos|300|350|Hoja %1|True|16|%2|\r\n").arg(p + 1).arg(p).toLatin1());
    }
    return true;
}

// Every text the preview shows, surface after surface.
inline QStringList TextosDePrevia(const frmPreview &previa)
{
    QStringList textos;
    for (int i = 0; i < previa.iTotHojas(); ++i)
        for (const report::Trazo &t : previa.superficie(i)->superficie().trazos)
            textos << t.texto;
    return textos;
}
