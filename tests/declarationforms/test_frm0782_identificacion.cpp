// The identification tab of the declaration form and its checks, the tab
// handlers, and the Validar command with its findings file and list.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/frmAcercade.h"
#include "core/forms/mod_Combo.h"
#include "declaration/forms/Frm0782.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "tests/support/Controles.h"
#include "tests/support/MensajesConFoco.h"
#include "tests/support/Pegados.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using prueba::Control;

namespace {

const QString kTitulo = QStringLiteral(
    "0762 VUK Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");

class Identificacion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        gsUIT = QStringLiteral("3300");
        giOpcion = 1;
        forma = std::make_unique<Frm0782>();
        forma->Form_Load();
        QComboBox *contribuyentes = Control<QComboBox>(forma, "CmbRuc");
        if (contribuyentes->count() == 0) {
            CargaContribuyentes(contribuyentes);
            contribuyentes->setCurrentIndex(-1);
        }
        forma->show();
        QApplication::setActiveWindow(forma.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
        env.messages.clear();
    }
    void TearDown() override
    {
        forma.reset();
        gbCargando = false;
    }

    // Picks the taxpayer of a RUC in the list, as a click does.
    void EligeRuc(const QString &ruc)
    {
        QComboBox *lista = Control<QComboBox>(forma, "CmbRuc");
        const int i = lista->findText(ruc, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << ruc.toStdString();
        lista->setCurrentIndex(i);
        Q_EMIT lista->activated(i);
    }
    // Answers the three questions of the first tab.
    void Responde()
    {
        Control<QRadioButton>(forma, "optPor", 1)->click();
        Control<QRadioButton>(forma, "optSom", 0)->click();
        Control<QRadioButton>(forma, "OptRectifica", 0)->click();
    }
    QString Ruc(int i) const { return vuk::sampleTaxpayers().at(i).ruc; }
    QByteArray Mens() const
    {
        QFile f(env.env().sysDir + QStringLiteral("Mens.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    void GuardaDeclaracion(const QString &ruc)
    {
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral(
                        "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, estado)"
                        " VALUES (6, ?, '2005', '0762', 0, 0)"),
                    {ruc}));
    }

    TestEnvironment env;
    std::unique_ptr<Frm0782> forma;
};

// Closes every list of inconsistencies that shows, keeping the last text and
// counting them.
struct CierraLista
{
    CierraLista()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *f = qobject_cast<FrmConsist *>(QApplication::activeModalWidget())) {
                texto = f->TxtPreliminar->toPlainText();
                ++veces;
                f->CmdGrabar->click();
            }
        });
        timer.start();
    }
    QTimer timer;
    QString texto;
    int veces = 0;
};

} // namespace

TEST_F(Identificacion, PickingTheDeclarantFillsNamesAndStatus)
{
    EligeRuc(Ruc(0));
    EXPECT_EQ(forma->Casillas().Texto(801), QStringLiteral("QUISPE"));
    EXPECT_EQ(forma->Casillas().Texto(802), QStringLiteral("MAMANI"));
    EXPECT_EQ(forma->Casillas().Texto(803), QStringLiteral("JUAN")); // the first given name
    EXPECT_EQ(gsNombre, QStringLiteral("QUISPE MAMANI, JUAN"));
    EXPECT_EQ(gsRuc, Ruc(0));

    QComboBox *lista = Control<QComboBox>(forma, "CmbRuc");
    // Keys never change the choice.
    const int elegido = lista->currentIndex();
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_End);
    EXPECT_EQ(lista->currentIndex(), elegido);

    // An empty maternal surname stays empty.
    EligeRuc(Ruc(1));
    EXPECT_EQ(forma->Casillas().Texto(802), QString());
    EXPECT_EQ(gsNombre, QStringLiteral("NÚÑEZ , ROSA"));
}

// Once picked, the list narrows to the declarant's RUC and shows all of it
// (it used to cut it to about eight digits).
TEST_F(Identificacion, PickedRucIsShownWhole)
{
    EligeRuc(Ruc(0));
    QComboBox *lista = Control<QComboBox>(forma, "CmbRuc");
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.rect = QRect(QPoint(0, 0), lista->size());
    const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox,
                                                       &opcion,
                                                       QStyle::SC_ComboBoxEditField,
                                                       lista);
    EXPECT_GE(campo.width(), lista->fontMetrics().horizontalAdvance(Ruc(0)));
    EXPECT_TRUE(lista->currentText().startsWith(Ruc(0)));
}

TEST_F(Identificacion, MessageModeStopsAtTheFirstFailure)
{
    Control<QTabWidget>(forma, "tab0795")->setCurrentIndex(2);
    env.messages.clear();
    EXPECT_FALSE(forma->ValIdent(QStringLiteral("1")));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text, QStringLiteral("Debe seleccionar un declarante"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    EXPECT_EQ(env.messages.last().title, kTitulo);
    EXPECT_EQ(Control<QTabWidget>(forma, "tab0795")->currentIndex(), 0);

    EligeRuc(Ruc(0));
    env.messages.clear();
    EXPECT_FALSE(forma->ValIdent(QStringLiteral("1")));
    EXPECT_EQ(env.messages.texts(),
              QStringList{
                  QStringLiteral("Indique si la declaración es personal o sociedad conyugal ")});

    Responde();
    Control<campos::CajaFiltrada>(forma, "TxtTelefono")->setText(QStringLiteral("912345"));
    env.messages.clear();
    EXPECT_FALSE(forma->ValIdent(QStringLiteral("1")));
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral(
                  "Identificación-Datos Generales : El celular debe ser de 8 o 7 dígitos")});

    Control<campos::CajaFiltrada>(forma, "TxtTelefono")->setText(QStringLiteral("9123456"));
    gsPeriodo = QStringLiteral("2004");
    env.messages.clear();
    EXPECT_TRUE(forma->ValIdent(QStringLiteral("1")));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_EQ(gsPeriodo, QStringLiteral("2005"));
    EXPECT_EQ(gsRuc, Ruc(0));
}

TEST_F(Identificacion, LeavingTheFirstTabChecksAndFixesTheDeclarant)
{
    EligeRuc(Ruc(0));
    QTabWidget *pestanas = Control<QTabWidget>(forma, "tab0795");
    pestanas->setCurrentIndex(1);
    EXPECT_EQ(pestanas->currentIndex(), 0);
    EXPECT_EQ(env.messages.texts(),
              QStringList{
                  QStringLiteral("Indique si la declaración es personal o sociedad conyugal ")});
    EXPECT_TRUE(Control<QComboBox>(forma, "CmbRuc")->isEnabled());

    Responde();
    env.messages.clear();
    pestanas->setCurrentIndex(1);
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_FALSE(Control<QComboBox>(forma, "CmbRuc")->isEnabled());
    EXPECT_EQ(help::topic(forma.get()), 1066);

    // Help topics follow the tabs and sub-tabs.
    Control<QTabWidget>(forma, "SSTab2")->setCurrentIndex(3);
    EXPECT_EQ(help::topic(forma.get()), 1064);
    pestanas->setCurrentIndex(2);
    EXPECT_EQ(help::topic(forma.get()), 1043);
    Control<QTabWidget>(forma, "SSTab3")->setCurrentIndex(2);
    pestanas->setCurrentIndex(3);
    EXPECT_EQ(help::topic(forma.get()), 1007);
    pestanas->setCurrentIndex(0);
    EXPECT_EQ(help::topic(forma.get()), 1051);
    Control<QTabWidget>(forma, "SSTab5")->setCurrentIndex(2);
    EXPECT_EQ(help::topic(forma.get()), 1057);

    // Registering an order number: no check and no topic.
    gbRegistraOrden = true;
    pestanas->setCurrentIndex(2);
    EXPECT_EQ(help::topic(forma.get()), 1057);
    gbRegistraOrden = false;
}

// A new return whose RUC already has a saved return is refused by the checks
// and by the import, with the values bound into the look-ups.
TEST_F(Identificacion, ExistingReturnIsRefused)
{
    GuardaDeclaracion(Ruc(0));
    Responde();
    // No declarant chosen yet: no return is found and the import may open.
    EXPECT_TRUE(forma->ValIdent2(QStringLiteral("1")));
    Control<QTabWidget>(forma, "tab0795")->setCurrentIndex(0);
    EligeRuc(Ruc(0));
    EXPECT_EQ(Control<QTabWidget>(forma, "tab0795")->currentIndex(), 0);
    EXPECT_TRUE(env.messages.boxes.isEmpty()); // the pick alone says nothing

    const QString existe = QStringLiteral("El formulario que desea ingresar ya existe, elija la "
                                          "opción Modificar formularios o elija otro RUC");
    EXPECT_FALSE(forma->ValIdent(QStringLiteral("1")));
    EXPECT_EQ(env.messages.texts(), QStringList{existe});
    env.messages.clear();
    EXPECT_FALSE(forma->ValIdent2(QStringLiteral("1")));
    EXPECT_EQ(env.messages.texts(), QStringList{existe});

    // In findings mode the refusal is a message, not a finding.
    env.messages.clear();
    CierraLista lista;
    EXPECT_FALSE(forma->ValidaTodo(QStringLiteral("0")));
    EXPECT_EQ(lista.veces, 1);
    EXPECT_TRUE(env.messages.texts().contains(existe));
    EXPECT_FALSE(QString::fromLatin1(Mens()).contains(QStringLiteral("ya existe")));

    // Another taxpayer's return does not count; modify mode is never refused.
    env.messages.clear();
    EligeRuc(Ruc(2));
    EXPECT_TRUE(forma->ValIdent2(QStringLiteral("1")));
    giOpcion = 2;
    EligeRuc(Ruc(0));
    EXPECT_TRUE(forma->ValIdent2(QStringLiteral("1")));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Identificacion, DocumentTypeListsGovernTheirNumberBox)
{
    QComboBox *lista = Control<QComboBox>(forma, "cmbtipdoc", 235);
    LlenaComboTipoDoc(lista, 96, true);
    ASSERT_GT(lista->count(), 1);
    forma->Casillas().FijaTexto(236, QStringLiteral("123"));
    SeleccionaCombo(lista, QStringLiteral("01"), 2);
    EXPECT_EQ(forma->TxtValor(236)->Limite(), 8);
    EXPECT_TRUE(forma->Casillas().Habilitada(236));
    EXPECT_EQ(forma->Casillas().Texto(236), QString());

    forma->Casillas().FijaTexto(236, QStringLiteral("12345678"));
    SeleccionaCombo(lista, QString(), 2); // the blank item
    EXPECT_FALSE(forma->Casillas().Habilitada(236));
    EXPECT_EQ(forma->Casillas().Texto(236), QString());

    // While the form loads a loaded number keeps its text.
    gbCargando = true;
    forma->Casillas().FijaTexto(236, QStringLiteral("20100066603"));
    SeleccionaCombo(lista, QStringLiteral("06"), 2);
    gbCargando = false;
    EXPECT_EQ(forma->TxtValor(236)->Limite(), 11);
    EXPECT_EQ(forma->Casillas().Texto(236), QStringLiteral("20100066603"));

    // The spouse's RUC field is mirrored into box 236.
    Control<campos::CajaFiltrada>(forma, "txtRucConyugue")->setText(QStringLiteral("10401234561"));
    EXPECT_EQ(forma->Casillas().Texto(236), QStringLiteral("10401234561"));

    QComboBox *profesiones = Control<QComboBox>(forma, "cboProfesion");
    // The profession shows without its code.
    profesiones->clear();
    profesiones->addItem(QStringLiteral("01     ABOGADO"));
    Q_EMIT profesiones->activated(0);
    EXPECT_EQ(Control<QLineEdit>(forma, "txtProfesion")->text(), QStringLiteral("ABOGADO"));
}

// The profession's description and the about window's version are the
// program's to write: nothing an input method sends (a dead key's letter, a
// commit over a range, a preedit) changes them, nor their cursor.
TEST_F(Identificacion, AReadOnlyBoxTakesNothingFromAnInputMethod)
{
    QComboBox *profesiones = Control<QComboBox>(forma, "cboProfesion");
    SeleccionaCombo(profesiones, QStringLiteral("01"), 2);
    Q_EMIT profesiones->activated(profesiones->currentIndex());
    frmAcercade acercade;
    for (QLineEdit *caja :
         {Control<QLineEdit>(forma, "txtProfesion"), Control<QLineEdit>(&acercade, "txtVersion")}) {
        SCOPED_TRACE(caja->objectName().toStdString());
        const QString texto = caja->text();
        ASSERT_FALSE(texto.isEmpty());
        caja->setCursorPosition(2);
        auto envia = [&](const QString &commit, int desde, int largo, const QString &preedit) {
            QInputMethodEvent e(preedit, {});
            e.setCommitString(commit, desde, largo);
            QApplication::sendEvent(caja, &e);
        };
        envia(QString::fromUtf8("\u00c9"), 0, 0, QString());
        envia(QStringLiteral("x"), -2, 2, QString());
        envia(QStringLiteral("x"), 0, 0, QString::fromUtf8("\u00f1"));
        envia(QString(), 0, 0, QString());
        EXPECT_EQ(caja->text(), texto);
        EXPECT_EQ(caja->displayText(), texto);
        EXPECT_EQ(caja->cursorPosition(), 2);
        EXPECT_FALSE(caja->hasSelectedText());
    }
}

TEST_F(Identificacion, WhoFilesTheReturn)
{
    QComboBox *tipoRepresentante = Control<QComboBox>(forma, "cmbtipdoc", 301);
    LlenaComboTipoDoc(tipoRepresentante, 96, true);
    EligeRuc(Ruc(0));
    Control<QRadioButton>(forma, "OptElabora", 1)->click();
    EXPECT_FALSE(Control<QGroupBox>(forma, "FraLegal")->isEnabled());
    EXPECT_EQ(forma->Casillas().Texto(811), QStringLiteral("QUISPE"));
    EXPECT_EQ(forma->Casillas().Texto(812), QStringLiteral("MAMANI"));
    EXPECT_EQ(forma->Casillas().Texto(813), QStringLiteral("JUAN"));
    EXPECT_EQ(forma->Casillas().Texto(302), Ruc(0));
    EXPECT_TRUE(tipoRepresentante->currentText().startsWith(QStringLiteral("06")));

    Control<QRadioButton>(forma, "OptElabora", 2)->click();
    EXPECT_TRUE(Control<QGroupBox>(forma, "FraLegal")->isEnabled());
    for (int c : {811, 812, 813, 302})
        EXPECT_EQ(forma->Casillas().Texto(c), QString()) << c;
    EXPECT_EQ(tipoRepresentante->currentIndex(), -1);
}

TEST_F(Identificacion, FieldKeysAndTheBirthDate)
{
    campos::CajaFiltrada *telefono = Control<campos::CajaFiltrada>(forma, "TxtTelefono");
    telefono->setFocus();
    QTest::keyClicks(telefono, QStringLiteral("12a-3.4"));
    EXPECT_EQ(telefono->text(), QStringLiteral("1234"));

    campos::CajaFiltrada *orden = Control<campos::CajaFiltrada>(forma, "txtOrden");
    orden->show();
    campos::CajaFiltrada *verifica = Control<campos::CajaFiltrada>(forma, "txtVerifica");
    verifica->show();
    gbOrdenCambiado = false;
    orden->setFocus();
    QTest::keyClicks(orden, QStringLiteral("a"));
    EXPECT_EQ(orden->text(), QString());
    EXPECT_TRUE(gbOrdenCambiado); // even a swallowed key counts
    QTest::keyClicks(orden, QStringLiteral("12x3"));
    EXPECT_EQ(orden->text(), QStringLiteral("123"));
    QTest::keyClick(orden, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), verifica);
    QTest::keyClicks(verifica, QStringLiteral("4z5"));
    EXPECT_EQ(verifica->text(), QStringLiteral("45"));
    QTest::keyClick(verifica, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), verifica);

    campos::CajaMascara *fecha = Control<campos::CajaMascara>(forma, "MkeFecNac");
    fecha->FijaText(QStringLiteral("31/02/1990"));
    forma->MkeFecNac_LostFocus();
    EXPECT_EQ(fecha->Text(), QStringLiteral("__/__/____"));
    fecha->FijaText(QStringLiteral("28/02/1990"));
    forma->MkeFecNac_LostFocus();
    EXPECT_EQ(fecha->Text(), QStringLiteral("28/02/1990"));
}

// The spouse's RUC is a plain text box: a RUC copied from elsewhere is
// pasted (a guard of the other boxes once pasted nothing there and emptied
// the clipboard), as much of its first line as the limit of 11 leaves room
// for, box 236 follows it, and the clipboard keeps its text.  The telephone
// beside it keeps its guard (the right button).
TEST_F(Identificacion, TheSpousesRucTakesAPasteWithinItsLimitAndTheClipboardKeepsItsText)
{
    auto *ruc = prueba::Control<campos::CajaFiltrada>(forma, QStringLiteral("txtRucConyugue"));
    ASSERT_NE(ruc, nullptr);
    struct Camino
    {
        const char *nombre;
        std::function<void(QLineEdit *)> pega;
    };
    const QList<Camino> caminos{
        {"Ctrl+V", [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"right button's menu",
         [](QLineEdit *c) { EXPECT_TRUE(prueba::EligeDelMenu(c, QStringLiteral("Pegar"))); }},
    };
    struct Caso
    {
        QString antes, portapapeles, despues;
    };
    const QList<Caso> casos{
        {"", "10401234561", "10401234561"},
        // A line copied with its end; only the first line of several.
        {"", "10401234561\r\n20100066603\r\n", "10401234561"},
        // The limit leaves room for 8 after the 3 typed.
        {"104", "012345678901", "10401234567"},
        {"10401234561", "9", "10401234561"},
    };
    for (const Camino &camino : caminos) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(camino.nombre) + " after '" + c.antes.toStdString() + "'");
            ruc->setFocus();
            ruc->clear();
            QTest::keyClicks(ruc, c.antes);
            QApplication::clipboard()->setText(c.portapapeles);
            camino.pega(ruc);
            EXPECT_EQ(ruc->text(), c.despues);
            EXPECT_EQ(forma->Casillas().Texto(236), c.despues);
            EXPECT_EQ(QApplication::clipboard()->text(), c.portapapeles);
        }
    }
    // A selection is replaced by what is pasted.
    ruc->setText(QStringLiteral("99999999999"));
    ruc->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("20100066603"));
    QTest::keyClick(ruc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ruc->text(), QStringLiteral("20100066603"));

    auto *telefono = prueba::Control<campos::CajaFiltrada>(forma, QStringLiteral("TxtTelefono"));
    ASSERT_NE(telefono, nullptr);
    telefono->setFocus();
    telefono->clear();
    QTest::keyClick(telefono, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(telefono->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("20100066603"));
    QTest::mouseClick(telefono, Qt::RightButton);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// The spouse's birth date half typed: a message box over it, or another
// window taking the focus for a while, leaves it as typed (the box was never
// left; a hook of its own once wiped it to "__/__/____"); only leaving it
// for another field checks it.
TEST_F(Identificacion, AHalfTypedBirthDateSurvivesAMessageBoxAndAnotherWindow)
{
    campos::CajaMascara *fecha = Control<campos::CajaMascara>(forma, "MkeFecNac");
    // Its tab shown as if the identification checks had passed.
    for (QWidget *w = fecha; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(
                w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const QSignalBlocker sinAvisos(tabs);
            tabs->setCurrentWidget(w);
        }
    for (QWidget *w = fecha; w && w != forma.get(); w = w->parentWidget())
        w->show();
    ASSERT_TRUE(fecha->isVisible());
    fecha->setEnabled(true);
    fecha->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(fecha, QStringLiteral("12"));
    const QString tecleado = fecha->Text();
    ASSERT_EQ(tecleado, QStringLiteral("12/__/____"));
    {
        MensajesConFoco mensajes;
        msg::show(QStringLiteral("No existe ayuda para esta ventana"),
                  QStringLiteral("Ayuda"),
                  msg::Icon::Information);
        EXPECT_EQ(mensajes.focoFuera, 1); // the box really lost the focus
    }
    msg::setPresenter(&env.messages);
    EXPECT_TRUE(fecha->hasFocus());
    EXPECT_EQ(fecha->Text(), tecleado);

    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::processEvents();
    EXPECT_FALSE(fecha->hasFocus());
    QApplication::setActiveWindow(forma.get());
    QApplication::processEvents();
    EXPECT_EQ(fecha->Text(), tecleado);

    QTest::keyClick(fecha, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(fecha->hasFocus());
    EXPECT_EQ(fecha->Text(), QStringLiteral("__/__/____"));
}

// Validar on a fresh new return: the identification findings come first, then
// the rules; the list shows the closed file.
TEST_F(Identificacion, ValidarWritesAndListsTheFindings)
{
    Control<QTabWidget>(forma, "tab0795")->setCurrentIndex(0);
    CierraLista lista;
    Control<QPushButton>(forma, "Cmdgeneral", 0)->click();
    EXPECT_EQ(lista.veces, 1) << "Validar runs the check once";
    QStringDecoder cp1252("windows-1252");
    const QString texto = cp1252.decode(Mens());
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 6) << texto.toStdString();
    EXPECT_EQ(lineas.mid(0, 4),
              (QStringList{QStringLiteral("Debe seleccionar un declarante"),
                           QStringLiteral(
                               "Indique si la declaración es personal o sociedad conyugal "),
                           QStringLiteral("Indique si va usar el archivo personalizado "),
                           QStringLiteral("Indique si es rectificatoria")}));
    EXPECT_EQ(lineas.at(4),
              QStringLiteral(
                  "Señale si ha pagado usted alquiler por algún bien mueble o inmueble durante "
                  "el ejercicio"));
    EXPECT_EQ(lineas.last(), QString()); // every line ends in CR LF
    EXPECT_EQ(lineas.at(lineas.size() - 2),
              QStringLiteral("Ingrese la Forma de pago( dato ubicado en el rubro "
                             "Determinación de la deuda )"));
    QString esperado = texto;
    esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(lista.texto, esperado);
    EXPECT_EQ(Control<QTabWidget>(forma, "tab0795")->currentIndex(), 0);
    EXPECT_EQ(forma->ArchivoDeHallazgos, nullptr);
}

// A complete return passes both checks; the silent one shows nothing.
TEST_F(Identificacion, CompleteReturnIsConsistent)
{
    EligeRuc(Ruc(0));
    Responde();
    Control<QRadioButton>(forma, "optInmueble", 2)->click();
    Control<QRadioButton>(forma, "OptElabora", 1)->click();
    Control<QRadioButton>(forma, "optExonera", 0)->click();
    Control<QRadioButton>(forma, "optInafecta", 0)->click();
    forma->Casillas().FijaTexto(102, QStringLiteral("5,000"));
    prueba::EligeOpcion(forma, "optCondomino", 0);
    // The amount to pay is the balance the chain computed.
    const QString saldo = forma->Casillas().Texto(146);
    forma->Casillas().FijaTexto(180, saldo.trimmed().isEmpty() ? QStringLiteral("0") : saldo);
    Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1")->setFormapago(QStringLiteral("E"));
    env.messages.clear();
    QStringList hallazgos;
    for (const Hallazgo &h : HallazgosDeReglas(forma->Casillas(), forma->DatosParaReglas()))
        hallazgos << h.Linea();
    EXPECT_TRUE(hallazgos.isEmpty()) << hallazgos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(forma->ValidaTodo(QStringLiteral("2")));
    EXPECT_TRUE(env.messages.boxes.isEmpty())
        << env.messages.texts().join(QLatin1Char('|')).toStdString();
    CierraLista lista;
    EXPECT_TRUE(forma->ValidaTodo(QStringLiteral("0")));
    EXPECT_EQ(lista.veces, 0);
    EXPECT_EQ(Mens(), QByteArray());
    EXPECT_EQ(env.messages.texts(),
              QStringList{
                  QStringLiteral("La información de la declaración no presenta inconsistencias.")});
}
