// The code-list combos: what each filler adds, the selection by code and the
// drop-down widths.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/mod_Combo.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Combos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        ASSERT_TRUE(t.install());
        ASSERT_TRUE(t.connect());
        combo = new QComboBox(&forma);
    }

    TestEnvironment t;
    QWidget forma;
    QComboBox *combo = nullptr;
};

QStringList textos(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

TEST_F(Combos, FillersAddTheItemsAndTheBlankItem)
{
    // LlenaComboParam keeps what the combo holds and adds an empty item first.
    combo->addItem(QStringLiteral("previo"));
    LlenaComboParam(combo, QStringLiteral("979"), QStringLiteral("*"), 60, 1);
    ASSERT_EQ(combo->count(), 1 + 1 + 66);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("previo"));
    EXPECT_EQ(combo->itemText(1), QString());
    EXPECT_EQ(combo->itemText(2), QStringLiteral("01     ABOGADO"));
    EXPECT_EQ(combo->itemData(2).toString(), QStringLiteral("01"));

    // The others empty the combo; with bBlanco the first item is 75 blanks.
    LlenaComboParamCod(combo, QStringLiteral("833"), QStringLiteral("*"), 30, 1, true);
    ASSERT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->itemText(0), QString(75, ' '));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("1                Ley "));
    LlenaComboParamCod(combo, QStringLiteral("678"), QStringLiteral("*"), 65, 1, false, FiltroFuncion{70, QStringLiteral("1")});
    EXPECT_EQ(combo->count(), 7);
    LlenaComboParamDesc(combo, QStringLiteral("679"), QStringLiteral("*"), 50, 1, false);
    EXPECT_EQ(textos(combo), (QStringList{QStringLiteral("1                BANCARIO"), QStringLiteral("7                OTROS"),
                                          QStringLiteral("2                TITULIZACION")}));
    LlenaComboTipoDoc(combo, 96, true);
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(0), kItemBlanco);
    EXPECT_EQ(combo->itemText(1).left(7), QStringLiteral("06  -  "));
    EXPECT_EQ(combo->itemData(1).toString(), QStringLiteral("6"));
    LlenaComboTipoDoc(combo, 96, false);
    EXPECT_EQ(combo->count(), 4);

    // The taxpayers are added to what is there.
    gsUsuario = QStringLiteral("USUARIO1");
    CargaContribuyentes(combo);
    EXPECT_EQ(combo->count(), 4 + 2);
    EXPECT_EQ(combo->itemText(4).left(11), combo->itemData(4).toString());
}

struct Seleccion {
    int indice;
    QList<int> pasados; // items announced as chosen, in order
};

Seleccion selecciona(QComboBox *c, const QString &valor, int longitud)
{
    Seleccion s;
    const auto conexion = QObject::connect(c, &QComboBox::activated, [&](int i) { s.pasados << i; });
    SeleccionaCombo(c, valor, longitud);
    QObject::disconnect(conexion);
    s.indice = c->currentIndex();
    return s;
}

TEST_F(Combos, SeleccionaComboPassesTheItemsUpToTheMatch)
{
    LlenaComboTipoDoc(combo, 81, true); // blank, 06, 01, 02, 03, 04, 07
    Seleccion s = selecciona(combo, QStringLiteral("01"), 2);
    EXPECT_EQ(s.indice, 2);
    EXPECT_EQ(s.pasados, (QList<int>{0, 1, 2})); // the caller's click handler ran for each
    EXPECT_EQ(selecciona(combo, QStringLiteral(" 07 "), 2).indice, 6);
    EXPECT_EQ(selecciona(combo, QString(), 2).indice, 0); // the blank item
    EXPECT_EQ(selecciona(combo, QStringLiteral("06  -  REG"), 10).indice, 1);

    // Code lists compare their 12-wide code.
    LlenaComboParamCod(combo, QStringLiteral("833"), QStringLiteral("*"), 30, 1, false);
    EXPECT_EQ(selecciona(combo, QStringLiteral("9"), 12).indice, 5);
}

// Without a match the last item used to stay selected, a choice nobody made.
TEST_F(Combos, SeleccionaComboWithoutAMatchChoosesNothing)
{
    LlenaComboTipoDoc(combo, 81, true);
    Seleccion s = selecciona(combo, QStringLiteral("55"), 2);
    EXPECT_EQ(s.indice, 0);
    EXPECT_EQ(s.pasados.last(), 0);
    EXPECT_EQ(combo->currentText(), kItemBlanco);

    LlenaComboTipoDoc(combo, 81, false);
    s = selecciona(combo, QStringLiteral("55"), 2);
    EXPECT_EQ(s.indice, -1);
    EXPECT_EQ(combo->currentText(), QString());

    combo->clear();
    s = selecciona(combo, QStringLiteral("06"), 2);
    EXPECT_EQ(s.indice, -1);
    EXPECT_TRUE(s.pasados.isEmpty());
}

TEST_F(Combos, DropDownWidthsUseTheFontInUse)
{
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont fuente = forma.font();
    fuente.setPixelSize(12);
    forma.setFont(fuente);
    const int ancho = AnchoCaracter(&forma);
    EXPECT_EQ(ancho, QFontMetrics(fuente).horizontalAdvance(letras) / 52);
    EXPECT_GT(ancho, 0);
    fuente.setPixelSize(24);
    forma.setFont(fuente);
    EXPECT_GT(AnchoCaracter(&forma), ancho);
    fuente.setPixelSize(12);
    forma.setFont(fuente);

    LlenaComboTipoDoc(combo, 81, true); // the longest item: 75 blanks
    combo->resize(120, combo->sizeHint().height());
    AjustaAnchoCombo(&forma, combo);
    EXPECT_EQ(combo->view()->minimumWidth(), ancho * (75 - 2));
    EXPECT_EQ(combo->width(), 120);

    FijaAnchoCombo(&forma, combo, 40);
    EXPECT_EQ(combo->view()->minimumWidth(), ancho * 38);
    FijaAnchoCombo(&forma, combo, 1);
    EXPECT_EQ(combo->view()->minimumWidth(), 0);
}

} // namespace
