#pragma once
// The about box of the main window.

#include <QDialog>

class QLineEdit;

class frmAcercade : public QDialog
{
    Q_OBJECT
public:
    explicit frmAcercade(QWidget *parent = nullptr);

    QLineEdit *txtVersion() const { return m_version; }

public Q_SLOTS:
    void cmdAceptar_Click();

private:
    QLineEdit *m_version;
};
