#pragma once
// The list of saved returns, to modify or delete one, or of sent returns, to
// delete one.  The main window's commands set giOpcion (2 modify, 3 delete)
// and gbEnviadas before they open it modally.

#include <QDialog>

class ModeloDeclaraciones;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

class frmModFor : public QDialog {
    Q_OBJECT
public:
    explicit frmModFor(QWidget *parent = nullptr);
    ~frmModFor() override;

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate();
    void CmdOpciones_Click(int index);
    void grdContrib_RowColChange();
    void grdContrib_DblClick();

    QTableView *grid() const { return m_grid; }
    ModeloDeclaraciones *datos() const { return m_datos; }
    // The current row of the grid, -1 when there is none.
    int FilaActual() const;
    void FijaFilaActual(int fila);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void reject() override;

private:
    void AsignaVariables();
    void EscribeBarra();
    void Modificar();
    void Eliminar();
    void Cierra();

    QGroupBox *m_frame;
    QLabel *m_label;
    QTableView *m_grid;
    QPushButton *m_boton[2];
    ModeloDeclaraciones *m_datos;
    bool m_cerrando = false;
};
