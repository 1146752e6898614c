#include "declaration/forms/CajaValor.h"

CajaValor::CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent)
    : campos::CajaFiltrada(parent)
    , m_casilla(casilla)
    , m_manejador(manejador)
{
    setObjectName(QStringLiteral("TxtValor_%1").arg(casilla));
    setAlignment(Qt::AlignRight);
    // What the form selects on entering a box stays selected after the click
    // that entered it.
    conservaSeleccionAlClic = true;
    FijaGuarda(campos::GuardaCompleta);
    // Every key typed goes to the form first (Enter is the form's, and so is
    // a Backspace that erases nothing here); the box then types the key's
    // text through the form's rules, character by character.
    antesDeTecla = [this](int codigo) {
        const bool borra = m_manejador->CajaTecla(this, codigo);
        return codigo == 13 || (codigo == 8 && !borra);
    };
    filtro = [this](int codigo, const Escritura &) { return m_manejador->CajaFiltra(this, codigo); };
}
