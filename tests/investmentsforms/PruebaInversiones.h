#pragma once
// The declaration form open on a new return, with the investment windows
// registered under their names and opened, from the form's own buttons, shown
// instead of run modally so that a script can drive each one.
#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/investments/forms/RegistroInversiones.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/Frm0782.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A RUC with its check digit, from its first ten digits.
inline QString RucValido(const QString &diez)
{
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += diez.at(i).digitValue() * pesos[i];
    const int d = (11 - suma % 11) % 10;
    return diez + QString::number(d);
}

inline void Elige(QComboBox *lista, const QString &codigo)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).trimmed().startsWith(codigo)) {
            lista->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no item " << codigo.toStdString() << " in " << lista->objectName().toStdString();
}

inline void Escribe(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, texto);
}

class PruebaInversiones : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gbRegistraOrden = false;
        gsRuc = vuk::sampleTaxpayers().first().ruc;
        gsPeriodo = QStringLiteral("2005");
        RegistraInversiones();
        giOpcion = 1;
        forma = std::make_unique<Frm0782>();
        forma->Form_Load();
        forma->show();
        // The declarant of the return (a new form has none chosen yet).
        gsRuc = vuk::sampleTaxpayers().first().ruc;
        env.messages.clear();
    }
    void TearDown() override
    {
        forma.reset();
        for (const char *n : {"FrmFide762", "frmCondominio"})
            formularios::quita(QString::fromLatin1(n));
    }

    // The window `nombre` opens shown, runs the script and is gone after it.
    template <class Ventana> void Guion(const QString &nombre, std::function<void(Ventana &)> guion)
    {
        formularios::registra(nombre, [guion](QWidget *padre) {
            Ventana v(anexos::AperturaEnCurso(), padre);
            v.show();
            QApplication::setActiveWindow(&v);
            guion(v);
        });
    }

    QStringList Filas(const QString &sql)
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

    TestEnvironment env;
    std::unique_ptr<Frm0782> forma;
};

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
