#pragma once
// The detail window of the Amazon-region investment list: the beneficiary's
// RUC (the row's key), its name and the amount invested.

#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaFiltrada;
class CajaMonto;
} // namespace campos

class QGroupBox;

class FrmDetAmazonia : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    FrmDetAmazonia(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    campos::CajaFiltrada *TxtNumRUC;
    QMap<int, campos::CajaFiltrada *> txtNombre;
    campos::CajaMonto *TxtMtoRetenido;
    QGroupBox *frarazon, *Franombres;

protected:
    anexos::Fila ValoresClave() const override;

private:
    bool m_rucRechazado = false;
};
