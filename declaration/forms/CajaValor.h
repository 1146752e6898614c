#pragma once
// The text field of one box of the declaration form (an element of TxtValor):
// the program's filtered box, whose keys, entering and leaving are the form's
// (the form decides what a key does by the box's kind).  From the filtered
// box it has everything else: the paste guards, the one rule on keys that
// change the text around typing, its length limit (it refuses typing beyond
// it and never cuts a text the program writes), its entering and leaving
// that a message box does not set off, and the selection kept on the click
// that enters it.

#include "core/forms/CajaFiltrada.h"

class CajaValor;

// What a box asks of its form.
class ManejadorCaja
{
public:
    virtual ~ManejadorCaja() = default;
    // Every key typed, with its code (13 Enter, 8 Backspace, or the first
    // character of its text a box types), before the box types it; Enter is
    // handled here.  The box reads the answer for Backspace alone: whether
    // it erases in the box (an assistant box, which its window writes,
    // erases nothing); every character goes through CajaFiltra.
    virtual bool CajaTecla(CajaValor *caja, int codigo) = 0;
    // What a key types into the box as its rules stand now (0: nothing),
    // and nothing else: the box types each character of a key's text, an
    // input method's commit or a paste through it.
    virtual int CajaFiltra(const CajaValor *caja, int codigo) const = 0;
    virtual void CajaEntra(CajaValor *caja) = 0;
    virtual void CajaSale(CajaValor *caja) = 0;
    // The text and limit CajaEntra gives the box, worked out without
    // touching it: what an assistive tool writes while the user is elsewhere
    // is judged as typed where the user is.
    virtual campos::CajaFiltrada::Forma CajaFormaAlEntrar(const CajaValor *caja) const = 0;
};

class CajaValor : public campos::CajaFiltrada
{
    Q_OBJECT
public:
    CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent = nullptr);

    int casilla() const { return m_casilla; }

protected:
    void AlEntrar() override { m_manejador->CajaEntra(this); }
    void AlSalir() override { m_manejador->CajaSale(this); }
    Forma FormaAlEntrar() const override { return m_manejador->CajaFormaAlEntrar(this); }

private:
    int m_casilla;
    ManejadorCaja *m_manejador;
};
