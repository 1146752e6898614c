/*
 * Keeps one table that gives each main-window command its ModoComando, and builds a lookup over it
 * on first use. ModoDe finds a command's mode. AplicaModo then writes only the mode variables
 * whose fields hold a value, so the others keep whatever the previous command left in them.
 */
#include "core/Comandos.h"

#include "core/Globales.h"

#include <QHash>

namespace {

using nombres::kFrm0782;
using nombres::kFrmAbrirEnv;
using nombres::kFrmAcercade;
using nombres::kFrmBancos;
using nombres::kFrmImprimir;
using nombres::kFrmModFor;

// `_` marks a variable the command leaves as it is, which keeps each row on one line.
constexpr std::nullopt_t _ = std::nullopt;

struct Fila
{
    Comando comando;
    ModoComando modo;
};

// giOpcion, gbEnviadas, gbRegistraOrden, gbOrdenCambiado, gbyConsulta,
// closing first, window.
const QList<Fila> &tabla()
{
    // Built on the first call. Each of the sixteen Comando values has exactly one row. For
    // example, Modificar sets giOpcion to 2, clears gbEnviadas, gbRegistraOrden and
    // gbOrdenCambiado, and closes the child windows before opening frmModFor. BotonModificar is
    // the same row except that it leaves gbRegistraOrden as it is.
    static const QList<Fila> filas = {
        {Comando::Nueva, {1, _, _, _, _, false, kFrm0782}},
        {Comando::BotonNueva, {1, _, _, _, _, false, kFrm0782}},
        {Comando::Modificar, {2, false, false, false, _, true, kFrmModFor}},
        {Comando::BotonModificar, {2, false, _, _, _, true, kFrmModFor}},
        {Comando::Eliminar, {3, false, false, false, _, false, kFrmModFor}},
        {Comando::BotonEliminar, {3, false, false, false, _, true, kFrmModFor}},
        {Comando::Imprimir, {_, false, false, _, _, false, kFrmImprimir}},
        {Comando::BotonImprimir, {_, false, _, _, _, false, kFrmImprimir}},
        {Comando::RegistrarOrden, {2, _, true, false, _, false, kFrmAbrirEnv}},
        {Comando::BotonNumeroOrden, {2, _, true, false, _, false, kFrmAbrirEnv}},
        {Comando::EliminarEnviadas, {3, true, false, _, _, true, kFrmModFor}},
        {Comando::ImprimirEnviadas, {_, true, false, _, _, false, kFrmImprimir}},
        {Comando::ConsultaProfesiones, {_, _, _, _, 1, true, kFrmBancos}},
        {Comando::ConsultaBancos, {_, _, _, _, 2, true, kFrmBancos}},
        {Comando::ConsultaUIT, {_, _, _, _, 3, true, kFrmBancos}},
        {Comando::AcercaDe, {_, _, _, _, _, false, kFrmAcercade}},
    };
    return filas;
}

} // namespace

const ModoComando &ModoDe(Comando comando)
{
    static const QHash<int, ModoComando> porComando = [] {
        QHash<int, ModoComando> h;
        for (const Fila &f : tabla())
            h.insert(int(f.comando), f.modo);
        return h;
    }();
    // Every Comando has a row, so the lookup always finds its entry. The returned reference points
    // into the static hash and stays valid for the rest of the run.
    return *porComando.find(int(comando));
}

void AplicaModo(const ModoComando &modo)
{
    // For example, ConsultaBancos writes only gbyConsulta (2) and leaves the other four variables
    // untouched.
    if (modo.opcion)
        giOpcion = *modo.opcion;
    if (modo.enviadas)
        gbEnviadas = *modo.enviadas;
    if (modo.registraOrden)
        gbRegistraOrden = *modo.registraOrden;
    if (modo.ordenCambiado)
        gbOrdenCambiado = *modo.ordenCambiado;
    if (modo.consulta)
        gbyConsulta = *modo.consulta;
}
