#pragma once
// What the two lists of returns share in their windows: the grid over the
// list model, sizes, placement, the hourglass and the list messages.

#include "core/ListasDeclaraciones.h"
#include "platform/database.h"

#include <QDialog>
#include <QString>

class ModeloDeclaraciones;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

// The window of a list of returns: a frame holding a label and the grid over
// the list model, and below it the two buttons CmdOpciones_0 (the list's own
// command) and CmdOpciones_1 (Salir).  A row change and a double click reach
// the handlers; the window has no control box and closes through Salir only;
// each activation reruns Form_Activate.
class VentanaListaDeclaraciones : public QDialog {
    Q_OBJECT
public:
    // The names and captions one list gives its window.
    struct Textos {
        QString nombre;       // the window's objectName
        QString titulo;       // its caption
        QString marco;        // the frame's caption
        QString nombreMarco;  // the frame's objectName
        QString etiqueta;     // the label's text
        QString nombreDatos;  // the model's objectName
        QString boton0;       // the caption of CmdOpciones_0
    };

    // Handlers, callable by tests as the events call them.
    virtual void Form_Activate() {}
    virtual void CmdOpciones_Click(int) {}
    virtual void grdContrib_RowColChange() {}
    void grdContrib_DblClick();

    QTableView *grid() const { return m_grid; }
    ModeloDeclaraciones *datos() const { return m_datos; }
    // The current row of the grid, -1 when there is none.
    int FilaActual() const;
    void FijaFilaActual(int fila);

protected:
    VentanaListaDeclaraciones(QWidget *parent, const Textos &textos, const QList<ColumnaLista> &columnas);

    bool event(QEvent *e) override;
    void reject() override;

    // Back from the declaration form: the list is read again and the row
    // nearest the remembered one becomes current.
    void VuelveALaFila(int recordada);

    QGroupBox *m_frame;
    QLabel *m_label;
    QTableView *m_grid;
    QPushButton *m_boton[2];
    ModeloDeclaraciones *m_datos;
    bool m_cerrando = false;
};

// A read-only grid of whole rows over the model; the picture columns show a
// picture for the value (the estado of a return).
QTableView *CreaGrilla(QWidget *parent, ModeloDeclaraciones *modelo);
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
