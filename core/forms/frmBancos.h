#pragma once
// The reference queries of the main window: professions, banks and the UIT
// by effective date, chosen by gbyConsulta (1, 2, 3).  A read-only grid over
// PARAM and a Salir button.

#include <QDialog>
#include <QSqlQueryModel>

#include <functional>

class QPushButton;
class QTableView;

// The rows of the query, with each column shown through its own format.
class ModeloConsulta : public QSqlQueryModel
{
    Q_OBJECT
public:
    using Formato = std::function<QString(const QVariant &)>;
    explicit ModeloConsulta(QObject *parent = nullptr)
        : QSqlQueryModel(parent)
    {}
    void setFormato(int columna, Formato formato);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Formato> m_formatos;
};

class frmBancos : public QDialog
{
    Q_OBJECT
public:
    explicit frmBancos(QWidget *parent = nullptr);

    QTableView *grdBancos() const { return m_grid; }
    ModeloConsulta *Dta1() const { return m_datos; }
    // The statement of the query shown, with its bound values.
    QString sentencia() const { return m_sql; }

public Q_SLOTS:
    void cmdSalir_Click();

protected:
    bool event(QEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();

    QTableView *m_grid;
    ModeloConsulta *m_datos;
    QPushButton *m_salir;
    QString m_sql;
};
