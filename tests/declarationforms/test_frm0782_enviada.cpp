// A sent return opened for its order number: shown as sent and locked, and
// the order number checked and recorded in its HCAB row and nowhere else.
#include "core/Globales.h"
#include "core/Verificador.h"
#include "core/forms/Formularios.h"
#include "declaration/NumeroOrden.h"
#include "declaration/forms/Frm0782.h"
#include "platform/database.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/Controles.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Legibilidad.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include <memory>

using prueba::Control;

namespace {

using msg::Answer;

// Fixture for a return sent twice. SetUp records one return for the first sample taxpayer and
// sends it twice, so HCAB gets rows with CORREL "001" and "002". It keeps the 8-character CONTROL
// of "002" and sets the globals for that second sending with no order number yet. Each test then
// opens the form through Abre.
class DeclaracionEnviada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test runs
        // against a half-built database.
        ASSERT_TRUE(env.ok()) << qPrintable(env.error());
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        ruc = vuk::sampleTaxpayers().at(0).ruc;
        QString error;
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << qPrintable(error);
        // The two sends must come back numbered "001" then "002". The tests work on "002", and
        // "001" stays as a neighbour whose NORDEN must remain empty after a save.
        ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("001"))
            << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("002"))
            << qPrintable(error);
        control = db::scalar(gdbDatos,
                             QStringLiteral("SELECT CONTROL FROM HCAB WHERE CORREL = '002'"))
                      .toString();
        // The expected verifiers are computed with CalculaVerificador from this control value, so
        // a control of the wrong length stops the fixture here rather than producing misleading
        // expectations later.
        ASSERT_EQ(control.size(), 8);
        // What the list of sent returns sets before it opens the form.
        giOpcion = 2;
        // gbRegistraOrden puts the form in order-number mode; the save test checks it is still
        // true afterwards.
        gbRegistraOrden = true;
        // Starts false so that Salir asks to save only in the tests that set it to true
        // themselves.
        gbOrdenCambiado = false;
        gsRuc = ruc;
        gsPeriodo = QStringLiteral("2005");
        gsCorrel = QStringLiteral("002");
        gsControl = control;
        // An empty number is what makes the form show "0" in txtOrden.
        // ARecordedOrderNumberShowsItsVerifier overwrites it before each Abre.
        gsNOrden = QString();
    }
    // Destroys the form first, then clears the mode flags. It then registers an empty opener for
    // FrmRetenciones, so the counting opener from ListDoubleClicksDoNothing cannot outlive that
    // test.
    void TearDown() override
    {
        forma.reset();
        gbRegistraOrden = false;
        gbCargando = false;
        formularios::registra(QStringLiteral("FrmRetenciones"), {});
    }

    // Replaces any form already held. It waits until the window is active so that focus, clicks
    // and keystrokes reach it. It clears the recorded messages so a test counts only the boxes
    // raised after opening.
    void Abre()
    {
        forma = std::make_unique<Frm0782>();
        forma->Form_Load();
        forma->show();
        QApplication::setActiveWindow(forma.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
        env.messages.clear();
    }
    // The row is read with a bound parameter. A missing CORREL gives an empty QSqlRecord, whose
    // value() calls return null variants rather than failing.
    QSqlRecord Cabecera(const QString &correl)
    {
        QSqlQuery q = db::query(gdbDatos,
                                QStringLiteral("SELECT * FROM HCAB WHERE CORREL = ?"),
                                {correl});
        return q.next() ? q.record() : QSqlRecord();
    }
    // setText fills both boxes without key events. Cmdgeneral index 1 is Grabar, so the outcome is
    // read afterwards from env.messages and the database.
    void Graba(const QString &orden, const QString &verificador)
    {
        Control<campos::CajaFiltrada>(forma, "txtOrden")->setText(orden);
        Control<campos::CajaFiltrada>(forma, "txtVerifica")->setText(verificador);
        Control<QPushButton>(forma, "Cmdgeneral", 1)->click();
    }

    TestEnvironment env;
    // Owned here so TearDown and the tests can destroy the form at a chosen point with reset().
    std::unique_ptr<Frm0782> forma;
    QString ruc, control;
};

// Every box is disabled on grey 192,192,192, and so are the choice lists, options, fiduciary and
// dividend buttons and the payment widget. Only Grabar (1) and Salir (2) stay enabled; buttons 0
// and 3 do not.
TEST_F(DeclaracionEnviada, OpensLockedWithOnlyTheOrderNumberOpen)
{
    Abre();
    for (int c : forma->ListaCasillas) {
        EXPECT_FALSE(forma->Casillas().Habilitada(c)) << c;
        EXPECT_EQ(forma->Casillas().Fondo(c), QColor(192, 192, 192)) << c;
    }
    for (int c : {811, 825, 890})
        EXPECT_FALSE(forma->TxtValor(c)->isEnabled()) << c;
    for (int i : {204, 205, 206, 224, 225, 226, 227, 235, 301})
        EXPECT_FALSE(Control<QComboBox>(forma, "cmbtipdoc", i)->isEnabled()) << i;
    EXPECT_FALSE(Control<QComboBox>(forma, "cboProfesion")->isEnabled());
    EXPECT_FALSE(Control<campos::CajaMascara>(forma, "MkeFecNac")->isEnabled());
    EXPECT_FALSE(Control<campos::CajaFiltrada>(forma, "TxtTelefono")->isEnabled());
    for (const char *par : {"optInmueble",
                            "OptRectifica",
                            "optCondomino",
                            "optSom",
                            "optExonera",
                            "optInafecta",
                            "OptElabora",
                            "optPor"})
        for (QRadioButton *o : prueba::Arreglo<QRadioButton>(forma, par))
            EXPECT_FALSE(o->isEnabled()) << qPrintable(o->objectName());
    EXPECT_FALSE(Control<QPushButton>(forma, "Cmdgeneral", 0)->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(forma, "Cmdgeneral", 1)->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(forma, "Cmdgeneral", 2)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(forma, "Cmdgeneral", 3)->isEnabled());
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(Control<QPushButton>(forma, "CmdDividendos", i)->isEnabled());
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(Control<QPushButton>(forma, "cmdFideicomisos", i)->isEnabled());
    EXPECT_FALSE(Control<QGroupBox>(forma, "fraDoc")->isEnabled());
    // The payment widget reports its state as the string "False", not as a bool.
    EXPECT_EQ(Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1")->habilitado(),
              QStringLiteral("False"));
    EXPECT_TRUE(Control<QGroupBox>(forma, "frmOrden")->isVisible());
    campos::CajaFiltrada *orden = Control<campos::CajaFiltrada>(forma, "txtOrden");
    EXPECT_TRUE(orden->isVisible());
    EXPECT_TRUE(orden->isEnabled());
    campos::CajaFiltrada *verifica = Control<campos::CajaFiltrada>(forma, "txtVerifica");
    EXPECT_TRUE(verifica->isVisible());
    // The dividends grid stays enabled so it can still be scrolled and double-clicked, which
    // ListDoubleClicksDoNothing relies on.
    EXPECT_TRUE(Control<QTableView>(forma, "Grid_Dividendos")->isEnabled());
    EXPECT_EQ(orden->text(), QStringLiteral("0")); // no order number yet
    EXPECT_EQ(verifica->text(), QString());
    // The sent rows of that sending fill the working tables.
    EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM TMP_F0762PAGOS")).toInt(),
              2);
}

TEST_F(DeclaracionEnviada, LockedValuesStayReadable)
{
    // After Registrar número de orden the user checks which return is being
    // numbered: the RUC, the names, the telephone and every amount stand on
    // the locked grey, where the style's greyed text vanished.
    Abre();
    // The telephone gets a value, and the second profession is picked when there is one, because
    // the ASSERT below refuses to judge the readability of an empty value.
    campos::CajaFiltrada *telefono = Control<campos::CajaFiltrada>(forma, "TxtTelefono");
    telefono->setText(QStringLiteral("4411223"));
    QComboBox *profesiones = Control<QComboBox>(forma, "cboProfesion");
    if (profesiones->count() > 1)
        profesiones->setCurrentIndex(1);
    const QColor gris(192, 192, 192);
    QList<QWidget *> valores = {Control<QLineEdit>(forma, "TxtNumRUC"),
                                forma->TxtValor(801),
                                forma->TxtValor(802),
                                forma->TxtValor(803),
                                telefono,
                                forma->TxtValor(100),
                                forma->TxtValor(102),
                                forma->TxtValor(180)};
    // A profession list with no current item has nothing to read, so it is checked only when an
    // item is selected.
    if (profesiones->currentIndex() >= 0)
        valores << profesiones;
    for (QWidget *w : valores) {
        const QString nombre = w->objectName();
        // Every widget in the list is either a QLineEdit or the profession QComboBox, so anything
        // the cast rejects is read as a combo.
        const auto *caja = qobject_cast<QLineEdit *>(w);
        ASSERT_FALSE(caja ? caja->text().isEmpty()
                          : static_cast<QComboBox *>(w)->currentText().isEmpty())
            << qPrintable(nombre);
        EXPECT_FALSE(w->isEnabled()) << qPrintable(nombre);
        EXPECT_EQ(prueba::FondoDeValor(w), gris) << qPrintable(nombre);
        EXPECT_TRUE(prueba::ValorLegible(w))
            << qPrintable(nombre) << " contrast " << prueba::ContrasteDelValor(w);
    }
    campos::CajaFiltrada *rucConyuge = Control<campos::CajaFiltrada>(forma, "txtRucConyugue");
    // The spouse's RUC beside the declaration's kind is locked like the rest.
    EXPECT_FALSE(rucConyuge->isEnabled());
    EXPECT_EQ(prueba::FondoDeValor(rucConyuge), gris);

    // A cheque payment keeps its bank and number readable once locked.
    FormaDePagoVUK *pago = Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1");
    // Bank and cheque number are set while the widget is enabled ("True") and then locked with
    // "False". The amount is set after locking, so the check covers a value written into an
    // already locked widget.
    pago->setHabilitado(QStringLiteral("True"));
    pago->setBancos({{QStringLiteral("02"), QStringLiteral("BANCO DE CREDITO")}});
    pago->setFormapago(QStringLiteral("C"));
    pago->setBanco(QStringLiteral("02"));
    pago->setNumcheque(QStringLiteral("00012345"));
    pago->setHabilitado(QStringLiteral("False"));
    pago->setImporte(QStringLiteral("1,500"));
    for (const char *nombre : {"cboBanco", "txtNumCheque", "lblImporte", "optCheque"}) {
        auto *w = pago->findChild<QWidget *>(QString::fromLatin1(nombre));
        // A missing child stops the test here instead of dereferencing a null pointer in the
        // checks below.
        ASSERT_NE(w, nullptr) << nombre;
        EXPECT_FALSE(w->isEnabled()) << nombre;
        EXPECT_TRUE(prueba::ValorLegible(w))
            << nombre << " contrast " << prueba::ContrasteDelValor(w);
    }
    // "Importe a pagar" is locked like every other value, not left white.
    EXPECT_EQ(prueba::FondoDeValor(pago->findChild<QWidget *>(QStringLiteral("lblImporte"))), gris);

    // A chosen answer of a locked group shows as chosen, its caption readable:
    // the declaration's kind, the rectification, the questions and the
    // payment's choice.
    pago->setFormapago(QStringLiteral("E"));
    // One chosen answer per locked group: index 1 of optPor and optExonera, index 0 of
    // OptRectifica and optInafecta, and the cash option after the payment switches to "E".
    QList<QRadioButton *> elegidas{Control<QRadioButton>(forma, "optPor", 1),
                                   Control<QRadioButton>(forma, "OptRectifica", 0),
                                   Control<QRadioButton>(forma, "optExonera", 1),
                                   Control<QRadioButton>(forma, "optInafecta", 0),
                                   pago->findChild<QRadioButton *>(QStringLiteral("optEfectivo"))};
    for (QRadioButton *o : elegidas) {
        ASSERT_NE(o, nullptr);
        {
            // Signals are blocked only for the setChecked call, so checking a button does not run
            // the form's handlers for it. The blocker's scope ends right after the call.
            const QSignalBlocker sinAvisos(o);
            o->setChecked(true);
        }
        const QString nombre = o->objectName();
        EXPECT_FALSE(o->isEnabled()) << qPrintable(nombre);
        // The chosen mark must contrast with its background by at least 4.5 to 1, besides the
        // caption passing ValorLegible.
        EXPECT_GE(prueba::ContrasteDeEleccion(o), 4.5) << qPrintable(nombre);
        EXPECT_TRUE(prueba::ValorLegible(o))
            << qPrintable(nombre) << " contrast " << prueba::ContrasteDelValor(o);
    }
}

// The order number box holds "0" until a number is recorded: a click into it
// and the digits typed give the number typed, and so do Ctrl+A and typing,
// a second click that put the cursor after the "0", or a paste.
TEST_F(DeclaracionEnviada, AnOrderNumberTypedAfterAClickReplacesTheZero)
{
    Abre();
    QLineEdit *orden = Control<campos::CajaFiltrada>(forma, "txtOrden");
    QLineEdit *verifica = Control<campos::CajaFiltrada>(forma, "txtVerifica");
    ASSERT_EQ(orden->text(), QStringLiteral("0"));
    // Clicks 3 pixels inside the right edge at mid height, which is past any text, so the cursor
    // would land after the "0".
    auto clic = [](QLineEdit *caja) {
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() - 3, caja->height() / 2));
    };
    // Focus starts on txtVerifica, so the first click into txtOrden is one that gains focus.
    verifica->setFocus();
    clic(orden);
    QTest::keyClicks(orden, QStringLiteral("12345678"));
    EXPECT_EQ(orden->text(), QStringLiteral("12345678"));
    clic(verifica);
    QTest::keyClicks(verifica, QStringLiteral("45"));
    EXPECT_EQ(verifica->text(), QStringLiteral("45"));
    clic(orden);
    // Ctrl+A then typing checks that a selection made by the user is also replaced as usual.
    QTest::keyClick(orden, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(orden, QStringLiteral("87654321"));
    EXPECT_EQ(orden->text(), QStringLiteral("87654321"));
    orden->setText(QStringLiteral("0"));
    clic(orden); // already focused: the cursor goes after the "0"
    QTest::keyClicks(orden, QStringLiteral("5"));
    EXPECT_EQ(orden->text(), QStringLiteral("5"));
    // Typing marks the number as changed, which is what makes Salir ask about saving it.
    EXPECT_TRUE(gbOrdenCambiado);
    // A paste is what its keys would type: it replaces the "0" as well, and
    // one undo gives the "0" back.
    orden->setText(QStringLiteral("0"));
    clic(orden);
    // The clipboard holds "1234-5678", but only the eight digits may reach the box; the hyphen is
    // dropped.
    QApplication::clipboard()->setText(QStringLiteral("1234-5678"));
    QTest::keyClick(orden, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(orden->text(), QStringLiteral("12345678"));
    // A single Ctrl+Z must undo the whole paste, including the removal of the "0".
    QTest::keyClick(orden, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(orden->text(), QStringLiteral("0"));
}

TEST_F(DeclaracionEnviada, ARecordedOrderNumberShowsItsVerifier)
{
    // Eight and ten digits show the verifier computed from the control value. Seven digits shows
    // an empty verifier box.
    struct
    {
        const char *orden;
        bool verificador;
    } casos[] = {{"12345678", true}, {"1234567890", true}, {"1234567", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.orden);
        // NORDEN in HCAB and gsNOrden are both set to the same number, as the list of sent returns
        // would see them, before each reopen.
        ASSERT_TRUE(db::run(gdbDatos,
                            QStringLiteral("UPDATE HCAB SET NORDEN = ? WHERE CORREL = '002'"),
                            {QString::fromLatin1(c.orden)}));
        gsNOrden = QString::fromLatin1(c.orden);
        Abre();
        EXPECT_EQ(Control<campos::CajaFiltrada>(forma, "txtOrden")->text(), gsNOrden);
        EXPECT_EQ(Control<campos::CajaFiltrada>(forma, "txtVerifica")->text(),
                  c.verificador ? CalculaVerificador(control, gsNOrden) : QString());
        // The form is destroyed before the next case, so each case starts from a fresh Form_Load.
        forma.reset();
    }
}

TEST_F(DeclaracionEnviada, TheOrderNumberIsRecordedOnlyWithItsVerifier)
{
    Abre();
    const QString orden = QStringLiteral("87654321");
    const QString bueno = CalculaVerificador(control, orden);
    // A two-digit verifier that always differs from the good one. For example "42" gives "43", and
    // "99" wraps to "00".
    const QString malo
        = QString::number((bueno.toInt() + 1) % 100).rightJustified(2, QLatin1Char('0'));
    // The HCAB row and a snapshot of every table are taken before any attempt, so each rejection
    // can be checked for writing nothing.
    const QSqlRecord antes = Cabecera(QStringLiteral("002"));
    const QStringList base = anexos::Instantanea(gdbDatos);

    struct Caso
    {
        QString orden, verificador, mensaje;
    };
    // The three cases are a seven-digit order, a wrong verifier and a one-digit verifier. The
    // expected texts begin with five spaces and must match exactly.
    const QList<Caso> rechazos{
        {QStringLiteral("1234567"), bueno, QStringLiteral("     El número de orden no es válido")},
        {orden, malo, QStringLiteral("     El dígito Verificador es incorrecto")},
        {orden, bueno.left(1), QStringLiteral("     El dígito Verificador es incorrecto")},
    };
    for (const Caso &c : rechazos) {
        SCOPED_TRACE(qPrintable(c.orden + QLatin1Char('/') + c.verificador));
        env.messages.clear();
        Graba(c.orden, c.verificador);
        ASSERT_EQ(env.messages.boxes.size(), 1);
        EXPECT_EQ(env.messages.last().text, c.mensaje);
        EXPECT_EQ(env.messages.last().title, Frm0782::Titulo());
        EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
        // After either error, focus returns to the verifier box, even when the fault is in the
        // order number.
        EXPECT_EQ(QApplication::focusWidget(), Control<campos::CajaFiltrada>(forma, "txtVerifica"));
        EXPECT_EQ(anexos::Instantanea(gdbDatos), base);
    }

    env.messages.clear();
    Graba(orden, bueno);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(
        env.messages.last().text,
        QStringLiteral(
            "El número de orden y el dígito verificador fueron grabados satisfactoriamente."));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Exclamation);
    const QSqlRecord despues = Cabecera(QStringLiteral("002"));
    EXPECT_EQ(despues.value(QStringLiteral("NORDEN")).toString(), orden);
    // Recording the number changes cNumero, and the new value must equal CalculaControl over the
    // updated row with kControlCabeceraEnviada.
    EXPECT_NE(despues.value(QStringLiteral("cNumero")), antes.value(QStringLiteral("cNumero")));
    EXPECT_EQ(despues.value(QStringLiteral("cNumero")).toString(),
              CalculaControl(despues, kControlCabeceraEnviada));
    // Only that row changed: the other sending and every other table are as
    // they were.
    QStringList ahora = anexos::Instantanea(gdbDatos);
    // Collects the lines present now that were absent before. An updated row shows up as one such
    // line, so exactly one means only HCAB "002" changed.
    QStringList distintas;
    for (const QString &l : ahora)
        if (!base.contains(l))
            distintas << l;
    EXPECT_EQ(distintas.size(), 1) << qPrintable(distintas.join(QLatin1Char('\n')));
    // The first sending keeps an empty NORDEN, so the update is limited to CORREL "002".
    EXPECT_EQ(Cabecera(QStringLiteral("001")).value(QStringLiteral("NORDEN")).toString(), QString());
    // The form stays open in the same mode.
    EXPECT_TRUE(forma->isVisible());
    EXPECT_TRUE(gbRegistraOrden);
    EXPECT_FALSE(Control<QPushButton>(forma, "Cmdgeneral", 0)->isEnabled());
}

TEST_F(DeclaracionEnviada, AMissingSentRowIsReportedNotClaimed)
{
    Abre();
    // The row disappears after the form has opened, so Grabar passes validation and then fails
    // when it reaches the database.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM HCAB WHERE CORREL = '002'")));
    const QString orden = QStringLiteral("87654321");
    Graba(orden, CalculaVerificador(control, orden));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.last().text.startsWith(
        QStringLiteral("No se encontró la declaración enviada")))
        << qPrintable(env.messages.last().text);
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    // No HCAB row carries the number, so the failed save did not insert a replacement row.
    EXPECT_EQ(db::scalar(gdbDatos,
                         QStringLiteral("SELECT count(*) FROM HCAB WHERE NORDEN = ?"),
                         {orden})
                  .toInt(),
              0);
}

// Salir's save of the number that fails leaves the form open; a later Grabar
// that succeeds leaves it open too, as every Grabar in this mode does.
TEST_F(DeclaracionEnviada, AfterSalirFailedToSaveTheNumberGrabarKeepsTheFormOpen)
{
    Abre();
    // Row "002" is copied into the table guarda before it is deleted, so it can be put back
    // unchanged later for the second half of the test.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("CREATE TABLE guarda AS SELECT * FROM HCAB WHERE CORREL = '002'")));
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM HCAB WHERE CORREL = '002'")));
    const QString orden = QStringLiteral("87654321");
    Control<campos::CajaFiltrada>(forma, "txtOrden")->setText(orden);
    Control<campos::CajaFiltrada>(forma, "txtVerifica")->setText(CalculaVerificador(control, orden));
    // setText does not go through typing, so the changed flag is set by hand to make Salir ask
    // about saving.
    gbOrdenCambiado = true;
    env.messages.answer({Answer::Yes});
    Control<QPushButton>(forma, "Cmdgeneral", 2)->click();
    // Two boxes: the save question answered Yes, then the not-found error. The form must stay
    // visible after them.
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_TRUE(env.messages.last().text.startsWith(
        QStringLiteral("No se encontró la declaración enviada")));
    EXPECT_TRUE(forma->isVisible());

    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("INSERT INTO HCAB SELECT * FROM guarda")));
    env.messages.clear();
    // With the row restored, Grabar saves the number already in the boxes, and the form stays
    // open.
    Control<QPushButton>(forma, "Cmdgeneral", 1)->click();
    EXPECT_EQ(
        env.messages.last().text,
        QStringLiteral(
            "El número de orden y el dígito verificador fueron grabados satisfactoriamente."));
    EXPECT_EQ(Cabecera(QStringLiteral("002")).value(QStringLiteral("NORDEN")).toString(), orden);
    EXPECT_TRUE(forma->isVisible());
}

TEST_F(DeclaracionEnviada, SalirStoresAChangedOrderNumberAndCloses)
{
    Abre();
    // A ten-digit number is accepted. Salir answered Yes saves it into HCAB and then hides the
    // form.
    const QString orden = QStringLiteral("1122334455");
    Control<campos::CajaFiltrada>(forma, "txtOrden")->setText(orden);
    Control<campos::CajaFiltrada>(forma, "txtVerifica")->setText(CalculaVerificador(control, orden));
    gbOrdenCambiado = true;
    env.messages.answer({Answer::Yes});
    Control<QPushButton>(forma, "Cmdgeneral", 2)->click();
    EXPECT_EQ(Cabecera(QStringLiteral("002")).value(QStringLiteral("NORDEN")).toString(), orden);
    EXPECT_FALSE(forma->isVisible());
}

TEST_F(DeclaracionEnviada, ListDoubleClicksDoNothing)
{
    // The counting opener stands in for FrmRetenciones, so any attempt to open it is seen;
    // TearDown removes it.
    int abiertas = 0;
    formularios::registra(QStringLiteral("FrmRetenciones"),
                          [&](QWidget *, const formularios::Apertura &) { ++abiertas; });
    // One dividend row for CORREL "002" makes the dividends grid non-empty, so the double-click
    // handlers have a row to act on.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral(
                            "INSERT INTO HF0772DIVIDEND (tip_doc_d, doc_id_d, periodo, formulario,"
                            " Correl, num_RUC, des_entpagadora, fec_retenida, mto_distribuido,"
                            " mto_retenido, cnumero) VALUES (6, ?, '2005', '0762', '002',"
                            " '20100070970', 'X', '2005-02-01', '100', '4', '000000')"),
                        {ruc}));
    Abre();
    ASSERT_GT(Control<QSqlQueryModel>(forma, "Dta_Dividendos")->rowCount(), 0);
    // Both handlers are called directly. Neither may open a form or show a message.
    forma->Grid_Dividendos_DblClick();
    forma->TDBGrid1_DblClick();
    EXPECT_EQ(abiertas, 0);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

} // namespace
