#pragma once
// The list window of an annex: the rows of one box in a grid, their count and
// total, and the buttons Nuevo, Modificar, Eliminar and Salir.  Nuevo and
// Modificar open the annex's detail window by name (Formularios.h) with the
// mode and the selected row; Eliminar asks, then deletes the selected row by
// its full key; a double click is Modificar; Salir writes the total into the
// box through the writer the opener gave, refusing a total too large for it.
// A window of its own derives from this and adds its captions, columns and
// whatever it does differently; it is opened with AbreLista.

#include "core/listadetalle/AperturaAnexo.h"
#include "core/listadetalle/TextosLista.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/forms/VentanaModal.h"
#include "platform/mascaras.h"

#include <QMap>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace anexos {

// The object names of a list's parts (those of the classic list by default).
struct NombresLista
{
    QString marco = QStringLiteral("Frame6");
    QString grilla = QStringLiteral("Grid_ITF");
    QString cuenta = QStringLiteral("LblCtd_ITF");
    QString total = QStringLiteral("lblTotal_ITF");
    QString tituloTotal = QStringLiteral("Label12");
    QString botones = QStringLiteral("CmdITF");
};

class ListaAnexo : public ventana::DialogoModal
{
    Q_OBJECT
public:
    // `detalle`: the name the detail window is registered under.
    ListaAnexo(const TablaAnexo &tabla,
               const QString &detalle,
               QWidget *padre = nullptr,
               const NombresLista &nombres = {});

    // The box served (also the table's box).
    QString sCasilla;
    void FijaEscritor(EscribeCasilla escritor) { m_escritor = std::move(escritor); }
    // Fills the list: captions, value lists and rows (a window adds its own).
    virtual void Form_Load() { Get_RET(); }
    // The opening of every list: the writer of its box set, the list filled,
    // shown modally until Salir.
    void Abre(EscribeCasilla escritor);

    // Rebinds the grid to the box's rows and refreshes count and total.
    virtual void Get_RET();
    // Rows of the box; 0 (after an "Error" box) when they cannot be counted.
    long Cuenta_Registros();
    virtual void Cuenta_y_Suma_Ret();
    // The buttons: 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Salir.
    void CmdITF_Click(int index);
    void Grid_DblClick();

    const TablaAnexo &tabla() const { return m_tabla; }
    GrillaAnexo *grilla() const { return m_grilla; }
    QLabel *lblCuenta() const { return m_cuenta; }
    QLabel *lblTotal() const { return m_total; }
    QLabel *lblTituloTotal() const { return m_tituloTotal; }
    QGroupBox *marco() const { return m_marco; }
    QPushButton *boton(int index) const { return m_botones.value(index); }

protected:
    virtual Sentencia SentenciaLista() const;
    // The opening handed to the detail window.
    virtual Apertura AperturaDetalle(Modo modo) const;
    // Opens the detail window; false when it has none registered.
    virtual bool AbreDetalle(Modo modo);
    // Deletes the selected row; false with the engine's error on failure.
    virtual bool EliminaFila(const Fila &fila, db::Error *err);
    virtual QString PreguntaEliminar() const;
    // Runs after every button but Salir.
    virtual void DespuesDeBoton(int) {}
    // Whether a deletion marks the annex changed (gbModificado).
    bool m_eliminarMarcaCambio = true;
    // The mask of the box at Salir.
    virtual QString MascaraCasilla() const { return vb::kMascaraEnteraSinCero; }
    // Salir, once the box is written: the further boxes an annex fills.
    virtual void EscribeOtrasCasillas() {}
    // Sets the box through the writer.
    void EscribeEnCasilla(int limite, const QString &texto);

    // The window's layout, where a window adds what is its own.
    QVBoxLayout *cuerpo() const { return m_cuerpo; }

    // The grid is named by the frame's title as the window shows it (a list
    // without one: by the window's title).
    void showEvent(QShowEvent *evento) override;

    TablaAnexo m_tabla;
    QString m_detalle;
    GrillaAnexo *m_grilla;
    QGroupBox *m_marco;
    QLabel *m_cuenta, *m_total, *m_tituloTotal;
    QMap<int, QPushButton *> m_botones;

private:
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Salir();

    QVBoxLayout *m_cuerpo;
    EscribeCasilla m_escritor;
};

// Opens the list `Lista`, built from `argumentos` over `padre`, on the box its
// writer writes.
template<typename Lista, typename... Argumentos>
void AbreLista(QWidget *padre, EscribeCasilla escritor, Argumentos &&...argumentos)
{
    Lista lista(std::forward<Argumentos>(argumentos)..., padre);
    lista.Abre(std::move(escritor));
}

} // namespace anexos
