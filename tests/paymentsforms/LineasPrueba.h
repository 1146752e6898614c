#pragma once
// The line windows of a withholding agent opened by name, as the agent
// editor opens them: the agent as the opening's context, the selected line as
// its row, and a reload that the test counts.  The window runs modally; the
// script acts on it from inside its event loop.
#include "annexes/payments/forms/RegistroPagos.h"
#include "core/Globales.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <functional>

class LineasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gbRegistraOrden = false;
        RegistraPagos();
        env.messages.clear();
    }

    // The agent as the agent editor hands it over.
    static anexos::Fila Agente(int tipo,
                               const QString &numero,
                               const QString &tipoTexto,
                               const QString &razon = {},
                               const QStringList &persona = {})
    {
        return {{"tip_doc_ret", tipo},
                {"numero", numero},
                {"tipo", tipoTexto},
                {"des_razon", razon},
                {"des_ape_pat", persona.value(0)},
                {"des_ape_mat", persona.value(1)},
                {"des_nombres", persona.value(2)}};
    }

    // Opens the window and runs the script inside it; a window the script
    // leaves open is closed afterwards.  Returns whether the script ran.
    bool Abre(const QString &ventana,
              anexos::Modo modo,
              const QString &casilla,
              const anexos::Fila &agente,
              const std::function<void(anexos::DetalleAnexo &)> &guion,
              const anexos::Fila &fila = {},
              bool soloLectura = false)
    {
        anexos::Apertura a;
        a.modo = modo;
        a.casilla = casilla;
        a.fila = fila;
        a.contexto = agente;
        a.soloLectura = soloLectura;
        a.recarga = [this] { ++recargas; };
        bool corrio = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<anexos::DetalleAnexo *>(QApplication::activeModalWidget());
            if (!d)
                return;
            QApplication::setActiveWindow(d);
            guion(*d);
            corrio = true;
            if (d->isVisible())
                d->done(0);
        });
        EXPECT_TRUE(formularios::abre(ventana, nullptr, a));
        return corrio;
    }

    // The rows of a table as text, in key order.
    static QStringList Filas(const QString &tabla)
    {
        return anexos::FilasDeConsulta(gdbDatos,
                                       "SELECT * FROM " + tabla + " ORDER BY 1, 2, 3, 4, 5");
    }
    static QStringList Todo()
    {
        return Filas("TMP_F0762RETCAB") + Filas("TMP_F0762RETDET") + Filas("TMP_F0762DETRTA");
    }

    template<typename T>
    static T *Hijo(QWidget &w, const char *nombre)
    {
        T *h = w.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
    static void Escribe(QLineEdit *caja, const QString &texto)
    {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, texto);
    }
    // A masked box: emptied, then the digits typed from its start.
    static void EscribeMascara(QLineEdit *caja, const QString &digitos)
    {
        caja->setFocus();
        caja->clear();
        caja->setCursorPosition(0);
        QTest::keyClicks(caja, digitos);
    }
    static void Pulsa(anexos::DetalleAnexo &d, int boton)
    {
        QTest::mouseClick(d.boton(boton), Qt::LeftButton);
    }

    TestEnvironment env;
    int recargas = 0;
};
