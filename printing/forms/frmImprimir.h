#pragma once
// The print selection: the saved returns (gbEnviadas false) or the sent ones
// (true) that the user may print, what to print of the chosen one (the form
// pages, annex listings or both, and which annex groups), and the commands
// that write its report and preview a page range of it or print it whole.

#include "core/forms/ListasComunes.h"
#include "printing/ReporteDeclaracion.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmImprimir : public VentanaLista
{
    Q_OBJECT
public:
    // filas: the report table its commands write (the program's own unless
    // a test gives another).
    explicit frmImprimir(QWidget *parent = nullptr,
                         QList<report::FilaReporte> filas = report::TablaReporte());

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate() override;
    void grdContrib_RowColChange() override;
    void OptImp_Click(int indice);
    // 0 "&Preliminar", 1 "&Imprimir", 2 "&Salir".
    void CmdImprimir_Click(int indice);

    QRadioButton *OptImp(int indice) const;
    QCheckBox *chkanexos762(int indice) const { return m_anexos[indice]; }

protected:
    void PrimerComando() override { CmdImprimir_Click(0); }
    void Salir() override { CmdImprimir_Click(2); }

private:
    bool TomaFila();
    void EscribeBarra();

    QGroupBox *m_marcoLista;
    QRadioButton *m_opt[3]; // OptImp(5), (4), (3)
    QCheckBox *m_anexos[9];
    QPushButton *m_cmd[3];
    const QList<report::FilaReporte> m_filas;
};
