#include "declaration/forms/CajaValor.h"

#include "core/forms/CodigoTecla.h"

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
    // Every key typed goes to the form, which types what it lets through.
    antesDeTecla = [this](int codigo) {
        const int resultado = m_manejador->CajaTecla(this, codigo);
        if (campos::EsTecleable(resultado) && resultado != 13 && !isReadOnly())
            Teclea(char32_t(resultado));
        return true;
    };
    // Its rules, for what is weighed rather than typed.
    filtro = [this](int codigo, const Escritura &) { return m_manejador->CajaFiltra(this, codigo); };
}
