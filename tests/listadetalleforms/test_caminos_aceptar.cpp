// What the user typed stays as typed whatever road leads to Aceptar.  A text
// that is no amount of its box (three decimals, eleven integer digits, a text
// that is not a number) once became a rounded or zero amount when a mouse
// click on Aceptar left the box, and the row was saved with it; Enter and the
// access key refused the same text.  Each kind of amount box, each such text
// and each road (a real click that moves the focus, Tab and Enter on the
// button, the access key) must end the same way: the check's message, the
// text exactly as typed, nothing stored.
#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/DesgloseCasilla.h"
#include "annexes/investments/forms/frmFextdet.h"
#include "annexes/payments/forms/FrmRetenciones.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "core/Globales.h"
#include "declaration/forms/CajaValor.h"
#include "tests/declarationforms/FormularioDePrueba.h"
#include "tests/support/MensajesConFoco.h"
#include "tools/Entorno.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>

#include <functional>
#include <memory>

namespace {

const char *const kDigitos = "Registre como máximo 10 enteros y 2 decimales";

enum class Camino { Clic, TabYEnter, Atajo };

const char *Nombre(Camino c)
{
    switch (c) {
    case Camino::Clic:
        return "click";
    case Camino::TabYEnter:
        return "Tab and Enter";
    case Camino::Atajo:
        return "access key";
    }
    return "";
}

// A box's text as the user leaves it: typed keys, or a text that only the
// program (or another tool's data) can put there.
struct Texto
{
    const char *nombre;
    const char *teclas;
    const char *puesto;
    const char *mensaje; // the first message Aceptar shows
};

struct Ventana
{
    const char *nombre;
    std::function<QDialog *(QWidget *)> crea;
    // Fills the window's other fields with valid values.
    std::function<void(QDialog &)> prepara;
    const char *caja;
    // Where a saved row would be: the working table, or else the box of the
    // declaration form the window writes.
    const char *tabla;
    int casilla;
    QList<Texto> textos;
};

class CaminosAceptar : public FormularioDePrueba
{
protected:
    static void Teclea(QLineEdit *caja, const QString &teclas)
    {
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, teclas);
    }
    static void Teclea(QDialog &v, const char *nombre, const QString &teclas)
    {
        auto *caja = v.findChild<QLineEdit *>(QString::fromLatin1(nombre));
        ASSERT_NE(caja, nullptr) << nombre;
        Teclea(caja, teclas);
    }
    int Filas(const char *tabla)
    {
        QSqlQuery q(gdbDatos);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabla)));
        return q.next() ? q.value(0).toInt() : -1;
    }
    static void Llega(QDialog &v, QLineEdit *caja, Camino camino)
    {
        auto *aceptar = v.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton *b : v.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&Aceptar"))
                aceptar = b;
        ASSERT_NE(aceptar, nullptr);
        switch (camino) {
        case Camino::Clic:
            QTest::mouseClick(aceptar, Qt::LeftButton);
            break;
        case Camino::TabYEnter:
            aceptar->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_FALSE(caja->hasFocus());
            QTest::keyClick(aceptar, Qt::Key_Return);
            break;
        case Camino::Atajo:
            QTest::keyClick(caja, Qt::Key_A, Qt::AltModifier);
            // The button answers its access key with a short animated click.
            QTest::qWait(300);
            break;
        }
        QApplication::processEvents();
    }
};

TEST_F(CaminosAceptar, EveryRoadToAceptarLeavesAnAmountThatIsNoAmountAsTypedAndStoresNothing)
{
    const QString ruc = vuk::rucWithCheckDigit(QStringLiteral("2010007097"));
    const QList<Ventana> ventanas{
        {"payment on account (several amounts)",
         [](QWidget *p) { return new frmPagCtaDet({}, p); },
         [](QDialog &v) {
             Teclea(v, "MkePeriodo", QStringLiteral("03"));
             Teclea(v, "TxtFormulario", QStringLiteral("4307"));
             Teclea(v, "txtOrden", QStringLiteral("12"));
             Teclea(v, "MskFecPag", QStringLiteral("10042005"));
         },
         "TxtMonto_3",
         "TMP_F0762PAGCTA",
         0,
         {{"three decimals", "1.234", nullptr, kDigitos},
          {"eleven digits", "12345678901", nullptr, kDigitos},
          {"no number", nullptr, "12abc", kDigitos}}},
        {"foreign tax credit (single amount)",
         [](QWidget *p) { return new frmFextdet({}, p); },
         [](QDialog &v) { v.findChild<QComboBox *>(QStringLiteral("cboPais"))->setCurrentIndex(0); },
         "TxtMtoSaldo",
         "TMP_F0762FEXT",
         0,
         // A text that is no number becomes "0." as it is put there (the
         // box's own typing rule), so it has no case here.
         {{"three decimals", "1.234", nullptr, kDigitos},
          {"eleven digits", "12345678901", nullptr, kDigitos}}},
        {"dividend (whole amount)",
         [](QWidget *p) { return new FrmRetenciones({}, p); },
         [ruc](QDialog &v) {
             Teclea(v, "TxtNumRUC", ruc);
             Teclea(v, "TxtEntidad", QStringLiteral("EMPRESA"));
             Teclea(v, "MskFec_Retencion", QStringLiteral("10042005"));
         },
         "TxtMontoDistribuido",
         "TMP_F0772DIVID",
         0,
         {{"decimals", nullptr, "1.234", "Registre como máximo 12 enteros y 0 decimales"},
          {"no number", nullptr, "12abc", "Registre como máximo 12 enteros y 0 decimales"}}},
        {"breakdown of box 200 (whole lines)",
         [this](QWidget *p) {
             auto *d = new DesgloseCasilla(desgloses::Exoneradas(), *forma, p);
             d->Form_Load();
             return d;
         },
         [](QDialog &) {},
         "TxtMonto_0",
         nullptr,
         535,
         {{"decimals", nullptr, "1.234", "El monto de la casilla 535 no es válido"},
          {"no number", nullptr, "12abc", "El monto de la casilla 535 no es válido"}}},
    };
    MensajesConFoco mensajes;
    for (const Ventana &w : ventanas) {
        for (const Texto &t : w.textos) {
            for (Camino camino : {Camino::Clic, Camino::TabYEnter, Camino::Atajo}) {
                SCOPED_TRACE(std::string(w.nombre) + ", " + t.nombre + ", " + Nombre(camino));
                std::unique_ptr<QDialog> v(w.crea(forma.get()));
                v->show();
                QApplication::setActiveWindow(v.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
                w.prepara(*v);
                auto *caja = v->findChild<QLineEdit *>(QString::fromLatin1(w.caja));
                ASSERT_NE(caja, nullptr);
                if (t.teclas) {
                    Teclea(caja, QString::fromUtf8(t.teclas));
                } else {
                    caja->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    caja->setText(QString::fromUtf8(t.puesto));
                }
                const QString escrito = caja->text();
                mensajes.clear();
                Llega(*v, caja, camino);
                ASSERT_FALSE(mensajes.texts().isEmpty());
                EXPECT_EQ(mensajes.texts().first(), QString::fromUtf8(t.mensaje));
                EXPECT_EQ(caja->text(), escrito);
                EXPECT_TRUE(v->isVisible());
                if (w.tabla)
                    EXPECT_EQ(Filas(w.tabla), 0);
                else
                    EXPECT_EQ(forma->Casillas().Texto(w.casilla), QString());
                gbModificado = false;
            }
        }
    }
    msg::setPresenter(&env.messages);
}

// The declaration form's boxes hold whole amounts typed as digits; a text
// the program put there that is no whole amount is left as it stands by
// every way of leaving the box, while a whole amount takes its display form.
TEST_F(CaminosAceptar, LeavingABoxOfTheFormChangesNoTextThatIsNoWholeAmount)
{
    const struct
    {
        int casilla;
        const char *texto, *mostrado;
    } casos[] = {
        {105, "1.234", "1.234"},
        {105, "12abc", "12abc"},
        {105, "12345678901", "12,345,678,901"},
        {125, "1.5", "1.5"},
        {125, "1234", "(1,234)"},
        {113, "12abc", "12abc"},
        {180, "12.75", "12.75"},
    };
    const QList<QPair<const char *, std::function<void(CajaValor *)>>> caminos{
        {"click on another box",
         [this](CajaValor *c) {
             CajaValor *otra = nullptr;
             for (CajaValor *b : forma->findChildren<CajaValor *>())
                 if (b != c && b->isVisible() && b->isEnabled() && !b->isReadOnly())
                     otra = b;
             ASSERT_NE(otra, nullptr);
             QTest::mouseClick(otra, Qt::LeftButton);
         }},
        {"Tab", [](CajaValor *c) { QTest::keyClick(c, Qt::Key_Tab); }},
        {"Enter", [](CajaValor *c) { QTest::keyClick(c, Qt::Key_Return); }},
    };
    for (const auto &c : casos) {
        for (const auto &[nombre, sale] : caminos) {
            SCOPED_TRACE(std::to_string(c.casilla) + " " + c.texto + ", " + nombre);
            CajaValor *caja = Enfoca(c.casilla);
            caja->setText(QString::fromLatin1(c.texto));
            sale(caja);
            QApplication::processEvents();
            EXPECT_FALSE(caja->hasFocus());
            EXPECT_EQ(caja->text(), QString::fromLatin1(c.mostrado));
            forma->TxtValor(c.casilla)->setText(QString());
        }
    }
}

} // namespace
