#pragma once
// The print selection: the saved returns (gbEnviadas false) or the sent ones
// (true) that the user may print, what to print of the chosen one (the form
// pages, annex listings or both, and which annex groups), and the commands
// that write its report and preview a page range of it or print it whole.

#include <QDialog>

class ModeloDeclaraciones;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableView;

class frmImprimir : public QDialog {
    Q_OBJECT
public:
    explicit frmImprimir(QWidget *parent = nullptr);

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate();
    void grdContrib_RowColChange();
    void OptImp_Click(int indice);
    // 0 "&Preliminar", 1 "&Imprimir", 2 "&Salir".
    void CmdImprimir_Click(int indice);

    QTableView *grid() const { return m_grid; }
    ModeloDeclaraciones *datos() const { return m_datos; }
    QRadioButton *OptImp(int indice) const;
    QCheckBox *chkanexos762(int indice) const { return m_anexos[indice]; }
    int FilaActual() const;
    void FijaFilaActual(int fila);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void reject() override;

private:
    bool TomaFila();
    void EscribeBarra();

    QGroupBox *m_marcoLista;
    QTableView *m_grid;
    ModeloDeclaraciones *m_datos;
    QRadioButton *m_opt[3]; // OptImp(5), (4), (3)
    QCheckBox *m_anexos[9];
    QPushButton *m_cmd[3];
    bool m_cerrando = false;
};
