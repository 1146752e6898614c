// What a detail window may choose of the base: checks that tell the user
// themselves (and no second message follows), its own closing question,
// staying open after a Yes that saved a new row, and an amount box that moves
// on only from a non-zero amount.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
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
        // A typed country is a change; a typed amount is not.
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

} // namespace
