#pragma once
// The declaration form open for a new return with the investment library's
// windows registered, and a way to act on a modal window once it is shown:
// the boxes open the windows with their keys, and the test drives each
// window from inside its own modal loop.

#include "annexes/investments/forms/RegistroInversiones.h"
#include "tests/declarationforms/FormularioDePrueba.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <functional>

class InversionesPrueba : public FormularioDePrueba {
protected:
    void SetUp() override
    {
        FormularioDePrueba::SetUp();
        RegistraInversiones();
        gbRegistraOrden = false;
    }

    // Runs `guion` on the modal window named `nombre` as soon as it shows; a
    // window the script leaves open is closed and the test fails.
    template <class W = QDialog>
    static void AlAbrir(const QString &nombre, std::function<void(W &)> guion)
    {
        auto *reloj = new QTimer;
        reloj->setInterval(5);
        QObject::connect(reloj, &QTimer::timeout, [reloj, nombre, guion] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w->objectName() != nombre || !w->isVisible())
                return;
            reloj->stop();
            reloj->deleteLater();
            auto *ventana = qobject_cast<W *>(w);
            ASSERT_NE(ventana, nullptr) << nombre.toStdString();
            ventana->activateWindow();
            QApplication::setActiveWindow(ventana);
            guion(*ventana);
            if (ventana->isVisible()) {
                ADD_FAILURE() << nombre.toStdString() << " left open";
                static_cast<QDialog *>(w)->done(0);
            }
        });
        reloj->start();
    }

    // Presses a key in a box of the form (which opens its window), then
    // leaves the box.
    void PulsaEn(int casilla, Qt::Key tecla = Qt::Key_Return)
    {
        CajaValor *caja = Enfoca(casilla);
        QTest::keyClick(caja, tecla);
        QApplication::processEvents();
        forma->activateWindow();
        QApplication::setActiveWindow(forma.get());
        Sale();
    }

    template <class T = QLineEdit>
    static T *Hijo(QWidget &w, const QString &nombre)
    {
        T *c = w.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    static void Clic(QWidget &w, const QString &boton)
    {
        QPushButton *b = Hijo<QPushButton>(w, boton);
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // Replaces a box's text by typed keys.
    static void Escribe(QLineEdit *caja, const QString &teclas)
    {
        caja->setFocus();
        QApplication::processEvents();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, teclas);
    }

    static QStringList Filas(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = db::query(gdbDatos, sql);
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.value(i).toString();
            out << campos.join('|');
        }
        return out;
    }
};
