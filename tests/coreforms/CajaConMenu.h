#pragma once
// A filtered box whose edit menu a test readies itself, as the box does
// before it shows the menu.

#include "core/forms/CajaFiltrada.h"

class CajaConMenu : public campos::CajaFiltrada
{
public:
    using CajaFiltrada::CajaFiltrada;
    using CajaFiltrada::PreparaMenuEdicion;
};
