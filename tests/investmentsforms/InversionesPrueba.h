#pragma once
// The declaration form open for a new return with the investment library's
// windows registered, and two ways to drive a window: AlAbrir acts on a modal
// window once it is shown (the boxes open the windows with their keys), and
// Guion registers a window under its name so that, opened from the form's
// own buttons, it is shown instead of run modally and a script drives it.

#include "annexes/investments/forms/RegistroInversiones.h"
#include "core/forms/Formularios.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/VentanaModal.h"
#include "tools/Entorno.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include <functional>

// A RUC with its check digit, from its first ten digits.
inline QString RucValido(const QString &diez)
{
    return vuk::rucWithCheckDigit(diez);
}

// Replaces a box's text by typed keys.
inline void Escribe(QLineEdit *caja, const QString &teclas)
{
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, teclas);
}

using prueba::AlAbrir;

class InversionesPrueba : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        DeclaracionAbierta::SetUp();
        RegistraInversiones();
        gbRegistraOrden = false;
        // The declarant of the return (a new form has none chosen yet).
        gsRuc = vuk::sampleTaxpayers().first().ruc;
    }
    void TearDown() override
    {
        DeclaracionAbierta::TearDown();
        for (const QString &n : m_guiones)
            formularios::registra(n, {});
    }

    // The window `nombre` opens shown, runs the script and is gone after it.
    template<class Ventana>
    void Guion(const QString &nombre, std::function<void(Ventana &)> guion)
    {
        m_guiones << nombre;
        formularios::registra(nombre,
                              [guion](QWidget *padre, const formularios::Apertura &apertura) {
                                  Ventana v(apertura, padre);
                                  v.show();
                                  QApplication::setActiveWindow(&v);
                                  guion(v);
                              });
    }

    // Presses a key in a box of the form (which opens its window), then
    // leaves the box.
    void PulsaEn(int casilla, Qt::Key tecla = Qt::Key_Return)
    {
        QLineEdit *caja = Enfoca(casilla);
        QTest::keyClick(caja, tecla);
        QApplication::processEvents();
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana.get());
        Sale();
    }

    template<class T = QLineEdit>
    static T *Hijo(QWidget &w, const QString &nombre)
    {
        return prueba::Control<T>(&w, nombre);
    }
    static void Clic(QWidget &w, const QString &boton)
    {
        QPushButton *b = Hijo<QPushButton>(w, boton);
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // Opens the window registered as `nombre` in `modo` on `fila`, as the
    // program opens a window by name.
    void AbrePorNombre(const QString &nombre, formularios::Modo modo, const anexos::Fila &fila = {})
    {
        formularios::Apertura a;
        a.modo = modo;
        a.fila = fila;
        ASSERT_TRUE(formularios::abre(nombre, ventana.get(), a));
    }

    static QStringList Filas(const QString &sql) { return anexos::FilasDeConsulta(gdbDatos, sql); }

private:
    // The windows Guion registered in place of the library's, removed after
    // the test.
    QStringList m_guiones;
};
