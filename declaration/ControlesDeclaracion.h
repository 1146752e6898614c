#pragma once
// The values of the declaration form's controls that both the save and the
// consistency check read: the option answers, the document-type lists, the
// occupation, the spouse's birth date, the payment control and the
// declarant's RUC.  The form collects them in one place (Frm0782::LeeControles)
// for both.

#include <QHash>
#include <QString>

// An option pair holds the index of its selected item, or -1 when the
// question is unanswered.
struct ControlesDeclaracion
{
    int optInmueble = -1; // 1 "Si", 2 "No"
    int OptElabora = -1;  // 1 "Contribuyente", 2 "Representante Legal"
    int optPor = -1;      // 1 "Personal", 2 "Soc. Conyugal"
    int optExonera = -1;  // 0 "No", 1 "Si" (and the pairs below)
    int optInafecta = -1;
    int optCondomino = -1;
    // Text of each document-type list (204-206, 224-227, 235, 301); a list
    // missing here reads as empty.
    QHash<int, QString> cmbtipdoc;
    QString cboProfesion; // the occupation list's text
    QString MkeFecNac;    // the spouse's birth date, as the masked box shows it
    // The payment control.
    QString formapago;
    QString banco;
    QString numcheque;
    QString importe;
    QString ruc; // the declarant's RUC (gsRuc)

    QString TipoDoc(int combo) const { return cmbtipdoc.value(combo); }
};
