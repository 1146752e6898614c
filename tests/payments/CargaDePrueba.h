/*
 * Sets up a test fixture on top of EntornoDeclarante. SetUp derives two payer RUCs, pagadorA and
 * pagadorB, from fixed bases. Importa then writes an archive, extracts its eleven files into the
 * work folder and passes them to Transferencia. The running totals are kept in the totales member,
 * and the extracted files are deleted afterwards.
 */
#pragma once
// A family environment with the program's tables, the declarant of a sample
// taxpayer and an archive extracted into the work folder and loaded as the
// import dialog does.

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/CargaPersonalizada.h"
#include "annexes/payments/Descompresion.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/paths.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tests/support/EntornoDeclarante.h"

#include <gtest/gtest.h>
#include <QDir>

class CargaDePrueba : public EntornoDeclarante
{
protected:
    void SetUp() override
    {
        EntornoDeclarante::SetUp();
        // If the base fixture failed, the payers are not derived and the test stops.
        if (HasFatalFailure())
            return;
        // Appends the check digit, so both payers are valid RUCs distinct from each other.
        pagadorA = vuk::rucWithCheckDigit(QStringLiteral("2010012345"));
        pagadorB = vuk::rucWithCheckDigit(QStringLiteral("2050067890"));
    }

    // Extracts the archive into the work folder and loads it.
    personalizado::ResultadoTransferencia Importa(const ArchivoDePrueba &archivo)
    {
        const QString trabajo = localPath(gsRutaTmp);
        const QString zip = archivo.escribe(env.env().root + QStringLiteral("/entrada"));
        const QStringList nombres = personalizado::NombresArchivos(archivo.base());
        const personalizado::ResultadoDescompresion d = personalizado::Descomprime(zip,
                                                                                   trabajo,
                                                                                   nombres);
        // Only an expectation, so the load still runs and reports its own result if extraction
        // failed.
        EXPECT_TRUE(d.ok) << d.motivo.toStdString();
        const personalizado::ContextoValidacion ctx{libreria(), gsRuc, QDate(2006, 3, 1)};
        const auto r = personalizado::Transferencia(gdbDatos,
                                                    QDir(trabajo).filePath(archivo.base() + ".0"),
                                                    {gsRuc, gsPeriodo, gsFormulario},
                                                    ctx,
                                                    totales);
        // Runs after the load whatever its outcome, so no extracted file is left in the work
        // folder.
        personalizado::BorraArchivos(trabajo, nombres);
        return r;
    }

    static QStringList Filas(const QString &tabla) { return anexos::Filas(gdbDatos, tabla); }

    // Passed to every Transferencia call and kept between imports; tests compare or clear it
    // themselves.
    personalizado::TotalesImportacion totales;
    QString pagadorA, pagadorB;
};
