#pragma once
// What the breakdown dialogs of single boxes share: the lines (amount boxes
// by index), the total box, greyed yet readable, the centred Aceptar and
// Cancelar buttons; the close button is Cancelar.

#include "platform/forms/VentanaModal.h"

#include <QMap>

namespace campos {
class CajaMonto;
} // namespace campos

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class DialogoDesglose : public ventana::DialogoModal
{
    Q_OBJECT
public:
    // Aceptar: false while the dialog stays open.
    virtual bool CmdGrabar_Click() = 0;
    virtual void cmdCancelar_Click() = 0;

    QMap<int, campos::CajaMonto *> TxtMonto;
    QLineEdit *TxtTotal = nullptr;
    QPushButton *CmdGrabar = nullptr;
    QPushButton *cmdCancelar = nullptr;

protected:
    explicit DialogoDesglose(QWidget *padre = nullptr);
    // The bold heading above the lines.
    QLabel *AgregaEncabezado(QVBoxLayout *todo, const QString &texto);
    // The total's caption (over the text and box-number columns) and TxtTotal
    // (locked, its figure readable) in row `fila`.
    void AgregaTotal(QGridLayout *rejilla, int fila, const QString &titulo);
    // The button row at the foot of `todo`.
    void AgregaBotones(QVBoxLayout *todo);
};
