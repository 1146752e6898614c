#pragma once
// The identification checks of the declaration form, apart from its widgets:
// the declarant chosen, the three questions every return answers, the
// telephone and the import of the personalised data file; the look-ups that
// refuse a new return that already exists; the reading of a taxpayer-list
// item; the bounds of the spouse's birth date.

#include "platform/database.h"

#include <QList>
#include <QString>

// What the checks read of the identification tab.  An option pair holds the
// index of its selected item, or -1 when the question is unanswered.
struct DatosIdentificacion
{
    int opcion = 0;        // giOpcion: 1 new return, 2 existing
    QString textoRuc;      // the text of CmbRuc
    int optPor = -1;       // 1 "Personal", 2 "Soc. Conyugal"
    int optSom = -1;       // 0 "No", 1 "Si"
    int OptRectifica = -1; // 0 "No", 1 "Si"
    QString telefono;      // TxtTelefono
};

// Where the focus goes when a check fails in message mode.
enum class FocoIdent { SinCambio, CmbRuc, TxtTelefono };

struct FallaIdent
{
    int chequeo = 0; // 1 to 8
    QString texto;
    bool muestraTab0 = false; // brings the first tab forward in findings mode
    FocoIdent foco = FocoIdent::SinCambio;
};

// The texts of the refusal of a return that already exists and of the
// identification checks.
QString TextoDeclaracionExiste();

// The RUC of a taxpayer-list item: its first 11 characters, trimmed.
QString RucDeItem(const QString &item);

// The checks 1 to 8 in order: every failure, or only the first when
// `soloLaPrimera` (message mode).  Check 8 asks Obliga(gsRuc).  `err` receives
// a failed look-up of the import marker.
QList<FallaIdent> ChequeosIdent(const DatosIdentificacion &datos,
                                bool soloLaPrimera,
                                db::Error *err = nullptr);

// True when the working import marker holds a row for the RUC, gsPeriodo and
// gsFormulario.
bool Obliga(const QString &sRuc, db::Error *err = nullptr);

// True when CAB holds a saved return of the RUC (document type 6) for
// gsPeriodo and gsFormulario: the refusal of the identification checks and of
// the import.
bool ExisteDeclaracion(const QString &ruc, db::Error *err = nullptr);
// The same for the week giSemana, whatever the document type: the look-up of
// the taxpayer pick.
bool ExisteDeclaracionSemana(const QString &ruc, db::Error *err = nullptr);

// A taxpayer-list item cut back into the number and the three name parts by
// the two-digit lengths at its end.
struct ItemRuc
{
    QString ruc;
    QString paterno; // box 801
    QString materno; // box 802
    QString nombres; // box 803
    // gsNombre: paterno, a blank, materno, ", ", nombres.
    QString Nombre() const;
};
ItemRuc DescomponeItemRuc(const QString &item);

// The spouse's birth date as left when the field loses the focus: the text
// when it is a real date from 01/01/1850 to 01/01/2500, else the empty mask.
QString FechaNacimientoAlSalir(const QString &texto);
