#pragma once
// Co-owner entry: adds co-owners (document type and number) to
// TMP_F0762CONDOMI, up to fifty, for the co-owner list of the declaration
// form.  A detail window of that list: its checks, the duplicate test, the
// save and the emptying for the next co-owner are the base's; it reloads the
// opener's list through its opening after each one saved, and closes by
// itself at fifty.

#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaFiltrada;
class FilaDocumento;
} // namespace campos

class QComboBox;
class QLineEdit;
class QPushButton;

class frmCondominio : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    explicit frmCondominio(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    static constexpr int kMaximo = 50;

    QComboBox *CboTipo;
    QLineEdit *txtDescDoc1;
    campos::CajaFiltrada *TxtNumRUC;
    // Aceptar (0) and Salir (1).
    QMap<int, QPushButton *> cmddetalle;

    void CboTipo_Click();

protected:
    // The fiftieth co-owner closes the window.
    void TrasNuevaFila() override;

private:
    // The row's chosen code and number.
    QString Codigo() const;
    QString Numero() const;

    campos::FilaDocumento *m_documento = nullptr;
};
