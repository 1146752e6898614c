#pragma once
// The withholding agent editor: one agent of a box (document type, number,
// name) with its lines.  Lines are added and changed in the line editor of
// the box (frmRetDet for box 107, frmOtrasdet for the others, opened by name
// with the agent as context) and deleted here; the agent row, with the sum of
// its lines as its total, is written by Aceptar or on leaving.
//
// What a line editor receives (its opening, Formularios.h):
// casilla; modo Nuevo or Modifica; fila, the selected line as the lines
// statement gives it (retenciones::SentenciaLineas: for box 107 tip_cp,
// num_serie_cp, num_cp, fec_emision_cp, mto_imp_cp, periodo as mmyyyy, then
// the key fields; for the other boxes mto_retenido, periodo, montoitf, then
// the key fields); contexto, the agent: tip_doc_ret, numero ("0" for type
// 99), tipo (the type list's text, first 30 characters), des_razon,
// des_ape_pat, des_ape_mat, des_nombres; soloLectura for a sent return; and
// recarga, which the line editor calls after each line it writes (the grid
// and count reload, and the agent's type and number lock once it has lines).

#include "annexes/payments/Retenciones.h"
#include "core/listadetalle/AperturaAnexo.h"
#include "platform/forms/VentanaModal.h"

#include <QMap>

#include <optional>

class QComboBox;
class QGroupBox;
class QStackedLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace anexos {
class GrillaAnexo;
struct Chequeo;
} // namespace anexos
namespace campos {
class CajaFiltrada;
class FilaDocumento;
} // namespace campos

class frmRetCab : public ventana::DialogoModal
{
    Q_OBJECT
public:
    // The opening: Nuevo for a new agent, Modifica on the list's selected
    // agent (its row); recarga refreshes the agent list.
    explicit frmRetCab(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    QString Casilla;
    // The agent was marked changed here (its lines, or a key typed into its
    // number); Salir reads it through HayCambios.
    bool Modificado = false;
    // Whether the agent holds a change to ask about on leaving: a mark
    // (Modificado), or the agent Aceptar would store (type, number, names)
    // differing from the one kept when the window loaded or last saved it.
    // Changes nothing.
    bool HayCambios() const;

    void Form_Load();
    void CboTipo_Click();
    void cmdDetalle_Click(int index);
    void gridRet_DblClick();
    // The agent's lines into the grid, and their count.
    void CargoDetalle();
    long CanDet();
    // The sum of the agent's lines in cents; no value when it has none.
    std::optional<qint64> SumaMontoDet();
    bool Repetido(bool mostrar);
    bool ValidaCab(bool chequea);
    // Writes the agent row; false (the user told) when it could not.
    bool GrabarDet(bool confirma);
    // Asks, then deletes the selected line by its full key.
    bool Eliminar();

    // The chosen type's code, -1 when none is chosen.
    int Tipo() const;
    // The agent's number ("0" for type 99).
    QString Numero() const;
    bool esNuevo() const { return m_apertura.modo == anexos::Modo::Nuevo; }

    QGroupBox *Frame1, *Frame2, *FraRazon, *Franombres;
    QComboBox *CboTipo;
    QLineEdit *txtDescDoc1;
    campos::CajaFiltrada *txtrucdes;
    QMap<int, QLineEdit *> txtNombre;
    QMap<int, QLabel *> Label1;
    anexos::GrillaAnexo *gridRet;
    QMap<int, QPushButton *> cmdDetalle;
    QLabel *lblnumcom;

private:
    // The agent's document: CboTipo, txtDescDoc1 and txtrucdes.
    campos::FilaDocumento *m_documento;
    // The razón social frame, or the name frame, in the place they share.
    void MuestraRazon(bool razon);
    QStackedLayout *m_nombres = nullptr;
    // Opens the line editor of the box on the line (empty for a new one).
    bool AbreLinea(anexos::Modo modo, const anexos::Fila &linea);
    // The checks of the agent, in order, and those of its lines on Aceptar.
    QList<anexos::Chequeo> ChequeosAgente() const;
    QList<anexos::Chequeo> ChequeosLineas();
    void Refresca();
    void Salir();
    bool TipoOtrosRechazado();
    void AlCambiarLineas();
    // The agent as Aceptar would store it now.
    retenciones::Agente AgenteAGrabar() const;

    anexos::Apertura m_apertura;
    retenciones::Agente m_agenteRecordado;
};
