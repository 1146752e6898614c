#pragma once
// Co-owner entry: adds co-owners (document type and number) to
// TMP_F0762CONDOMI, up to fifty, for the co-owner list of the declaration
// form.  It stays open for the next co-owner after each one saved, reloads
// the opener's list through its opening, and closes by itself at fifty.

#include "core/anexos/AperturaAnexo.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace anexos {
class CajaFiltrada;
}

class frmCondominio : public QDialog {
    Q_OBJECT
public:
    explicit frmCondominio(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    static constexpr int kMaximo = 50;

    bool bNuevoRuc = true;
    QComboBox *CboTipo;
    QLineEdit *txtDescDoc1;
    anexos::CajaFiltrada *TxtNumRUC;
    QMap<int, QPushButton *> cmddetalle;

    void CboTipo_Click();
    void LimpiaTextos();
    bool ValidaCondomino(bool bNuevo);
    // False (told) when the row could not be written.
    bool GrabarDet(bool bNuevo);
    void cmddetalle_Click(int index);

private:
    void Aviso(const QString &texto);
    QString Codigo() const;
    QString Numero() const;

    anexos::TablaAnexo m_tabla;
    anexos::Apertura m_apertura;
};
