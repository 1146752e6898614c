#pragma once
// What the windows over a list of returns share: the list logic apart from
// any layout, the layout of the two lists of returns, the grid over the list
// model, the status bar, sizes, placement and the list messages.

#include "core/ListasDeclaraciones.h"
#include "platform/database.h"
#include "platform/forms/VentanaModal.h"

#include <QString>

#include <functional>

class ModeloDeclaraciones;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

// What every window over a list of returns does, whatever its layout: the
// grid grdContrib over the list model and its current row; a row change and a
// double click reach the handlers (and Enter on the grid, where the window
// asks for it); the window closes through its own Salir only (its close
// button does the same); each activation reruns Form_Activate.  The layout (frames and
// buttons) is the window's own: it places grid() where it wants it.
class VentanaLista : public ventana::DialogoModal
{
    Q_OBJECT
public:
    // Handlers, callable by tests as the events call them.
    virtual void Form_Activate() {}
    virtual void grdContrib_RowColChange() {}
    // A double click on the grid acts as the window's first command.
    void grdContrib_DblClick();

    QTableView *grid() const { return m_grid; }
    ModeloDeclaraciones *datos() const { return m_datos; }
    // The current row of the grid, -1 when there is none.
    int FilaActual() const;
    void FijaFilaActual(int fila);
    // The taxpayer of a row of the list becomes the current one: gsRuc
    // (column 0) and gsNombre (column 1), trimmed, for the period 2005.
    void TomaContribuyente(int fila) const;

protected:
    // nombre: the window's objectName; nombreDatos: the model's.
    VentanaLista(QWidget *parent,
                 const QString &nombre,
                 const QString &nombreDatos,
                 const QList<ColumnaLista> &columnas);

    // The window's first command (what a double click runs).
    virtual void PrimerComando() = 0;
    // The window's Salir (what its close button does too).
    virtual void Salir() = 0;
    // Enter on the grid runs the first command too.
    void EnterEsPrimerComando();

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    // After the list was read on loading: a failure is shown, the columns
    // without a width of their own fit their headings and values, and the
    // first row becomes current, or the grid is disabled when there is none.
    void TrasCargar(const db::Error &e);
    // The list is read again (by `lee`, or by its last statement) and the row
    // the user chose stays current: the same return wherever it is now, the
    // nearest row when it is gone, the first when none was current.  Returns
    // the read's failure (the list is then empty).
    db::Error ReleeConservandoFila(const std::function<db::Error()> &lee = {});
    // The current row, remembered by its return.
    FilaRecordada RecuerdaFilaActual() const;
    // Back from a window the list's command opened (the declaration form, the
    // page range): the list is read again and the remembered row becomes
    // current again, or the nearest row when its return is gone.
    void VuelveALaFila(const FilaRecordada &recordada);
    // The columns as wide as their headings and values when the list is read
    // again with wider values: they widen inside the grid, which scrolls; the
    // window keeps the size it opened at.
    void AjustaAlContenido();

    QTableView *m_grid;
    ModeloDeclaraciones *m_datos;
};

// The window of a list of returns in the layout the two lists share: a frame
// holding a label and the grid, and below it the two buttons CmdOpciones_0
// (the list's own command) and CmdOpciones_1 (Salir).
class VentanaListaDeclaraciones : public VentanaLista
{
    Q_OBJECT
public:
    // The names and captions one list gives its window.
    struct Textos
    {
        QString nombre;      // the window's objectName
        QString titulo;      // its caption
        QString marco;       // the frame's caption
        QString nombreMarco; // the frame's objectName
        QString etiqueta;    // the label's text
        QString nombreDatos; // the model's objectName
        QString boton0;      // the caption of CmdOpciones_0
    };

    virtual void CmdOpciones_Click(int) {}

protected:
    VentanaListaDeclaraciones(QWidget *parent,
                              const Textos &textos,
                              const QList<ColumnaLista> &columnas);

    void PrimerComando() override { CmdOpciones_Click(0); }
    void Salir() override { CmdOpciones_Click(1); }

    QGroupBox *m_frame;
    QLabel *m_label;
    QPushButton *m_boton[2];
};

// Writes the four fields of the main window's status bar, when there is one.
void EscribeBarraLista(const QString &numdoc,
                       const QString &razonsocial,
                       const QString &formulario,
                       const QString &periodo);
// Fixed size in twips.
void FijaTamano(QWidget *w, int alto, int ancho);
// Centres the window on the main window (on the screen when there is none).
void CentraEnPrincipal(QWidget *w);
// A failure of a list: "Error", OK, no icon; the description, a line feed and
// the number with one leading blank.
void MuestraErrorLista(const db::Error &e);
// The user may not work on the returns of this RUC.
void AvisaSinAcceso(QWidget *ventana, const QString &ruc);
// Opens the declaration form modally (through its registered opener) and
// returns when it has closed.
void AbreDeclaracion();

// Registers the openers of frmModFor and frmAbrirEnv with the main window's
// commands (Mirdal's main calls it before the main window is shown).
void RegistraListas();
