// What the capital-gain dialog and the co-owner entry show at their opening
// size: the widest amounts whole in their boxes, and the chosen document
// type's name whole, never the columns behind it.
#include "annexes/investments/forms/frmCondominio.h"
#include "core/ItemsDocumento.h"
#include "core/forms/mod_Combo.h"
#include "platform/forms/Medidas.h"
#include "tests/investmentsforms/InversionesPrueba.h"
#include "tests/support/Recortes.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

class AnchosInversiones : public InversionesPrueba
{
protected:
    void SetUp() override
    {
        InversionesPrueba::SetUp();
        medidas::InstalaAnchoDeTitulos();
    }
};

} // namespace

// Boxes 550 and 551 were about 45 pixels wide ("00,000", "l0,000)").
TEST_F(AnchosInversiones, TheCapitalGainShowsItsWidestAmountsWhole)
{
    QStringList vistos;
    AlAbrir<QDialog>("frmGanancias", [&](QDialog &d) {
        Escribe(Hijo(d, "TxtMonto_0"), "9999999999");
        Escribe(Hijo(d, "TxtMonto_1"), "9999999999");
        // Left, the lines show grouped, the cost in parentheses.
        d.findChild<QPushButton *>("cmdCancelar")->setFocus();
        QApplication::processEvents();
        for (const char *caja : {"TxtMonto_0", "TxtMonto_1", "TxtTotal"}) {
            QLineEdit *c = Hijo(d, caja);
            vistos << c->text();
            EXPECT_TRUE(prueba::CajaMuestra(c, c->text()))
                << caja << " " << c->text().toStdString();
        }
        // The total of the widest lines.
        EXPECT_TRUE(prueba::CajaMuestra(Hijo(d, "TxtTotal"), "-9,999,999,999"));
        EXPECT_GE(d.width(), prueba::AnchoTitulo(&d));
        Clic(d, "cmdCancelar");
    });
    PulsaEn(520);
    EXPECT_EQ(vistos.join(" ").toStdString(), "9,999,999,999 (9,999,999,999) 0");
}

// The document-type list showed "06 - REG. UNICO DE CONTRIBUYENTES  11 5 1";
// the type's name box showed the end of the name ("ONAL DE IDENTIDAD").
TEST_F(AnchosInversiones, TheCoOwnerEntryShowsTheChosenTypeAndItsNameWhole)
{
    Enfoca(100);
    forma->Escribe(100, "12000");
    Sale();
    EligeOpcion("optCondomino", 1);
    QStringList nombres;
    Guion<frmCondominio>("frmCondominio", [&](frmCondominio &v) {
        QApplication::processEvents();
        EXPECT_GE(v.width(), prueba::AnchoTitulo(&v));
        ASSERT_GT(v.CboTipo->count(), 1);
        for (int i = 0; i < v.CboTipo->count(); ++i) {
            v.CboTipo->setCurrentIndex(i);
            const QString item = v.CboTipo->itemText(i);
            const QString nombre = documentos::NombreDocumento(item);
            nombres << nombre;
            EXPECT_EQ(v.txtDescDoc1->text(), nombre);
            EXPECT_EQ(v.txtDescDoc1->cursorPosition(), 0);
            EXPECT_TRUE(prueba::CajaMuestra(v.txtDescDoc1, nombre)) << nombre.toStdString();
            // The closed list: the code and the name, whole in its box.
            const QString visto = TextoVisible(v.CboTipo, i);
            EXPECT_EQ(visto, item.left(67).trimmed());
            QStyleOptionComboBox o;
            o.initFrom(v.CboTipo);
            const QRect campo = v.CboTipo->style()->subControlRect(QStyle::CC_ComboBox,
                                                                   &o,
                                                                   QStyle::SC_ComboBoxEditField,
                                                                   v.CboTipo);
            EXPECT_LE(QFontMetrics(v.CboTipo->font()).horizontalAdvance(visto), campo.width())
                << visto.toStdString();
        }
        QTest::mouseClick(v.cmddetalle.value(1), Qt::LeftButton);
    });
    QTest::mouseClick(Control<QPushButton>("cmdCondominio_0"), Qt::LeftButton);
    EXPECT_TRUE(nombres.contains("DOC. NACIONAL DE IDENTIDAD"));
}
