// The amount box and the other boxes that format on entering or leaving: a
// message box shown while the user is in a box (its own digits check, or
// another check of the window) is not the user leaving it, so nothing formats
// or cuts the text around the message; and a length limit stops typing only.
#include "annexes/investments/forms/LineaDesglose.h"
#include "annexes/investments/forms/SaldoEntero.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "declaration/Entrada0782.h"
#include "declaration/forms/CajaValor.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/MensajesConFoco.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include <functional>

namespace {

const char *const kDigitos = "Registre como máximo 10 enteros y 2 decimales";
const char *const kOtro = "Debe registrar el monto";

// The declaration form's part in its boxes, as the form does it for an amount
// box: digits typed, and on entering and leaving the box's limits and texts
// from the form's own table (the plain number while focused, separators
// after, and a text that is no whole amount left as it stands).
class FormaDePrueba : public ManejadorCaja
{
public:
    bool CajaTecla(CajaValor *caja, int codigo) override { return CajaFiltra(caja, codigo) != 0; }
    int CajaFiltra(const CajaValor *, int codigo) const override
    {
        return (codigo >= '0' && codigo <= '9') || codigo == 8 ? codigo : 0;
    }
    void CajaEntra(CajaValor *caja) override
    {
        const campos::CajaFiltrada::Forma enFoco = CajaFormaAlEntrar(caja);
        caja->FijaLimite(enFoco.limite);
        caja->setText(enFoco.texto);
    }
    void CajaSale(CajaValor *caja) override
    {
        const montos::FormatoMonto &f = FormatoDe(caja);
        if (f.largoFuera > 0)
            caja->FijaLimite(f.largoFuera);
        caja->setText(f.Mostrado(caja->text()));
    }
    campos::CajaFiltrada::Forma CajaFormaAlEntrar(const CajaValor *caja) const override
    {
        const montos::FormatoMonto &f = FormatoDe(caja);
        return {f.Enfocado(caja->text()), f.largo};
    }

private:
    static const montos::FormatoMonto &FormatoDe(const CajaValor *caja)
    {
        return entrada::FormatoDe(entrada::GrupoDeFoco(caja->casilla()));
    }
};

struct Clase
{
    const char *nombre;
    std::function<QLineEdit *()> crea;
    bool compruebaDigitos; // Enter checks the amount's digits
};

struct Caso
{
    const char *nombre;
    const char *teclas; // typed into the box, or
    const char *texto;  // put in it by the program
    bool enter;         // Enter (the box's own check) or another check's message
};

// Stateless: the boxes that answer to it may outlive a test's own objects.
FormaDePrueba forma;

using CajaMontoTest = VentanaConOtraCaja<MensajesConFoco>;

// The box of 127's payment without interest held 1234567890.00 after the
// digits message for 12345678901 (formatted and cut around the message), and
// Aceptar then saved that amount.
TEST_F(CajaMontoTest, AMessageBoxLeavesTheTextAsTypedInEveryKindOfBox)
{
    const QList<Clase> clases{
        {"annex amount", [] { return new campos::CajaMonto(nullptr, false); }, true},
        {"single amount",
         [] {
             auto *c = new campos::CajaMonto(nullptr, true);
             c->formato.exigeMonto = true;
             return c;
         },
         true},
        {"whole balance", [] { return inversiones::NuevoSaldoEntero(nullptr); }, false},
        {"breakdown line", [] { return desgloses::NuevaLinea(0, nullptr); }, false},
        {"breakdown cost line",
         [] { return desgloses::NuevaLinea(1, nullptr, desgloses::FormatoGanancia(1)); },
         false},
        {"date mask", [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); }, false},
        {"declaration form box", [] { return new CajaValor(105, &forma); }, false},
    };
    const QList<Caso> casos{
        {"too long", "12345678901", nullptr, true},
        {"three decimals", "1234.567", nullptr, true},
        {"negative", nullptr, "-1500.5", false},
        {"valid, another check", "1234.5", nullptr, false},
    };
    for (const Clase &clase : clases) {
        for (const Caso &caso : casos) {
            SCOPED_TRACE(std::string(clase.nombre) + ", " + caso.nombre);
            QLineEdit *caja = Pon(clase.crea());
            if (caso.teclas) {
                caja->selectAll();
                QTest::keyClicks(caja, QString::fromUtf8(caso.teclas));
            } else {
                caja->setText(QString::fromUtf8(caso.texto));
            }
            const QString tecleado = caja->text();
            mensajes.clear();
            const int antes = mensajes.focoFuera;
            const bool propio = caso.enter && clase.compruebaDigitos;
            if (propio)
                QTest::keyClick(caja, Qt::Key_Return);
            else
                msg::show(QString::fromUtf8(kOtro), QStringLiteral("Error"), msg::Icon::Critical);
            QApplication::processEvents();
            EXPECT_EQ(mensajes.texts(), QStringList{QString::fromUtf8(propio ? kDigitos : kOtro)});
            EXPECT_EQ(mensajes.focoFuera, antes + 1); // the box really lost the focus
            EXPECT_TRUE(caja->hasFocus());
            EXPECT_EQ(caja->text(), tecleado);
            // Then leaving for another field and entering again, as a user
            // does: the plain form shown on entering keeps every digit of
            // what the box showed outside.
            const auto cifras = [](const QString &t) {
                QString c;
                for (const QChar ch : t)
                    if (ch.isDigit())
                        c += ch;
                return c;
            };
            otra->setFocus();
            const QString fuera = caja->text();
            caja->setFocus();
            EXPECT_EQ(cifras(caja->text()), cifras(fuera)) << caja->text().toStdString();
            delete caja;
        }
    }
}

TEST_F(CajaMontoTest, ALengthLimitStopsTypingAndNeverCutsATextTheProgramPutsBack)
{
    auto *caja = static_cast<campos::CajaMonto *>(Pon(new campos::CajaMonto(nullptr, false)));
    EXPECT_EQ(caja->Limite(), 13);
    caja->setText(QStringLiteral("123456789012345.00"));
    EXPECT_EQ(caja->text(), "123456789012345.00");
    // More digits than an amount of the box has: leaving and entering leave
    // it whole and as it is, for the window's check to refuse.
    otra->setFocus();
    EXPECT_EQ(caja->text(), "123456789012345.00");
    caja->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(caja->text(), "123456789012345.00");
    caja->end(false);
    QTest::keyClicks(caja, "9");
    EXPECT_EQ(caja->text(), "123456789012345.00"); // but nothing more is typed
    caja->selectAll();
    QTest::keyClicks(caja, "12345678901234");
    EXPECT_EQ(caja->text(), "1234567890123");
    // A stored amount shown in a box without the focus is shown whole.
    otra->setFocus();
    caja->Muestra(QStringLiteral("9876543210.50"));
    EXPECT_EQ(caja->text(), "9,876,543,210.50");
    caja->Muestra(QStringLiteral("98765432109876.50"));
    EXPECT_EQ(caja->text(), "98765432109876.50");
}

TEST_F(CajaMontoTest, ShowsTwoDecimalsRefusesASecondPointAndTooManyDigits)
{
    auto *caja = Pon(new campos::CajaMonto);
    QTest::keyClicks(caja, "1234.5.6");
    EXPECT_EQ(caja->text(), "1234.56");
    otra->setFocus();
    EXPECT_EQ(caja->text(), "1,234.56");
    caja->setFocus();
    EXPECT_EQ(caja->text(), "1234.56");
    EXPECT_EQ(caja->Valor(), "1234.56");

    caja->selectAll();
    QTest::keyClicks(caja, "12345678901");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(mensajes.texts(), QStringList{"Registre como máximo 10 enteros y 2 decimales"});
    EXPECT_TRUE(caja->hasFocus());
    caja->selectAll();
    QTest::keyClicks(caja, "0");
    otra->setFocus();
    EXPECT_EQ(caja->text(), "0.00");
}

} // namespace
