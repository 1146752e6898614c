#pragma once
// How a return's boxes are stored as DET rows, apart from the widgets: which
// values are never written, which boxes keep the text as typed, the
// whole-number form of the others, and the box rows a save writes from what
// the form shows, in the order it writes them.

#include "declaration/ControlesDeclaracion.h"

#include <QList>
#include <QMap>
#include <QString>

// True when a value is never written: blank after trimming, the empty masks
// "________" and "__/__/____", or null.
bool CasillaSinValor(const QString &valor);
// True for the boxes whose I_VALOR is the text as typed: 005, 012, 015, 025,
// 028, 208, 209, 211, 215, 217, 218, 219, 229, 230, 234, 236, 302, 721, 871,
// 815 to 835 and the co-owners' document numbers 401, 403, ... 499.
bool CasillaComoTexto(int casilla);
// A value under vb::kMascaraPlana: a numeric text becomes its
// rounded whole number without separators (parentheses and a minus negative);
// any other text comes back unchanged.
QString FormatoEntero(const QString &valor);
// I_VALOR of a box: the text as typed or FormatoEntero of it.
QString ValorAlmacenado(int casilla, const QString &valor);
// idcasilla of a box row: "05" for box 180, "01" for every other box.
QString IdCasilla(int casilla);
// The box number as DET holds it: three digits ("025").
QString TextoCasilla(int casilla);

// One box row to write: the box and its value before formatting.
struct CasillaGrabada
{
    int casilla = 0;
    QString valor;
    bool operator==(const CasillaGrabada &o) const
    {
        return casilla == o.casilla && valor == o.valor;
    }
};

// Everything the save reads from the form for the box rows.  An option group
// holds the index of its selected answer, -1 when none is selected.
struct CapturaFormulario : ControlesDeclaracion
{
    QMap<int, QString> txtValor; // TxtValor texts by box
    QString periodo;             // gsPeriodo
    QString telefono;            // TxtTelefono
    QString totalFideicomiso;    // LblTotalFid caption
    int rectifica = -1;          // OptRectifica: 0 No, 1 Si
    int som = -1;                // optSom: 0 No, 1 Si
};

// The box rows of the form, in the order the save writes them: the boxes of
// entrada::ListaCasillas() first, then the others (the co-owner
// boxes, which come from their working table, are not among them).  Values are
// as the form holds them; rows without a value are still listed and are
// skipped when written.
QList<CasillaGrabada> CasillasDelFormulario(const CapturaFormulario &f);

// The box pairs of the co-owners: box 400 + 2i the document type and 401 + 2i
// the document number of co-owner i (from 0).
inline constexpr int kMaximoCondominos = 50;
struct CondominoGrabado
{
    QString tipoDoc;
    QString numero;
};
QList<CasillaGrabada> CasillasDeCondominos(const QList<CondominoGrabado> &condominos);

// The payment fields of the CAB row for a payment type ("C" cheque, "E" cash,
// anything else none).
struct PagoCabecera
{
    QString bcolibrad, nrocheque, cheque, efectivo;
    bool operator==(const PagoCabecera &o) const
    {
        return bcolibrad == o.bcolibrad && nrocheque == o.nrocheque && cheque == o.cheque
               && efectivo == o.efectivo;
    }
};
PagoCabecera PagoDeCabecera(const QString &formapago,
                            const QString &banco,
                            const QString &numcheque,
                            const QString &importe);
