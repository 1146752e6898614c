#pragma once
// The declaration form open for a new return on a fresh family environment
// with the program's tables installed, shown and active, as the annex windows
// and their tests meet it: through DeclaracionParaAnexos, and by the names of
// its controls (TxtValor_<box>, optSom_1, Cmdgeneral_3 ...) as a user reaches
// them with keys and clicks.  The form's own class stays in the .cpp.

#include "core/Globales.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"
#include "tests/support/Controles.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <memory>

class QTabWidget;

// Chooses the first item of the list that starts with the code.
inline void Elige(QComboBox *lista, const QString &codigo)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).trimmed().startsWith(codigo)) {
            lista->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no item " << codigo.toStdString() << " in "
                  << lista->objectName().toStdString();
}

class DeclaracionAbierta : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of the form by its name.
    template<class T = QWidget>
    T *Control(const QString &nombre) const
    {
        return prueba::Control<T>(ventana.get(), nombre);
    }
    // The field of a box.
    QLineEdit *Caja(int casilla) const
    {
        return Control<QLineEdit>(QStringLiteral("TxtValor_%1").arg(casilla));
    }
    // Chooses the button `indice` of an option pair, as a click does (its
    // answer runs).
    void EligeOpcion(const QString &par, int indice);
    // The length limit of a box's field.
    int Limite(int casilla) const;

    // Gives the box the focus (its tab shown), as a click or Tab would.
    QLineEdit *Enfoca(int casilla);
    // Shows the tabs that hold a control of the form.
    void Muestra(QWidget *control);
    // Shows a tab as if the identification checks had passed: the form's
    // checks on leaving the first tab are not the subject of these tests.
    static void MuestraPestana(QTabWidget *tabs, int indice);
    // Moves the focus off any box.
    void Sale();
    // Types the keys into the box and leaves it.
    void Teclea(int casilla, const QString &teclas);
    QString T(int casilla) const { return Caja(casilla)->text(); }

    // What the form keeps to itself and the tests read or set up: whether
    // the return counts as changed, and its own lists read again from their
    // working tables (as after one of its windows closes).
    bool Modificado() const;
    void RecargaListas();

    TestEnvironment env;
    // The form as a window, and as the annex windows reach it.
    std::unique_ptr<QDialog> ventana;
    DeclaracionParaAnexos *forma = nullptr;
    // The boxes whose assistants a test registered, removed after it.
    QList<int> asistentes;
};
