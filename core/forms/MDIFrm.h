#pragma once
// Mirdal's main window: the place where every task starts.  Its menus and
// toolbar run the commands of Comandos.h: each sets the mode variables,
// closes the child windows when it must, and opens its window modally.

#include "core/Comandos.h"

#include <QMainWindow>

class BarradeEstadoVUK;
class QAction;
class QMenu;
class QToolBar;

class MDIFrm : public QMainWindow
{
    Q_OBJECT
public:
    // With diferirVentana the menus, toolbar and status bar are built by Load()
    // once the window is on the screen (the program's start-up); otherwise here.
    explicit MDIFrm(QWidget *parent = nullptr, bool diferirVentana = false);
    ~MDIFrm() override;

    // The second half of start-up: place and show the window, read the
    // settings, connect, and write the status bar.  False when the connection
    // failed and the program must end.
    bool Load();

    BarradeEstadoVUK *barraEstado() const { return m_barra; }
    QToolBar *Toolbar1() const { return m_toolbar; }

    // Runs one command of the menus or the toolbar.
    void EjecutaComando(Comando comando);
    // Closes the main window's child windows, one after the other; stops when
    // one refuses to close.
    void CierraFormularios();
    // Closes the database and the main window and ends the program; nothing
    // is asked and nothing is saved.
    void Salir();
    // Normal state at left -60, top -60, 9720 x 7320 twips (at every
    // activation).
    void pCuadra();
    // Opens the help at its contents page.
    void AyudaContenido();

public Q_SLOTS:
    // A click on the toolbar button at `indice` (1 to 10).
    void Toolbar1_ButtonClick(int indice);

protected:
    bool event(QEvent *event) override;

private:
    void construyeVentana();
    void creaMenus();
    void creaBarra();
    QAction *agregaComando(QMenu *menu,
                           const QString &nombre,
                           const QString &texto,
                           Comando comando);
    // Closes and releases a window left open under that name.
    void cierraInstancia(const QString &nombre);
    void abre(const QString &nombre);

    BarradeEstadoVUK *m_barra;
    QToolBar *m_toolbar = nullptr;
    bool m_construida = false;
};

// The one main window while the program runs (nullptr otherwise).
MDIFrm *mainWindow();
