#pragma once
// The family's payment-method control: cheque or cash, the bank and cheque
// number of a cheque, and the amount to pay (shown, set by the program).
// formapago is "C" (cheque), "E" (cash) or "XX" (none); banco is "XX" when no
// bank is chosen; habilitado "False" locks the control.  The window may hand
// the control the box the cheque number is typed into (a box of its own
// kind, with its own limit and paste roads); without one the control makes a
// plain text box of 15 characters.

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FormaDePagoVUK : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString formapago READ formapago WRITE setFormapago NOTIFY changed)
    Q_PROPERTY(QString banco READ banco WRITE setBanco NOTIFY changed)
    Q_PROPERTY(QString numcheque READ numcheque WRITE setNumcheque NOTIFY changed)
    Q_PROPERTY(QString importe READ importe WRITE setImporte)
    Q_PROPERTY(QString habilitado READ habilitado WRITE setHabilitado)
public:
    explicit FormaDePagoVUK(QWidget *parent = nullptr, QLineEdit *numeroCheque = nullptr);

    // The banks offered: code and name, in the order shown.
    void setBancos(const QList<QPair<QString, QString>> &bancos);

    QString formapago() const;
    QString banco() const;
    QString numcheque() const;
    QString importe() const;
    QString habilitado() const;

    void setFormapago(const QString &v);
    void setBanco(const QString &v);
    void setNumcheque(const QString &v);
    void setImporte(const QString &v);
    void setHabilitado(const QString &v);

Q_SIGNALS:
    void changed();

private:
    void updateEnabled();

    QRadioButton *m_cheque;
    QRadioButton *m_efectivo;
    QButtonGroup *m_group;
    QComboBox *m_banco;
    QLineEdit *m_numcheque;
    QLabel *m_importe;
    bool m_habilitado = true;
};
