#pragma once
// FrmConsist, the list of inconsistencies: shows the findings file of the
// declaration's consistency check (the file named by gsRutaArchivo) read-only.
// "&Aceptar" closes it; "&Imprimir" hands the file to the printer of the
// list when one has been registered.  The form never changes the file.  It
// opens wide and tall enough for the findings (as far as the screen allows).

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmConsist : public QDialog
{
    Q_OBJECT
public:
    explicit FrmConsist(QWidget *parent = nullptr);

    // Reads the whole file at gsRutaArchivo into TxtPreliminar (Windows-1252).
    void Form_Load();

    // Creates the form, loads it and shows it modally.
    static void Muestra(QWidget *parent = nullptr);

    // "&Imprimir" opens the printing of the list, registered under this name
    // by the library that prints it (over the form); without it the button
    // does nothing.
    static inline const QString kImpresion = QStringLiteral("RepInconsist");

    void cmdImprimir_Click();
    void CmdGrabar_Click();

    QLabel *Label1 = nullptr;
    QPlainTextEdit *TxtPreliminar = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QPushButton *CmdGrabar = nullptr;

private:
    // Grows the window so the list shows every finding whole.
    void AjustaALineas();
};
