// The declaration form at the size it opens with, on the X server's screen
// (1280 x 1024): every tab caption whole, every caption beside a box whole,
// every box of every tab in view without scrolling, and the form grows with
// its window.  Before, tabs read "Informac" and the debt tab's balance sat in
// a short area that the wheel did not scroll.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "core/forms/mod_Combo.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QTabBar>

namespace {

class Tamano : public FormularioDePrueba
{
protected:
    // Every page of a tab control and of the tab controls inside it, shown
    // in turn.
    void RecorrePaginas(QTabWidget *tabs, const std::function<void()> &revisa)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            MuestraPestana(tabs, i);
            QApplication::processEvents();
            const auto interiores = tabs->widget(i)->findChildren<QTabWidget *>();
            if (interiores.isEmpty())
                revisa();
            for (QTabWidget *interior : interiores)
                RecorrePaginas(interior, revisa);
        }
    }
};

} // namespace

TEST_F(Tamano, EveryTabCaptionShowsWhole)
{
    QTabWidget *principal = Control<QTabWidget>(forma, "tab0795");
    QTabWidget *renta = Control<QTabWidget>(forma, "SSTab2");
    QTabWidget *complementaria = Control<QTabWidget>(forma, "SSTab3");
    for (QTabWidget *tabs : {principal, renta, complementaria}) {
        MuestraPestana(principal, tabs == renta ? 1 : tabs == complementaria ? 3 : 0);
        QApplication::processEvents();
        const QTabBar *barra = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            QString texto = tabs->tabText(i);
            texto.remove(QLatin1Char('&'));
            const QRect r = barra->tabRect(i);
            EXPECT_GE(r.width(), barra->fontMetrics().horizontalAdvance(texto))
                << qPrintable(texto);
            EXPECT_LE(barra->mapTo(tabs, r.topRight()).x(), tabs->width()) << qPrintable(texto);
        }
    }
}

TEST_F(Tamano, EveryBoxAndCaptionOfATabIsInViewWithoutScrolling)
{
    RecorrePaginas(Control<QTabWidget>(forma, "tab0795"), [&] {
        for (QScrollArea *area : forma->findChildren<QScrollArea *>()) {
            if (!area->isVisible())
                continue;
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
                << qPrintable(area->widget()->objectName());
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
                << qPrintable(area->widget()->objectName());
        }
        for (QLabel *leyenda : forma->findChildren<QLabel *>()) {
            if (!leyenda->isVisible()
                || !leyenda->objectName().startsWith(QLatin1String("Leyenda_")))
                continue;
            const QRect necesario = leyenda->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000),
                                                                        0,
                                                                        leyenda->text());
            EXPECT_GE(leyenda->contentsRect().width(), necesario.width())
                << qPrintable(leyenda->objectName());
            EXPECT_GE(leyenda->contentsRect().height(), necesario.height())
                << qPrintable(leyenda->objectName());
        }
    });
    // The balance and the amount to pay, on the debt tab, within the window.
    MuestraPestana(Control<QTabWidget>(forma, "tab0795"), 2);
    QApplication::processEvents();
    for (int c : {141, 142, 146, 180}) {
        CajaValor *caja = forma->TxtValor(c);
        EXPECT_TRUE(caja->isVisible()) << c;
        const QRect enVentana(caja->mapTo(forma.get(), QPoint(0, 0)), caja->size());
        EXPECT_TRUE(forma->rect().contains(enVentana)) << c;
        EXPECT_EQ(caja->visibleRegion().boundingRect(), caja->rect()) << c;
    }
}

TEST_F(Tamano, TheTabsGrowWithTheWindow)
{
    const QSize antes = Control<QTabWidget>(forma, "tab0795")->size();
    forma->resize(forma->size() + QSize(80, 60));
    QApplication::processEvents();
    EXPECT_EQ(Control<QTabWidget>(forma, "tab0795")->size(), antes + QSize(80, 60));
}

// A document list shows the code and the name of the chosen type whole in its
// closed box (before, the lists were held to 180 px and read
// "01  -  DOC. NACIONAL DE").
TEST_F(Tamano, EveryDocumentListShowsTheChosenTypeWhole)
{
    RecorrePaginas(Control<QTabWidget>(forma, "tab0795"), [&] {
        for (QComboBox *lista : prueba::Arreglo<QComboBox>(forma, "cmbtipdoc")) {
            if (!lista->isVisible())
                continue;
            ASSERT_GT(lista->count(), 1) << qPrintable(lista->objectName());
            QStyleOptionComboBox o;
            o.initFrom(lista);
            const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox,
                                                               &o,
                                                               QStyle::SC_ComboBoxEditField,
                                                               lista);
            for (int i = 0; i < lista->count(); ++i) {
                const QString visto = TextoVisible(lista, i);
                EXPECT_LE(lista->fontMetrics().horizontalAdvance(visto), campo.width())
                    << qPrintable(lista->objectName()) << " " << qPrintable(visto);
            }
        }
    });
}
