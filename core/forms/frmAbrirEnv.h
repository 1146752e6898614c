#pragma once
// The list of sent returns from which the user picks the one whose order
// number he registers.  The main window's command sets giOpcion 2 and
// gbRegistraOrden before it opens it modally.

#include <QDialog>

class ModeloDeclaraciones;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

class frmAbrirEnv : public QDialog {
    Q_OBJECT
public:
    explicit frmAbrirEnv(QWidget *parent = nullptr);
    ~frmAbrirEnv() override;

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate();
    void CmdOpciones_Click(int index);
    void grdContrib_RowColChange();
    void grdContrib_DblClick();

    QTableView *grid() const { return m_grid; }
    ModeloDeclaraciones *datos() const { return m_datos; }
    int FilaActual() const;
    void FijaFilaActual(int fila);

protected:
    bool event(QEvent *e) override;
    void reject() override;

private:
    void AsignaVariables();
    void Registrar();

    QGroupBox *m_frame;
    QLabel *m_label;
    QTableView *m_grid;
    QPushButton *m_boton[2];
    ModeloDeclaraciones *m_datos;
    bool m_cerrando = false;
};
