#pragma once
// The program's one amount box: the amount plain while the box has the focus
// and in its display form after it.  A window gives it its rules, an amount
// format (montos::FormatoMonto, mostly one of its presets): how many integer
// digits and decimals an amount has, whether an empty box counts as zero, the
// masks it shows while focused and after; the box brings the rest.  Digits
// (and, with decimals, one decimal point) are typed; Enter moves on once the
// amount passes its digits check (and, where the window asks, once it is not
// zero); the amount taken on entering is selected whole, also after the click
// that entered, so what is typed replaces it.  It is the windows' filtered
// box: nothing is pasted, dropped or composed into it, a message box shown
// while it has the focus leaves its text as typed, and its typing limit never
// cuts a text the program puts in it.
//
// Entering and leaving never change the value a box holds: a text that is
// not an amount of the box (too many digits, too many decimals, not a
// number) stays exactly as typed, whatever way the user leaves the box (a
// click on Aceptar, Tab, Enter), so that the window's checks refuse it; only
// an amount of the box takes its focused or its display form.

#include "core/FormatoMonto.h"
#include "core/forms/CajaFiltrada.h"

namespace campos {

class CajaMonto : public CajaFiltrada
{
    Q_OBJECT
public:
    // An amount of the annex windows (montos::ConDecimales).
    explicit CajaMonto(QWidget *parent = nullptr, bool vacioEsCero = true);
    CajaMonto(const montos::FormatoMonto &formato, QWidget *parent);

    montos::FormatoMonto formato;

    // The amount as the working table stores it (vb::kMascaraDecimalPlana);
    // "0.00" for an empty box.
    QString Valor() const;
    // Shows a stored amount in its display form (plain when focused).
    void Muestra(const QString &monto);
    // The box's entering and leaving, also for a window that leaves it
    // without a focus change (a breakdown's Aceptar).
    void Entra();
    void Sale();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void AlEntrar() override { Entra(); }
    void AlSalir() override { Sale(); }
    // The amount plain, within its digits.
    Forma FormaAlEntrar() const override;

private:
    void Cambia(const QString &texto);
    bool m_cambiando = false;
};

} // namespace campos
