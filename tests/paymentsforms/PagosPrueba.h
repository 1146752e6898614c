#pragma once
// The declaration form with the payment windows registered as the program
// registers them: a box opens its list modally, the list its detail window;
// a test queues what it does in each window before the key or click that
// opens it.

#include "annexes/payments/forms/RegistroPagos.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "platform/database.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/VentanaModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

using prueba::AlAbrir;

class PagosPrueba : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        DeclaracionAbierta::SetUp();
        RegistraPagos();
        asistentes << 100 << 529 << 127;
        gbRegistraOrden = false;
    }
    void TearDown() override
    {
        for (const char *n : {"frmPagosDet", "frmPagCtaDet", "FrmRetenciones"})
            formularios::registra(QString::fromLatin1(n), {});
        DeclaracionAbierta::TearDown();
    }

    // Types into a field as a user would: focus, everything selected and
    // erased, the keys.
    static void Escribe(QLineEdit *caja, const QString &teclas)
    {
        caja->setFocus(Qt::TabFocusReason);
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, teclas);
    }
    static void Pulsa(QPushButton *boton) { QTest::mouseClick(boton, Qt::LeftButton); }
    // Presses Enter in a box of the form (its window opens).
    void Abre(int casilla)
    {
        QLineEdit *caja = Enfoca(casilla);
        QTest::keyClick(caja, Qt::Key_Return);
        Sale();
    }
    // One step through a detail window's checks: what is typed, the messages
    // Accept then shows ("a|b"), and the field that has the focus after them.
    struct Paso
    {
        std::function<void()> teclea;
        const char *mensaje;
        QWidget *foco;
    };
    // Each step in turn: typed, Accept pressed, the messages and the focus
    // read back; `titulo`, when given, is the caption of the last message.
    void Chequea(anexos::DetalleAnexo &d, const QList<Paso> &pasos, const char *titulo = nullptr)
    {
        for (const Paso &p : pasos) {
            env.messages.clear();
            p.teclea();
            Pulsa(d.boton(0));
            ASSERT_EQ(env.messages.texts().join('|').toStdString(), p.mensaje);
            if (titulo)
                EXPECT_EQ(env.messages.last().title, titulo);
            EXPECT_EQ(d.focusWidget(), p.foco) << p.mensaje;
        }
    }
    // A box as its plain amount (it shows plain while it has the focus).
    QString P(int casilla) const { return T(casilla).remove(QLatin1Char(',')); }
    // The rows of a table as "a|b|c" in key order.
    static QStringList Filas(const QString &sql)
    {
        return anexos::FilasDeConsulta(gdbDatos, sql, QStringLiteral("NULL"));
    }
};
