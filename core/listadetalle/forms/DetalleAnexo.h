#pragma once
// The detail window of an annex: one row of the working table, opened for a
// new row (NUEVO) or on the row selected in its list (MODIFICA).  Its fields
// are bound by field name; its checks run in their order, the first failure
// showing its message and taking the focus to its field; the save tests a new
// row's key for a duplicate and writes the row in one transaction; in
// MODIFICA the key fields are locked (bloqueo::PintaBloqueado).  After a
// save NUEVO empties the fields for the next row and MODIFICA closes.  A
// window that asks before closing ("Confirma Salir") turns on
// preguntaAlSalir.  A window of its own derives from this, builds its fields
// and checks, then calls Form_Load.
//
// What every window does with its fields the base does for each field it
// binds: a key typed into a box marks the window changed (gbModificado),
// unless the binding says otherwise, and so does the user's choice of an
// option (Elecciones.h; never a value the program sets).  Whether the window
// changed is judged on that mark and on what Aceptar would store (ValoresClave
// and ValoresDatos) against what it held when it loaded or last saved and
// stayed open (HayCambios): a list's item is heard there, whatever road
// chose it, and a value changed and changed back counts only if it marked.
// A box whose keys the window's rules do not count is bound without a mark
// (Cambio::Ninguno): the comparison alone decides there.
// At Aceptar, before the window's own checks, every bound box the user can
// type into is checked again (a text the program set around the keys is not
// trusted): a filtered box must hold only what its filter lets through, an
// amount box an amount of the box (the digits check of CamposDetalle.h).  A
// check of the window that judges a box's whole text (Chequeo::juzga, that
// digits check) takes that box's recheck, in its own place and with its own
// message.

#include "core/forms/CajaFiltrada.h"
#include "core/listadetalle/AperturaAnexo.h"
#include "platform/forms/VentanaModal.h"

#include <QList>
#include <QPair>

#include <functional>

namespace campos {
class CajaMonto;
} // namespace campos

class QPushButton;
class QLineEdit;
class QComboBox;

namespace anexos {

// A field of the window bound to a field of the table.  A field without
// `lee` stores nothing through the base (the window writes it itself, and
// puts it into its own ValoresDatos so that HayCambios hears it) and still
// counts: its keys mark the window changed and its text is checked again at
// Aceptar.
struct CampoDetalle
{
    QString campo;
    QWidget *control = nullptr;
    bool clave = false;
    std::function<QVariant()> lee;                 // the value to store
    std::function<void(const QVariant &)> muestra; // shows a stored value
    std::function<void()> limpia;                  // the empty state
    // Which keys typed into the box mark the window changed; an option marks
    // it on the user's choice, unless this is Ninguno.  A list marks nothing
    // (HayCambios hears its item).
    campos::Cambio cambio = campos::Cambio::Tecla;
    // What the recheck at Aceptar tells of a text box holding a character its
    // filter refuses ("El número de la norma no es válido"; none given: "El
    // dato ingresado no es válido").
    QString invalido = {};
};

// How a box is bound, beyond its value (the members of CampoDetalle).
struct Enlace
{
    bool clave = false;
    campos::Cambio cambio = campos::Cambio::Tecla;
    QString invalido = {};
};

// A check: when `falla` answers true, `mensaje` is shown and the focus goes to
// `foco`.  A check of a key field runs only for a new row.  `aviso`, when
// given, tells the failure in place of the message box; a check without a
// message tells the user itself (its own box, or a shared check's message);
// a check that `sigue` fails the row but lets the later checks run.  The
// boxes in `juzga` are the ones whose whole text the check judges (the
// characters and digits they may hold): the base does not check them again.
struct Chequeo
{
    std::function<bool()> falla;
    QString mensaje;
    QWidget *foco = nullptr;
    bool deClave = false;
    std::function<void()> aviso = {};
    bool sigue = false;
    QList<const QWidget *> juzga = {};
};

// Runs the checks in order, their messages under `titulo` (critical icon);
// false once one fails.  The checks of key fields run only when `nuevo`.
bool CorreChequeos(const QList<Chequeo> &chequeos, const QString &titulo, bool nuevo = true);

class DetalleAnexo : public ventana::DialogoModal
{
    Q_OBJECT
public:
    DetalleAnexo(const TablaAnexo &tabla, const Apertura &apertura, QWidget *padre = nullptr);

    // The box of the row.
    QString Casilla;
    Modo modo() const { return m_apertura.modo; }
    const Apertura &apertura() const { return m_apertura; }
    bool preguntaAlSalir = false;
    // The duplicate-key message, and where the focus goes after it (the first
    // key field when none is given).
    QString mensajeDuplicado = QStringLiteral(
        "Los datos que desea registrar ya fueron ingresados. ");
    QWidget *focoDuplicado = nullptr;
    // The title of the checks' messages (critical icon); empty: the window's
    // caption.
    QString tituloChequeos = QStringLiteral("Error");

    // Binding fields: a text box (trimmed text), an amount box (its stored
    // form), a date box (dd/mm/yyyy), a combo (the item's data, or its first
    // two characters).
    void AgregaTexto(const QString &campo, QLineEdit *caja, const Enlace &enlace = {});
    void AgregaMonto(const QString &campo, campos::CajaMonto *caja, const Enlace &enlace = {});
    void AgregaFecha(const QString &campo, QLineEdit *caja, const Enlace &enlace = {});
    void AgregaCombo(const QString &campo, QComboBox *combo, bool clave = false);
    void AgregaCampo(const CampoDetalle &campo);
    void AgregaChequeo(const Chequeo &chequeo) { m_chequeos << chequeo; }

    // Shows the row in MODIFICA mode, clears gbModificado and keeps what
    // Aceptar would store as the window's unchanged values.
    void Form_Load();
    // The selected row into the fields; the key fields locked.
    void Captura_Datos();
    // The recheck of the bound boxes, then the window's checks.
    bool Valida_Datos();
    // False when a new row's key exists or the write failed (told).
    bool Graba_Datos();
    void Limpia_variables();
    // The buttons: 0 Aceptar, 1 Salir.
    void CmdITF_Click(int index);
    // True when the row was checked and saved.
    bool Aceptar();
    // Closes unless the closing question is answered Cancel (or Yes and the
    // row cannot be saved).
    void Salir();
    // Whether the window holds a change to ask about on closing: a mark
    // (gbModificado), or values Aceptar would store that differ from those
    // kept when it loaded or last saved and stayed open.  Changes nothing.
    bool HayCambios() const;
    QPushButton *boton(int index) const { return index == 0 ? m_aceptar : m_salir; }
    QWidget *PrimerCampoClave() const;

protected:
    // The row's key values and its data values as read from the fields.
    virtual Fila ValoresClave() const;
    virtual Fila ValoresDatos() const;
    // The layout where the window puts its fields (above the buttons).
    QWidget *cuerpo() const { return m_cuerpo; }
    // The recheck at Aceptar of the bound boxes the user can type into and
    // no check of the window judges, in the order they were bound.
    QList<Chequeo> Revisiones() const;
    // After a new row is saved and the fields are emptied for the next one.
    virtual void TrasNuevaFila() {}
    // Keeps what Aceptar would store now as the window's unchanged values
    // (Form_Load and a save that keeps the window open do); a window that
    // changes its fields after Form_Load calls it again.
    void RecuerdaValores();

    // The closing question of the windows that ask (preguntaAlSalir): its
    // text and title (an empty title: the window's caption), and whether a Yes
    // that saved a new row closes the window too (otherwise it stays open,
    // emptied for the next row, as after Aceptar).
    QString textoPreguntaSalir = QStringLiteral(
        "La información ha sido modificada. ¿Desea guardar los cambios?");
    QString tituloPreguntaSalir = QStringLiteral("Confirma Salir");
    bool cierraTrasGuardarAlSalir = true;

    TablaAnexo m_tabla;
    Apertura m_apertura;
    QList<CampoDetalle> m_campos;
    QList<Chequeo> m_chequeos;

private:
    // The row's key and data values as Aceptar would store them now.
    QPair<Fila, Fila> ValoresAGrabar() const;
    QPair<Fila, Fila> m_valoresRecordados;
    QWidget *m_cuerpo;
    QPushButton *m_aceptar, *m_salir;
};

} // namespace anexos
