// What a detail window may choose of the base: checks that tell the user
// themselves (and no second message follows), its own closing question,
// staying open after a Yes that saved a new row, an amount box that moves on
// only from a non-zero amount, and a list among its data, heard by what the
// window would store.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace anexos;
using msg::Answer;

namespace {

class DetallePropio : public DetalleAnexo
{
public:
    explicit DetallePropio(const Apertura &a)
        : DetalleAnexo(TablaAnexo("TMP_F0762FEXT", "mto_retenido", a.casilla), a)
    {
        setWindowTitle(QStringLiteral("Detalle propio"));
        pais = new QLineEdit(cuerpo());
        monto = new campos::CajaMonto(cuerpo());
        monto->move(0, 30);
        // A typed country marks the window; a typed amount marks nothing (what
        // the window would store tells of it).
        AgregaTexto("cod_pais", pais, {.clave = true, .cambio = campos::Cambio::Edicion});
        AgregaMonto("mto_retenido", monto, {.cambio = campos::Cambio::Ninguno});
        // A check that shows its own box, with its own title.
        AgregaChequeo({[this] {
                           if (!pais->text().trimmed().isEmpty())
                               return false;
                           MensajeError(QStringLiteral("Falta el país"), windowTitle());
                           return true;
                       },
                       {},
                       pais,
                       true});
        preguntaAlSalir = true;
        textoPreguntaSalir = QStringLiteral("¿Guardar?");
        tituloPreguntaSalir.clear();
        cierraTrasGuardarAlSalir = false;
        Form_Load();
    }
    QLineEdit *pais;
    campos::CajaMonto *monto;
};

TEST(DetalleOpcionesTest, OwnMessagesOwnQuestionAndYesKeepsANewRowWindowOpen)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok() && env.connect() && env.install());
    gbRegistraOrden = false;
    Apertura a;
    a.casilla = QStringLiteral("122");
    DetallePropio d(a);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);

    QTest::mouseClick(d.boton(0), Qt::LeftButton);
    EXPECT_EQ(env.messages.texts(), QStringList{"Falta el país"}); // its own box only
    EXPECT_EQ(env.messages.last().title, "Detalle propio");

    env.messages.clear();
    d.pais->setFocus();
    QTest::keyClicks(d.pais, "0001");
    env.messages.answer({Answer::Yes});
    QTest::mouseClick(d.boton(1), Qt::LeftButton);
    ASSERT_GE(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes.first().text, "¿Guardar?");
    EXPECT_EQ(env.messages.boxes.first().title, "Detalle propio");
    EXPECT_TRUE(d.isVisible()); // saved, emptied, open for the next row
    EXPECT_EQ(d.pais->text(), "");
    QSqlQuery q = db::query(gdbDatos, "SELECT count(*) FROM TMP_F0762FEXT WHERE cod_pais = '0001'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST(DetalleOpcionesTest, AnAmountBoxThatAsksForAValueKeepsTheFocusOnZero)
{
    RecordingPresenter mensajes;
    QWidget ventana;
    auto *caja = new campos::CajaMonto(&ventana);
    caja->formato.exigeMonto = true;
    auto *otra = new QLineEdit(&ventana);
    otra->move(0, 40);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();
    EXPECT_EQ(caja->text(), "0.00");
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::processEvents(); // the Tab that moves on is posted
    EXPECT_TRUE(caja->hasFocus());
    caja->selectAll();
    QTest::keyClicks(caja, "8");
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(otra->hasFocus());
    EXPECT_TRUE(mensajes.boxes.isEmpty());
}

TEST(DetalleOpcionesTest, ACheckThatToldTheUserItselfShowsNoSecondMessage)
{
    TestEnvironment env;
    ASSERT_TRUE(env.connect());
    ASSERT_TRUE(env.install());
    Apertura a;
    a.casilla = "122";
    DetalleAnexo d(TablaAnexo("TMP_F0762FEXT", "mto_retenido", "122"), a);
    d.AgregaChequeo({[] {
                         msg::show("dicho", "propio", msg::Icon::Critical, msg::Buttons::Ok);
                         return true;
                     },
                     QString(),
                     nullptr});
    EXPECT_FALSE(d.Valida_Datos());
    EXPECT_EQ(env.messages.texts(), QStringList{"dicho"});
}

// The amount of a stored row as a list of three amounts, shown by the
// program's SeleccionaCombo, which announces its item as a click would.
class DetalleConLista : public DetalleAnexo
{
public:
    explicit DetalleConLista(const Apertura &a)
        : DetalleAnexo(TablaAnexo("TMP_F0762FEXT", "mto_retenido", a.casilla), a)
    {
        pais = new QLineEdit(cuerpo());
        montos = new QComboBox(cuerpo());
        montos->move(0, 30);
        montos->addItems({"10.00", "20.00", "30.00"});
        AgregaTexto("cod_pais", pais, {.clave = true});
        AgregaCampo({"mto_retenido",
                     montos,
                     false,
                     [this] { return QVariant(montos->currentText()); },
                     [this](const QVariant &v) { SeleccionaCombo(montos, v.toString(), 5); },
                     [this] { montos->setCurrentIndex(-1); }});
        preguntaAlSalir = true;
        Form_Load();
    }
    QLineEdit *pais;
    QComboBox *montos;
};

TEST(DetalleOpcionesTest, AListIsAChangeOnlyWhileItHoldsAnotherItemThanTheStoredOne)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok() && env.connect() && env.install());
    gbRegistraOrden = false;
    ASSERT_TRUE(db::run(gdbDatos, "INSERT INTO TMP_F0762FEXT VALUES ('122', '0001', '20.00')"));
    Apertura a;
    a.casilla = QStringLiteral("122");
    a.modo = Modo::Modifica;
    a.fila = {{"casilla", "122"}, {"cod_pais", "0001"}, {"mto_retenido", "20.00"}};
    DetalleConLista d(a);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    ASSERT_EQ(d.montos->currentText(), "20.00");
    d.montos->setFocus();

    const auto tecla = [&d](Qt::Key k) { QTest::keyClick(d.montos, k); };
    const struct
    {
        const char *que;
        std::function<void()> hace;
        bool cambio;
    } pasos[] = {
        {"shown by the program", [] {}, false},
        {"the item held chosen again from the popup",
         [&d] {
             QTest::keyClick(d.montos, Qt::Key_F4);
             ASSERT_TRUE(d.montos->view()->isVisible());
             QTest::keyClick(d.montos->view(), Qt::Key_Return);
         },
         false},
        {"another item", [&] { tecla(Qt::Key_Down); }, true},
        {"the stored item again", [&] { tecla(Qt::Key_Up); }, false},
    };
    for (const auto &p : pasos) {
        p.hace();
        EXPECT_FALSE(gbModificado) << p.que; // a list marks nothing
        EXPECT_EQ(d.HayCambios(), p.cambio) << p.que;
    }
    QTest::mouseClick(d.boton(1), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

} // namespace
