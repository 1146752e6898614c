// The code-list combos: what each filler adds, the selection by code and the
// drop-down widths.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/mod_Combo.h"
#include "tests/support/Recortes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

#include <functional>

namespace {

class Combos : public ::testing::Test
{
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
    LlenaComboParamCod(combo,
                       QStringLiteral("678"),
                       QStringLiteral("*"),
                       65,
                       1,
                       false,
                       FiltroFuncion{70, QStringLiteral("1")});
    EXPECT_EQ(combo->count(), 7);
    LlenaComboParamDesc(combo, QStringLiteral("679"), QStringLiteral("*"), 50, 1, false);
    EXPECT_EQ(textos(combo),
              (QStringList{QStringLiteral("1                BANCARIO"),
                           QStringLiteral("7                OTROS"),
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

struct Seleccion
{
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

namespace {

// The rows of a combo's drop-down list as the user sees them, from the left
// edge over `ancho` pixels.
QList<QImage> filasDeLista(QComboBox *c, int ancho)
{
    QList<QImage> filas;
    QAbstractItemView *v = c->view();
    for (int i = 0; i < c->count(); ++i) {
        QRect r = v->visualRect(v->model()->index(i, 0));
        r.setWidth(ancho);
        filas << v->viewport()->grab(r).toImage();
    }
    return filas;
}

} // namespace

// The document types and the taxpayers end in columns that the forms read
// (number length, data kind, name lengths).  The drop-down list grew to the
// whole texts and showed them ("06 - REG. UNICO DE CONTRIBUYENTES  11 5 1"),
// as did a closed box wide enough.  The user sees the code and the name only.
TEST_F(Combos, ListsWithHiddenColumnsShowOnlyWhatTheUserReads)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(QComboBox *)> llena;
        int fija;
    };
    gsUsuario = QStringLiteral("ADMIN");
    const QList<Caso> casos{{"tipos", [](QComboBox *c) { LlenaComboTipoDoc(c, 96, false); }, 40},
                            {"contribuyentes", [](QComboBox *c) { CargaContribuyentes(c); }, 37}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QWidget ventana;
        auto *lista = new QComboBox(&ventana);
        caso.llena(lista);
        FijaAnchoCombo(&ventana, lista, caso.fija);
        ASSERT_GT(lista->count(), 1);
        // What the user reads: a combo that holds exactly those texts.
        auto *leida = new QComboBox(&ventana);
        QStringList visibles;
        for (int i = 0; i < lista->count(); ++i) {
            const QString t = lista->itemText(i);
            visibles << (caso.fija == 40 ? t.left(67) : t.left(t.size() - 106)).trimmed();
            leida->addItem(visibles.last());
        }
        // The forms still read the whole texts.
        EXPECT_EQ(lista->itemText(0).size(), caso.fija == 40 ? 73 : visibles.at(0).size() + 106);
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_EQ(TextoVisible(lista, i), visibles.at(i));

        // The closed box: asks for room for the visible texts only, and paints
        // what the combo of those texts paints.
        const QFontMetrics fm(lista->font());
        int mayorVisible = 0, mayorTexto = 0;
        for (int i = 0; i < lista->count(); ++i) {
            mayorVisible = qMax(mayorVisible, fm.horizontalAdvance(visibles.at(i)));
            mayorTexto = qMax(mayorTexto, fm.horizontalAdvance(lista->itemText(i)));
        }
        EXPECT_GE(lista->sizeHint().width(), mayorVisible);
        EXPECT_LT(lista->sizeHint().width(), mayorTexto);
        const QRect caja(10, 10, qMax(lista->sizeHint().width(), 500), lista->sizeHint().height());
        lista->setGeometry(caja);
        leida->setGeometry(caja.translated(0, 40));
        ventana.resize(caja.width() + 20, 100);
        ventana.show();
        for (int i = 0; i < lista->count(); ++i) {
            lista->setCurrentIndex(i);
            leida->setCurrentIndex(i);
            EXPECT_EQ(prueba::Imagen(lista), prueba::Imagen(leida)) << visibles.at(i).toStdString();
        }

        // The drop-down list: as wide as the set width or the visible texts
        // need, not the whole texts; each row as the other combo's row.
        lista->setCurrentIndex(0);
        leida->setCurrentIndex(0);
        lista->resize(60, lista->height());
        leida->resize(60, leida->height());
        lista->showPopup();
        leida->showPopup();
        QWidget *desplegada = lista->view()->window();
        EXPECT_GE(desplegada->width(), mayorVisible);
        EXPECT_GE(desplegada->width(), AnchoCaracter(&ventana) * (caso.fija - 2));
        EXPECT_LT(desplegada->width(), mayorTexto);
        // (The current row's highlight ends in a rounded edge at the list's
        // right side: compare short of it.)
        const int ancho = qMin(lista->view()->viewport()->width(),
                               leida->view()->viewport()->width())
                          - 8;
        EXPECT_EQ(filasDeLista(lista, ancho), filasDeLista(leida, ancho));
        lista->hidePopup();
        leida->hidePopup();
    }
}

namespace {

// A code list ("03     ADMINISTRADOR DE EMPRESAS ...") in a closed box made
// for its code showed the code and a cut piece of the description ("03   A");
// the description stands in its own box beside it.  Too narrow for the whole
// item, the closed box shows the code alone; wide enough, the whole item.
TEST_F(Combos, ANarrowCodeListShowsItsCodeAloneWhenClosed)
{
    // A code list ("03     ADMINISTRADOR ...") and a document-type list
    // ("06  -  REG. UNICO ...").
    const std::function<void(QComboBox *)> llenados[] = {
        [](QComboBox *l) { LlenaComboParam(l, QStringLiteral("979"), QStringLiteral("*"), 60, 1); },
        [](QComboBox *l) { LlenaComboTipoDoc(l, 96, true); },
    };
    for (const auto &llena : llenados) {
        QWidget ventana;
        auto *lista = new QComboBox(&ventana);
        llena(lista);
        ASSERT_GT(lista->count(), 1);
        auto *leida = new QComboBox(&ventana);
        const QRect estrecha(10, 10, 70, lista->sizeHint().height());
        lista->setGeometry(estrecha);
        leida->setGeometry(estrecha.translated(0, 40));
        ventana.resize(620, 100);
        ventana.show();
        lista->setCurrentIndex(1);
        // The code as the item writes it ("06"; the document type's data is 6).
        const QString codigo = lista->itemText(1).section(QLatin1Char(' '), 0, 0);
        ASSERT_FALSE(codigo.isEmpty());
        SCOPED_TRACE(lista->itemText(1).toStdString());
        leida->addItem(codigo);
        EXPECT_EQ(prueba::Imagen(lista), prueba::Imagen(leida));

        lista->setGeometry(10, 10, 600, estrecha.height());
        leida->setGeometry(10, 50, 600, estrecha.height());
        leida->setItemText(0, TextoVisible(lista, 1));
        EXPECT_EQ(prueba::Imagen(lista), prueba::Imagen(leida));
    }
}

} // namespace
