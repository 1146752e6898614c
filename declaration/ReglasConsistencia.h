#pragma once
// The rules of the declaration's consistency check, apart from the form: the
// boxes come from the form's Casillero, everything else the rules read of the
// form (option answers, the document-type lists, the occupation, the spouse's
// birth date, the patrimonial total, the annex lists, the payment control and
// the declarant's RUC) from a DatosConsistencia that the form fills.
//
// The rules form one catalogue of fixed order (1 to 58); each rule is one test
// with at most one finding, a text followed by the suffix that names the part
// of the form where the data lies.

#include "declaration/ControlesDeclaracion.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class Casillero;

// What the rules read of the form besides its boxes.  An option pair holds the
// index of its selected item, or -1 when the question is unanswered.
struct DatosConsistencia : ControlesDeclaracion
{
    DatosConsistencia() { MkeFecNac = QStringLiteral("__/__/____"); }

    int OptGeneral = -1;
    int OptExtranjero = -1;
    int OptFideicomiso = -1;
    QString TxtTotal;                             // the patrimonial total
    bool hayExtranjero = false;                   // the list of investments abroad has rows
    bool hayFideicomisos = false;                 // the list of trust investments has rows
    QString numSuministros = QStringLiteral("0"); // co-owners, as NumSuministros gives it
    QDate hoy = QDate::currentDate();
};

struct Hallazgo
{
    int regla = 0; // number of the rule in the catalogue
    QString texto;
    QString sufijo;
    QString Linea() const { return texto + sufijo; }
};

// The section suffixes, verbatim.
namespace sufijo {
extern const QString S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13;
}

// Runs the rules in catalogue order.  Every failed rule is handed to
// `alFallar`; when that answers false the run ends there (the silent check).
// True when no rule failed.
bool RevisaReglas(const Casillero &casillas,
                  const DatosConsistencia &datos,
                  const std::function<bool(const Hallazgo &)> &alFallar);
// Every finding, in order.
QList<Hallazgo> HallazgosDeReglas(const Casillero &casillas, const DatosConsistencia &datos);

// The limit of box 122: |120| x |116| / (|511| + |115| + |113|), rounded with
// halves away from zero, as digits; empty when it cannot be computed or is 0.
QString Calcular122(const Casillero &casillas);

// The caps of boxes 117 and 519: the product rounded with halves to even.
double TopeMitadPar(double monto, double factor);

// The payment notice: empty when there is nothing to say, else the excess or
// order-of-payment text ending in a line feed.
QString SaldoaPagar(const QString &Deuda, const QString &Pago, const QString &Mensaje);

// True when the spouse's birth date is a real date from 01/01/1850 to today
// and the spouse is younger than 15 (days / 365).
bool ConyugeMenorDe15(const QString &fechaNacimiento, const QDate &hoy = QDate::currentDate());
