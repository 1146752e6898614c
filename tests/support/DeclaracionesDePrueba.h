#pragma once
// Saved returns with rows in every table, for the tests and benchmarks of the
// lists, the deletion and the order number: a CAB header, a few DET boxes and
// rows in every stored annex table of the installer's list (the import marker
// included).  Sent returns come from vuk::sendReturn.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace prueba {

struct Opciones
{
    int filasPorAnexo = 2; // rows in each stored annex table (the import marker holds one)
    int estado = 0;        // CAB estado
    int semana = 0;        // CAB/DET SEMANA
    QString rectifica = QStringLiteral("0");
};

// Writes the saved return of the RUC (period "2005", form "0762") in one
// transaction.  False, with the error, when a row cannot be written.
bool GrabaDeclaracion(QSqlDatabase &database,
                      const QString &ruc,
                      const Opciones &opciones = {},
                      QString *error = nullptr);

// Rows of the return of the RUC in a table (of one sending when correl is
// given); -1 when the table cannot be read.
int FilasDe(const QSqlDatabase &database,
            const QString &tabla,
            const QString &ruc,
            const QString &correl = QString());

// The stored annex tables (prefix F) and the history ones (prefix HF) of the
// installer's list.
QStringList TablasAlmacen();
QStringList TablasHistoria();

// Points the program's globals at the saved return of the RUC as the print
// selection does: period "2005", form "0762", the declarant's name, week 0,
// not a sent return, and no sending, order number or control code.
void ImprimeDeclaracion(const QString &ruc);

} // namespace prueba
