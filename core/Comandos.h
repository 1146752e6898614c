#pragma once
// The commands of the main window: what each one sets in the mode variables,
// whether it first closes the main window's child windows, and which window it
// opens.  The main window runs them; the table is kept here, apart from the
// widgets, so that it can be read and checked on its own.

#include <QList>
#include <QString>

#include <optional>

// The windows the commands open, by their names.
namespace nombres {
inline const QString kFrm0782 = QStringLiteral("Frm0782");
inline const QString kFrmModFor = QStringLiteral("frmModFor");
inline const QString kFrmAbrirEnv = QStringLiteral("frmAbrirEnv");
inline const QString kFrmImprimir = QStringLiteral("frmImprimir");
inline const QString kFrmBancos = QStringLiteral("frmBancos");
inline const QString kFrmAcercade = QStringLiteral("frmAcercade");
} // namespace nombres

enum class Comando {
    Nueva,            // Declaraciones > Nueva
    BotonNueva,       // toolbar button 1
    Modificar,        // Declaraciones > Modificar
    BotonModificar,   // button 2
    Eliminar,         // Declaraciones > Eliminar
    BotonEliminar,    // button 3
    Imprimir,         // Declaraciones > Imprimir
    BotonImprimir,    // button 4
    RegistrarOrden,   // Declaraciones Enviadas > Registrar número de orden
    BotonNumeroOrden, // button 7
    EliminarEnviadas, // Declaraciones Enviadas > Eliminar
    ImprimirEnviadas, // Declaraciones Enviadas > Imprimir
    ConsultaProfesiones,
    ConsultaBancos,
    ConsultaUIT,
    AcercaDe,
};

// A variable without a value is left as it is.
struct ModoComando
{
    std::optional<int> opcion;         // giOpcion
    std::optional<bool> enviadas;      // gbEnviadas
    std::optional<bool> registraOrden; // gbRegistraOrden
    std::optional<bool> ordenCambiado; // gbOrdenCambiado
    std::optional<int> consulta;       // gbyConsulta
    bool cierraFormularios = false;    // CierraFormularios runs first
    QString formulario;                // the window it opens
};

const ModoComando &ModoDe(Comando comando);
// Writes the mode variables the command sets.
void AplicaModo(const ModoComando &modo);
