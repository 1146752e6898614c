// The fee receipt editor of box 107, opened by name as the agent editor opens
// it, driven with keys and clicks.
#include "annexes/payments/LineasAgente.h"
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/TablaAnexo.h"
#include "core/listadetalle/forms/AccionesLista.h"
#include "platform/vbformat.h"
#include "tests/paymentsforms/LineasPrueba.h"
#include "tests/support/Pegados.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

using anexos::Modo;
using msg::Answer;

namespace {

const QString kRuc = QStringLiteral("10072345671");
const QString kTitulo = QStringLiteral("0762 - Detalle del Comprobante de Pago ");

class RetDetTest : public LineasTest
{
protected:
    anexos::Fila AgenteRuc() const
    {
        return Agente(6, kRuc, "06  -  REGISTRO UNICO DE CONTRIBUYENTES", "ESTUDIO LEGAL SAC");
    }
    static void Recibo(int tipo,
                       const QString &numero,
                       const QString &periodo,
                       int tipCp,
                       const QString &serie,
                       const QString &num,
                       const QString &fecha,
                       const QString &monto,
                       const QString &importa = "0")
    {
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762RETDET VALUES ('107', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {tipo, numero, periodo, tipCp, serie, num, fecha, monto, importa}));
    }
    // The agent editor's selected receipt: its grid columns and its key.
    static anexos::Fila Linea(const QString &condicion)
    {
        QSqlQuery q = db::query(gdbDatos,
                                "SELECT tip_cp, num_serie_cp, num_cp, fec_emision_cp, mto_imp_cp,"
                                " substr(per_tri,5,2) || substr(per_tri,1,4) AS periodo, casilla,"
                                " tip_doc_ret, num_doc_ret, per_tri FROM TMP_F0762RETDET WHERE "
                                    + condicion);
        anexos::Fila f;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                f.insert(q.record().fieldName(i), q.value(i));
        return f;
    }
    // Opens the saved receipt the condition picks, as Modificar (or Detalle,
    // for a sent return) does, and runs the script inside it.
    bool AbreGuardada(const QString &condicion,
                      const std::function<void(anexos::DetalleAnexo &)> &guion,
                      bool soloLectura = false)
    {
        return Abre("frmRetDet",
                    Modo::Modifica,
                    "107",
                    AgenteRuc(),
                    guion,
                    Linea(condicion),
                    soloLectura);
    }
    // Chooses a receipt type from the list with the keyboard.
    static void Elige(QComboBox *lista, const QString &codigo)
    {
        lista->setFocus();
        if (lista->currentText().left(2) != codigo)
            QTest::keyClick(lista, Qt::Key_Home);
        while (lista->currentText().left(2) != codigo && lista->currentIndex() < lista->count() - 1)
            QTest::keyClick(lista, Qt::Key_Down);
    }
    static void Receta(anexos::DetalleAnexo &d,
                       const QString &periodo,
                       const QString &tipo,
                       const QString &serie,
                       const QString &numero,
                       const QString &fecha,
                       const QString &monto)
    {
        EscribeMascara(Hijo<campos::CajaMascara>(d, "MkePeriodo"), periodo);
        Elige(Hijo<QComboBox>(d, "CmbRetencion"), tipo);
        Escribe(Hijo<QLineEdit>(d, "TxtSerOri"), serie);
        Escribe(Hijo<QLineEdit>(d, "txtNumOri"), numero);
        EscribeMascara(Hijo<campos::CajaMascara>(d, "mskFecEmiOri"), fecha);
        Escribe(Hijo<QLineEdit>(d, "txtImporte"), monto);
    }
};

TEST_F(RetDetTest, EveryCheckInItsOrderThenTheSaveAndTheDuplicate)
{
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        auto *periodo = Hijo<campos::CajaMascara>(d, "MkePeriodo");
        auto *lista = Hijo<QComboBox>(d, "CmbRetencion");
        auto *serie = Hijo<QLineEdit>(d, "TxtSerOri");
        auto *numero = Hijo<QLineEdit>(d, "txtNumOri");
        auto *fecha = Hijo<campos::CajaMascara>(d, "mskFecEmiOri");
        auto *monto = Hijo<QLineEdit>(d, "txtImporte");
        EXPECT_EQ(d.windowTitle(), kTitulo);
        EXPECT_EQ(lista->count(), 2); // the types offered: 02 and 07
        // Each step types one more thing and presses Aceptar.
        const std::function<void()> pasos[] = {
            [] {},
            [&] { EscribeMascara(periodo, "10"); },
            [&] { Elige(lista, "02"); },
            [&] { Escribe(serie, "1"); },
            [&] { Escribe(numero, "000"); },
            [&] { Escribe(numero, "123"); },
            [&] { EscribeMascara(fecha, "01012099"); },
            [&] { EscribeMascara(fecha, "05112005"); }, // a later month, though earlier as text
            [&] { EscribeMascara(fecha, "30092005"); },
            [&] { Escribe(monto, "0"); },
            [&] { Escribe(monto, "1500.5"); },
        };
        for (const auto &paso : pasos) {
            paso();
            Pulsa(d, 0);
        }
        EXPECT_EQ(serie->text(), ""); // saved and emptied for the next receipt
        EXPECT_EQ(periodo->Text(), "__/2005");
        EXPECT_EQ(d.focusWidget(), periodo);
        EXPECT_EQ(recargas, 1);
        Receta(d, "10", "02", "1", "123", "30092005", "99");
        Pulsa(d, 0);
        EXPECT_TRUE(d.isVisible());
    }));
    EXPECT_EQ(
        env.messages.texts(),
        (QStringList{"¡El Período  no es Válido! ",
                     "Elija el tipo del comprobante de pago",
                     "El número de serie del comprobante de pago no es válido",
                     "El número del comprobante de pago no es válido",
                     "El número del  comprobante de pago no puede ser cero",
                     "La fecha no es válida",
                     "La fecha es mayor a la fecha del sistema",
                     "La fecha del comprobante de pago no puede ser mayor al período tributario",
                     "Ingrese el valor total del comprobante de pago",
                     "El valor total del comprobante de pago debe ser mayor a cero",
                     "La información fue grabada satisfactoriamente. ",
                     "Ya se ingresó este comprobante de pago"}));
    EXPECT_EQ(env.messages.boxes.first().title, "Error");
    for (int i = 1; i < env.messages.boxes.size(); ++i)
        EXPECT_EQ(env.messages.boxes.at(i).title, kTitulo) << i;
    EXPECT_EQ(env.messages.boxes.at(1).icon, msg::Icon::Critical);
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              QStringList{"107|6|10072345671|200510|2|0001|00000123|2005-09-30|1500.50|0"});
}

// Aceptar stores a new receipt and empties the boxes for the next one: that
// is the program's text, where each box's undo history starts.  The boxes
// were once emptied by an edit Ctrl+Z took back, and the stored receipt came
// back into them (0007, 00004321, 123.45, the date and the period).
TEST_F(RetDetTest, AfterAceptarStoresALineUndoBringsNothingBack)
{
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        Receta(d, "10", "02", "7", "4321", "30092005", "123.45");
        Pulsa(d, 0);
        ASSERT_EQ(Filas("TMP_F0762RETDET").size(), 1);
        for (const auto &[nombre, vacia] : {std::pair{"MkePeriodo", "__/2005"},
                                            std::pair{"TxtSerOri", ""},
                                            std::pair{"txtNumOri", ""},
                                            std::pair{"mskFecEmiOri", "__/__/____"},
                                            std::pair{"txtImporte", ""}}) {
            SCOPED_TRACE(nombre);
            auto *caja = Hijo<campos::CajaFiltrada>(d, nombre);
            caja->setFocus();
            EXPECT_EQ(caja->displayText(), vacia);
            for (const auto &[tecla, modificadores] :
                 {std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier)},
                  std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier)},
                  std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
                QTest::keyClick(caja, tecla, modificadores);
                EXPECT_EQ(caja->displayText(), vacia);
            }
            EXPECT_FALSE(prueba::EligeDelMenu(caja, QStringLiteral("Deshacer")));
        }
        // The keys count as changes: Salir asks, and No leaves.
        env.messages.answer({Answer::No});
        Pulsa(d, 1);
    }));
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información fue grabada satisfactoriamente. ",
                           "¿La información ha sido modificada, desea guardar los cambios?"}));
}

TEST_F(RetDetTest, ACreditNoteIsStoredNegativeAndShownWithoutItsSign)
{
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        Receta(d, "03", "07", "12", "4567", "15032005", "150");
        Hijo<QWidget>(d, "TxtSerOri")->setFocus();
        EXPECT_EQ(Hijo<QLineEdit>(d, "txtImporte")->text(), "150.00"); // shown once left
        Pulsa(d, 0);
    }));
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              QStringList{"107|6|10072345671|200503|7|0012|00004567|2005-03-15|-150.00|0"});

    ASSERT_TRUE(AbreGuardada("tip_cp = 7", [&](anexos::DetalleAnexo &d) {
        auto *monto = Hijo<QLineEdit>(d, "txtImporte");
        EXPECT_EQ(monto->text(), "150.00");
        EXPECT_EQ(qobject_cast<campos::CajaMonto *>(monto)->Limite(), 14);
        for (const char *fijo :
             {"MkePeriodo", "CmbRetencion", "TxtSerOri", "txtNumOri", "mskFecEmiOri"})
            EXPECT_FALSE(Hijo<QWidget>(d, fijo)->isEnabled()) << fijo;
        EXPECT_EQ(Hijo<QLabel>(d, "lbltip")->text().trimmed(), "NOTA DE CREDITO");
        Escribe(monto, "200");
        Pulsa(d, 0);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              QStringList{"107|6|10072345671|200503|7|0012|00004567|2005-03-15|-200.00|0"});
}

// The amount once left read 1234567.891 while Aceptar said "grabada" and
// stored 1234567.89.  Typing takes two decimals at most, and so does a paste
// through the edit menu, which types what it brings as keys would; a text
// with more put there by the program stays as it is and is refused with what
// the box takes ("es invalido" said nothing of it).
// By every road to Aceptar, what the box shows when Aceptar is pressed is what
// is stored (negative for a credit note), or nothing is stored.
TEST_F(RetDetTest, WhatTheAmountShowsWhenAceptarRunsIsWhatItStores)
{
    enum class Camino { Tab, Clic, Enter, Atajo };
    enum class Entrada { Tecleado, Pegado, Puesto }; // pasted with the menu; set by the program
    struct Caso
    {
        const char *tipo;
        Entrada entrada;
        const char *texto;
        const char *grabado; // mto_imp_cp, or
        const char *rechazo; // the refusal, nothing stored
    };
    const char *const doce = "Registre como máximo 12 enteros y 2 decimales";
    const char *const once = "Registre como máximo 11 enteros y 2 decimales";
    const Caso casos[] = {
        {"02", Entrada::Tecleado, "1234567.891", "1234567.89", nullptr},
        {"02", Entrada::Tecleado, "12.3456", "12.34", nullptr},
        {"02", Entrada::Tecleado, "150.00", "150.00", nullptr},
        {"02", Entrada::Tecleado, "0.5", ".50", nullptr},
        {"07", Entrada::Tecleado, "1234567.891", "-1234567.89", nullptr},
        {"07", Entrada::Tecleado, "150.00", "-150.00", nullptr},
        {"02", Entrada::Pegado, "12.3456", "12.34", nullptr},
        {"07", Entrada::Pegado, "12.3456", "-12.34", nullptr},
        {"02", Entrada::Pegado, "1234.5", "1234.50", nullptr},
        {"02", Entrada::Puesto, "1234567.891", nullptr, doce},
        {"07", Entrada::Puesto, "12.3456", nullptr, once},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
            auto *monto = Hijo<QLineEdit>(d, "txtImporte");
            QString alAceptar;
            QObject::connect(d.boton(0), &QPushButton::pressed, &d, [&] {
                alAceptar = monto->text();
            });
            const QString texto = QString::fromLatin1(c.texto);
            for (Camino camino : {Camino::Tab, Camino::Clic, Camino::Enter, Camino::Atajo}) {
                SCOPED_TRACE(std::string(c.tipo) + " " + c.texto + " by "
                             + std::to_string(int(c.entrada)) + ", road "
                             + std::to_string(int(camino)));
                Receta(d,
                       "10",
                       c.tipo,
                       "1",
                       "123",
                       "30092005",
                       c.entrada == Entrada::Tecleado ? texto : QString());
                if (c.entrada == Entrada::Pegado)
                    ASSERT_EQ(prueba::Pega(monto, prueba::Camino::BotonDerecho, texto),
                              prueba::Efecto::Pega);
                if (c.entrada == Entrada::Puesto) {
                    monto->setFocus();
                    monto->setText(texto);
                }
                const QString escrito = monto->text();
                env.messages.clear();
                alAceptar.clear();
                switch (camino) {
                case Camino::Tab:
                    QTest::keyClick(monto, Qt::Key_Tab);
                    EXPECT_FALSE(monto->hasFocus());
                    Pulsa(d, 0);
                    break;
                case Camino::Clic: // the click on Aceptar leaves the box
                    Pulsa(d, 0);
                    break;
                case Camino::Enter:
                    QTest::keyClick(monto, Qt::Key_Return); // moves on to Aceptar
                    QApplication::processEvents();
                    ASSERT_EQ(QApplication::focusWidget(), d.boton(0));
                    QTest::keyClick(d.boton(0), Qt::Key_Return);
                    break;
                case Camino::Atajo:
                    QTest::keyClick(monto, Qt::Key_A, Qt::AltModifier);
                    QTest::qWait(300); // the button's short animated click
                    break;
                }
                QApplication::processEvents();
                ASSERT_FALSE(env.messages.boxes.isEmpty());
                const QStringList filas = Filas("TMP_F0762RETDET");
                if (!c.grabado) {
                    EXPECT_EQ(env.messages.texts(), QStringList{QString::fromUtf8(c.rechazo)});
                    EXPECT_EQ(env.messages.last().title, "Validación");
                    EXPECT_EQ(monto->text(), escrito);
                    EXPECT_TRUE(filas.isEmpty());
                    continue;
                }
                EXPECT_EQ(env.messages.last().text,
                          "La información fue grabada satisfactoriamente. ");
                ASSERT_EQ(filas.size(), 1);
                const QString grabado = filas.first().section('|', 8, 8);
                EXPECT_EQ(grabado, QString::fromLatin1(c.grabado));
                QString mostrado = alAceptar;
                EXPECT_EQ(vb::Val(QuitaComas(mostrado)), std::abs(vb::Val(grabado)))
                    << alAceptar.toStdString();
                ASSERT_TRUE(db::run(gdbDatos, "DELETE FROM TMP_F0762RETDET"));
            }
        }));
    }
}

// The amount's box kept the digits of the type it was last entered with: a
// credit note chosen after the amount took the credit note's rules only once
// the box was entered again.  Its rules follow the type as it changes: a
// whole part of 12 digits is cut by "07", one of 11 stays, and the box takes
// no more than the credit note's 11, as a saved credit note's box does.
TEST_F(RetDetTest, TheAmountTakesTheRulesOfTheTypeChosenWithoutBeingEnteredAgain)
{
    const auto sigueNota = [](campos::CajaMonto *monto, bool nota) {
        EXPECT_EQ(monto->formato.enteros, nota ? 11 : 12);
        EXPECT_EQ(monto->formato.Admite("123456789012"), !nota);
        EXPECT_TRUE(monto->formato.Admite("12345678901.99"));
        EXPECT_EQ(monto->Limite(), nota ? 14 : 15);
    };
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        auto *lista = Hijo<QComboBox>(d, "CmbRetencion");
        auto *monto = Hijo<campos::CajaMonto>(d, "txtImporte");
        Elige(lista, "02");
        Escribe(monto, "123456789012");
        Elige(lista, "07"); // the amount is left for the list
        EXPECT_EQ(monto->text(), "");
        sigueNota(monto, true);
        Elige(lista, "02");
        sigueNota(monto, false);
        Escribe(monto, "12345678901");
        Elige(lista, "07");
        EXPECT_EQ(monto->text(), "12,345,678,901.00");
        sigueNota(monto, true);
    }));
    Recibo(6, kRuc, "200503", 7, "0012", "00004567", "2005-03-15", "-150.00");
    ASSERT_TRUE(AbreGuardada("tip_cp = 7", [&](anexos::DetalleAnexo &d) {
        sigueNota(Hijo<campos::CajaMonto>(d, "txtImporte"), true);
    }));
}

// A consolidated agent (type 99) takes a period and an amount per line.  Its
// lines, and receipts of type 99, are deleted one by one by their full key.
TEST_F(RetDetTest, AConsolidatedAgentTakesOnePeriodOnceAndEachLineIsDeletedAlone)
{
    const anexos::Fila consolidado = Agente(99, "0", "99  -  CONSOLIDADO");
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", consolidado, [&](anexos::DetalleAnexo &d) {
        for (const char *fijo : {"CmbRetencion", "TxtSerOri", "txtNumOri", "mskFecEmiOri"})
            EXPECT_FALSE(Hijo<QWidget>(d, fijo)->isEnabled()) << fijo;
        for (const char *periodo : {"05", "06", "05"}) {
            EscribeMascara(Hijo<campos::CajaMascara>(d, "MkePeriodo"), periodo);
            Escribe(Hijo<QLineEdit>(d, "txtImporte"), "300");
            Pulsa(d, 0);
        }
        EXPECT_FALSE(Hijo<QWidget>(d, "TxtSerOri")->isEnabled()); // still, after the clearing
    }));
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información fue grabada satisfactoriamente. ",
                           "La información fue grabada satisfactoriamente. ",
                           "Ya se ingresó este comprobante de pago"}));
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              (QStringList{"107|99|0|200505|0|0|0|1900-01-01|300.00|0",
                           "107|99|0|200506|0|0|0|1900-01-01|300.00|0"}));

    // Two imported receipts of type 99 (others) of one agent.
    Recibo(6, kRuc, "200507", 99, "0001", "00000011", "2005-07-01", "10.00", "1");
    Recibo(6, kRuc, "200508", 99, "0002", "00000012", "2005-08-01", "20.00", "1");
    const anexos::TablaAnexo lineas = retenciones::TablaLineas("107");
    struct Caso
    {
        const char *linea;
        Answer respuesta;
        int quedan;
    };
    for (const Caso &c : {Caso{"tip_doc_ret = 99 AND per_tri = '200506'", Answer::No, 4},
                          Caso{"tip_doc_ret = 99 AND per_tri = '200506'", Answer::Yes, 3},
                          Caso{"tip_cp = 99 AND per_tri = '200507'", Answer::Yes, 2}}) {
        const anexos::Fila fila = Linea(c.linea);
        env.messages.answer({c.respuesta});
        if (anexos::ConfirmaEliminar()) {
            anexos::Fila clave;
            for (const QString &k : lineas.camposClave())
                clave.insert(k, fila.value(k));
            db::Error e;
            EXPECT_TRUE(lineas.Elimina(clave, &e)) << e.text.toStdString();
        }
        EXPECT_EQ(Filas("TMP_F0762RETDET").size(), c.quedan) << c.linea;
    }
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              (QStringList{"107|6|10072345671|200508|99|0002|00000012|2005-08-01|20.00|1",
                           "107|99|0|200505|0|0|0|1900-01-01|300.00|0"}));
}

TEST_F(RetDetTest, TheClosingQuestionCancelsSavesAndStaysOrLeaves)
{
    ASSERT_TRUE(Abre("frmRetDet", Modo::Nuevo, "107", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        Receta(d, "04", "02", "0003", "88", "10042005", "");
        env.messages.answer({Answer::Cancel});
        Pulsa(d, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(env.messages.last().text,
                  "¿La información ha sido modificada, desea guardar los cambios?");
        EXPECT_EQ(env.messages.last().title, kTitulo);
        EXPECT_EQ(env.messages.last().buttons, msg::Buttons::YesNoCancel);
        env.messages.answer({Answer::Yes}); // no amount: the check keeps the window
        Pulsa(d, 1);
        EXPECT_EQ(env.messages.last().text, "Ingrese el valor total del comprobante de pago");
        EXPECT_TRUE(d.isVisible());
        Escribe(Hijo<QLineEdit>(d, "txtImporte"), "10");
        env.messages.answer({Answer::Yes}); // saved; a new receipt's window stays
        Pulsa(d, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Hijo<QLineEdit>(d, "txtImporte")->text(), "");
        Escribe(Hijo<QLineEdit>(d, "TxtSerOri"), "5");
        env.messages.answer({Answer::No});
        Pulsa(d, 1);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              QStringList{"107|6|10072345671|200504|2|0003|00000088|2005-04-10|10.00|0"});
}

// A saved receipt changed by Delete alone (2500.00 made 500.00) closed without
// a question and kept 2500.00: Delete is a change as a typed key is.
TEST_F(RetDetTest, ASavedReceiptChangedByDeleteAloneAsksOnSalir)
{
    Recibo(6, kRuc, "200509", 2, "0001", "00000009", "2005-09-09", "2500.00");
    struct Caso
    {
        Answer respuesta;
        const char *grabado;
    };
    for (const Caso &c : {Caso{Answer::No, "2500.00"}, Caso{Answer::Yes, "500.00"}}) {
        env.messages.clear();
        ASSERT_TRUE(AbreGuardada("per_tri = '200509'", [&](anexos::DetalleAnexo &d) {
            auto *monto = Hijo<QLineEdit>(d, "txtImporte");
            monto->setFocus();
            monto->setCursorPosition(0);
            QTest::keyClick(monto, Qt::Key_Delete);
            EXPECT_EQ(monto->text(), "500.00");
            env.messages.answer({c.respuesta});
            Pulsa(d, 1);
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_EQ(env.messages.texts().value(0),
                  "¿La información ha sido modificada, desea guardar los cambios?");
        EXPECT_EQ(Linea("per_tri = '200509'").value("mto_imp_cp").toString(), c.grabado);
    }
}

TEST_F(RetDetTest, InTheSentReturnModeTheReceiptIsOnlyShown)
{
    Recibo(6, kRuc, "200509", 2, "0001", "00000009", "2005-09-09", "90.00");
    const QStringList antes = Todo();
    gbRegistraOrden = true;
    ASSERT_TRUE(AbreGuardada(
        "per_tri = '200509'",
        [&](anexos::DetalleAnexo &d) {
            EXPECT_EQ(Hijo<campos::CajaMascara>(d, "mskFecEmiOri")->Text(), "09/09/2005");
            EXPECT_FALSE(Hijo<QWidget>(d, "txtImporte")->isEnabled());
            EXPECT_FALSE(d.boton(0)->isEnabled());
            gbModificado = true;
            Pulsa(d, 1); // no question
            EXPECT_FALSE(d.isVisible());
        },
        true));
    gbRegistraOrden = false;
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_EQ(Todo(), antes);
}

} // namespace
