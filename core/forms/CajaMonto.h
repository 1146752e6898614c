#pragma once
// The program's one amount box: the amount plain while the box has the focus
// and in its display form after it.  A window gives it its rules (FormatoMonto):
// how many integer digits and decimals an amount has, whether an empty box
// counts as zero, the masks it shows while focused and after; the box brings
// the rest.  Digits (and, with decimals, one decimal point) are typed; Enter
// moves on once the amount passes its digits check (and, where the window
// asks, once it is not zero); the amount taken on entering is selected whole,
// also after the click that entered, so what is typed replaces it.  It is the
// windows' filtered box: nothing is pasted, dropped or composed into it, a
// message box shown while it has the focus leaves its text as typed, and its
// typing limit never cuts a text the program puts in it.
//
// Entering and leaving never change the value a box holds: a text that is
// not an amount of the box (too many digits, too many decimals, not a
// number) stays exactly as typed, whatever way the user leaves the box (a
// click on Aceptar, Tab, Enter), so that the window's checks refuse it; only
// an amount of the box takes its focused or its display form.

#include "core/forms/CajaFiltrada.h"
#include "core/forms/Mascaras.h"

namespace campos {

struct FormatoMonto
{
    // The digits an amount may have before and after the point; with no
    // decimals no point is typed, and an amount has none.
    int enteros = 10;
    int decimales = 2;
    // An empty box shows "0.00" when it takes the focus, and a text that is
    // not a number becomes "0." while it is typed.
    bool vacioEsCero = false;
    // Enter moves on only when the digits check passes (its own message
    // otherwise), and, with exigeMonto, only from an amount other than zero.
    bool compruebaDigitos = true;
    bool exigeMonto = false;
    // The most characters typed while the box has the focus.
    int largo = 13;
    // The mask while the box has the focus (empty: the text as it stands,
    // without its thousands separators) and the mask once it is left.
    QString enfocada = QStringLiteral("#0.#0");
    QString mascara = QStringLiteral("###,###,###0.00");
    // While focused the amount shows without its sign (the amounts shown in
    // parentheses once left are absolute amounts).
    bool absoluto = true;
    // While focused a zero shows as "0.00".
    bool ceroConDecimales = false;
    // The widest text the box shows (its width); empty: a line box's width.
    QString mayor;

    // Whether the text is an amount of the box: blank, or a number whose
    // integer digits and decimals fit.
    bool Admite(const QString &texto) const;
    // What an amount of the box shows while focused, and once left.
    QString Enfocado(const QString &texto) const;
    QString Mostrado(const QString &texto) const;
};

// The amounts of the annex windows: 10 integer digits and two decimals,
// "#0.#0" while focused, "###,###,###0.00" after ("0.00" for zero); an empty
// box stays empty unless vacioEsCero.
FormatoMonto MontoConDecimales(bool vacioEsCero = false);
// Whole amounts of at most `largo` digits: digits only, no digits check;
// while focused the plain number ("###########0"), after it the number with
// `mascara`; a blank box stays blank.
FormatoMonto MontoEntero(int largo, const QString &mascara = kMascaraEntera);

class CajaMonto : public CajaFiltrada
{
    Q_OBJECT
public:
    explicit CajaMonto(QWidget *parent = nullptr, bool vacioEsCero = true);
    CajaMonto(const FormatoMonto &formato, QWidget *parent);

    FormatoMonto formato;

    // The amount as the working table stores it ("#########0.00"); "0.00" for
    // an empty box.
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

private:
    void Cambia(const QString &texto);
    bool m_cambiando = false;
};

} // namespace campos
