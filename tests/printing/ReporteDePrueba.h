#pragma once
// What the tests of the report job share: an installed, connected
// environment whose globals point at the saved return of the first sample
// taxpayer as the print selection points them, the selection of the form and
// annex check boxes, the report table and header fields the job is given, and
// a job written into memory.

#include "core/Globales.h"
#include "printing/ReporteDeclaracion.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/ReporteFilas.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QStringList>

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

class ReporteDePrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << qPrintable(env.error());
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        ruc = vuk::sampleTaxpayers().at(0).ruc;
        prueba::ImprimeDeclaracion(ruc);
    }

    // The saved return of the RUC, with its CAB, DET and annex rows.
    void grabaDeclaracion()
    {
        QString error;
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << qPrintable(error);
    }

    // Runs `escribe` on a job over a report file in memory, 104 characters
    // wide, with the return's `valores`, and returns the file's
    // bytes; `paginas` receives the writer's page count.
    QByteArray EnMemoria(const report::SeleccionImpresion &sel,
                         const std::function<void(report::TrabajoReporte &)> &escribe,
                         int *paginas = nullptr) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        report::ReportWriter w(&buffer);
        w.giAnchoPagina = 104;
        report::TrabajoReporte t(w, sel, gdbDatos, valores);
        escribe(t);
        if (paginas)
            *paginas = w.giPagina;
        return buffer.data();
    }

    // The whole report of a selection, the rows of `filas`, in memory.
    QByteArray EscribeReporte(const report::SeleccionImpresion &sel, int *paginas = nullptr) const
    {
        return EnMemoria(
            sel,
            [this](report::TrabajoReporte &t) { report::ReporteDeclaracion(t, filas); },
            paginas);
    }

    // The lines of a report file, without their line ends.
    static QStringList Lineas(const QByteArray &bytes)
    {
        return report::decodeAnsi(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TestEnvironment env;
    QString ruc;
    // The report table of the job (the program's, unless the test changes
    // its writers) and the values of the return it prints.
    QList<report::FilaReporte> filas = report::TablaReporte();
    report::ValoresImpresos valores;
};

// The form pages or not, and the annex check boxes given.
inline report::SeleccionImpresion Seleccion(bool formulario, std::initializer_list<int> anexos)
{
    report::SeleccionImpresion s;
    s.formulario = formulario;
    for (int a : anexos)
        s.anexos.at(size_t(a)) = true;
    return s;
}
