#pragma once
// What the two lists of returns share in their windows: the grid over the
// list model, sizes, placement, the hourglass and the list messages.

#include "platform/database.h"

#include <QString>

class ModeloDeclaraciones;
class QTableView;
class QWidget;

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
