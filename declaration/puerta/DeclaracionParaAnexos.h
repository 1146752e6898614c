#pragma once
// What the annex windows see of the declaration form: its boxes by number, to
// read and to write, the calculation that follows a box, the window they open
// over, and what the import hands back.  The form implements it and keeps its
// widgets to itself; an annex window includes this header and never the
// form's own.
//
// Every write of an annex into a box goes through Escribe, and runs the
// box's change handling on the form (the calculations that depend on the box)
// as a typed change does.

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

class DeclaracionParaAnexos
{
public:
    virtual ~DeclaracionParaAnexos() = default;

    // The window the annex windows open over.
    virtual QWidget *Ventana() = 0;

    // ---- Boxes
    // The text box n shows ("" for a number that is no box of the form).
    virtual QString Lee(int casilla) const = 0;
    // Its value: 0 when blank, else the whole number it reads as (the
    // absolute value in the boxes shown in parentheses).
    virtual double Vale(int casilla) const = 0;
    // True when it is blank.
    virtual bool Vacio(int casilla) const = 0;
    // Writes box n: its new length limit first (kept when 0 or less), then
    // the text.  A number that is no box of the form is ignored.
    virtual void Escribe(int casilla, const QString &texto, int limite = 0) = 0;
    // Runs now, whatever the box holds, the calculations that follow box n:
    // for a box that totals its lines (115, 200, 201) the total from the lines
    // and the boxes below it (box 200 and 201: the year's income, 518); for
    // any other box the calculations its change runs.
    virtual void Recalcula(int casilla) = 0;

    // Escribe for one box, as the annex lists take their writer.
    std::function<void(int limite, const QString &texto)> EscritorCasilla(int casilla)
    {
        return
            [this, casilla](int limite, const QString &texto) { Escribe(casilla, texto, limite); };
    }

    // ---- What the import window hands back
    // A load ended well: the answer on the personalised file can no longer
    // change.
    virtual void ImportacionTerminada() = 0;
    // As it closes: each imported total (decimal text) added to what its box
    // holds, in the order given, the box shown under its mask (deductions in
    // parentheses); the co-owner question opens when box 100 took a total;
    // box 107 becomes `casilla107`.  Each write runs the box's change handling.
    virtual void SumaImportados(const QList<QPair<int, QString>> &totales, const QString &casilla107)
        = 0;

    // ---- The windows the form opens
    // The annex window of an assistant box: registered by the annex modules
    // in the program's registry under the box's assistant name, opened over
    // the form with the box as the opening's casilla; until a box has one,
    // its keys are swallowed and nothing opens.  An empty `abrir` removes it.
    using Asistente = std::function<void(DeclaracionParaAnexos &forma, int casilla)>;
    static QString NombreAsistente(int casilla);
    static void RegistraAsistente(int casilla, Asistente abrir);
    // The import window, registered under this name by the import module;
    // Importar opens it over the form once the identification allows it.
    static inline const QString kImportacion = QStringLiteral("frmSombra");
    // The declaration form behind a window that opens an annex (nullptr when
    // the window is none).
    static DeclaracionParaAnexos *De(QWidget *ventana);
};
