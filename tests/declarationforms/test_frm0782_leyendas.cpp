// The captions beside the boxes of the declaration form: each box on a tab
// reads as the printed form labels it, from the one list that the printed
// pages write too, so that a withholding is not typed into the wrong box.
#include "core/LeyendasCasillas.h"
#include "tests/declarationforms/FormularioDePrueba.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QStringDecoder>

namespace {

class Leyendas : public FormularioDePrueba
{
protected:
    // Brings forward the tabs that hold the widget, so that it is laid out.
    void MuestraLaPestanaDe(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (auto *pila = qobject_cast<QStackedWidget *>(p->parentWidget()))
                if (auto *tabs = qobject_cast<QTabWidget *>(pila->parentWidget()))
                    MuestraPestana(tabs, tabs->indexOf(p));
        QApplication::processEvents();
    }
};

// The boxes of the tables of the form, under column headings of their own
// rather than beside a caption: the four payers, the three landlords and the
// two Amazon beneficiaries.
const QSet<int> kEnTablas = {224, 225, 226, 227, 215, 217, 218, 219, 220, 221, 222, 223,
                             822, 823, 824, 825, 204, 205, 206, 208, 209, 211, 212, 213,
                             214, 819, 820, 821, 817, 818, 229, 230, 231, 232};

// Whether the widget lies on a tab the user can reach: not among the hidden
// line boxes, nor on the additional-information tab that the form takes out
// of view.
bool EnPestana(const Frm0782 &forma, const QWidget *w)
{
    const QTabWidget *pestanas = Control<QTabWidget>(&forma, "tab0795");
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->objectName() == QLatin1String("casillasDeLineas"))
            return false;
        if (p->parentWidget() == &forma && pestanas->indexOf(const_cast<QWidget *>(p)) < 0
            && p != pestanas)
            return false;
    }
    return true;
}

} // namespace

TEST_F(Leyendas, EveryBoxOnATabShowsItsLabelFromTheOneList)
{
    // The texts of an empty return's printed form, as the report file writes
    // them (pPos|x|y|text|...).
    QFile archivo(QStringLiteral(TEST_DATA_DIR "/formulario/vacia.prn"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QSet<QString> textosImpresos;
    const QString texto = QStringDecoder("windows-1252")(archivo.readAll());
    for (const QString &linea : texto.split(QStringLiteral("\r\n")))
        if (linea.startsWith(QLatin1String("pPos|")))
            textosImpresos << linea.section(QLatin1Char('|'), 3, 3).simplified();
    const QList<int> impresasLista = leyendas::CasillasImpresas();
    const QSet<int> impresas(impresasLista.cbegin(), impresasLista.cend());
    int vistas = 0;
    for (CajaValor *caja : forma->findChildren<CajaValor *>()) {
        const int c = caja->casilla();
        if (!EnPestana(*forma, caja) || kEnTablas.contains(c))
            continue;
        ++vistas;
        const auto *leyenda = forma->findChild<QLabel *>(QStringLiteral("Leyenda_%1").arg(c));
        ASSERT_NE(leyenda, nullptr) << "box " << c << " has no caption";
        EXPECT_FALSE(leyenda->text().trimmed().isEmpty()) << c;
        // Where the printed form labels the box, each line of the caption is
        // a line the printed form writes, its column blanks closed up.
        if (impresas.contains(c) && c != 141 && c != 142)
            for (const QString &linea : leyenda->text().split(QLatin1Char('\n')))
                EXPECT_TRUE(textosImpresos.contains(linea)) << c << ": " << linea.toStdString();
        // The caption stands in the box's row, left of it.
        MuestraLaPestanaDe(caja);
        const QRect r = caja->geometry(), l = leyenda->geometry();
        EXPECT_EQ(caja->parentWidget(), leyenda->parentWidget()) << c;
        EXPECT_LT(l.right(), r.left()) << c;
        EXPECT_TRUE(l.top() <= r.bottom() && r.top() <= l.bottom()) << c;
    }
    // Every box the tabs show beside a caption was seen: the declarant's
    // names 3, the income 33, the debt 20, the representative 4, the spouse
    // 4, the other income 4 and the dividends 1.
    EXPECT_EQ(vistas, 69);
}

TEST_F(Leyendas, WithholdingsAndDirectPaymentsNameTheirCategory)
{
    // The captions once called 129 the fourth category, 130 the fifth, 131
    // "other withholdings", 529 and 133 the wrong categories of direct
    // payment and 127 "payments on account": the windows these boxes open
    // and the printed page say otherwise.
    const struct
    {
        int casilla;
        const char *texto;
    } casos[] = {
        {129, "Impuesto retenido sobre rentas de segunda categoría"},
        {130, "Impuesto retenido sobre rentas de cuarta categoría"},
        {131, "Impuesto retenido sobre rentas de quinta categoría"},
        {133, "Pago directo del Impuesto a la Renta de primera categoría"},
        {529, "Pago directo del Impuesto a la Renta de segunda categoría"},
        {127, "Pago directo del Impuesto a la Renta de cuarta categoría"},
        {141, "SALDO POR REGULARIZAR A FAVOR DEL CONTRIBUYENTE"},
        {142, "SALDO POR REGULARIZAR A FAVOR DEL FISCO"},
        {815, "APELLIDO MATERNO"},
        {890, "NOMBRES"},
    };
    for (const auto &caso : casos) {
        const auto *leyenda = forma->findChild<QLabel *>(
            QStringLiteral("Leyenda_%1").arg(caso.casilla));
        ASSERT_NE(leyenda, nullptr) << caso.casilla;
        EXPECT_EQ(leyenda->text(), QString::fromUtf8(caso.texto)) << caso.casilla;
    }
}

TEST_F(Leyendas, TheSpousesRucCarriesACaption)
{
    const auto *leyenda = forma->findChild<QLabel *>(QStringLiteral("lblRucConyugue"));
    ASSERT_NE(leyenda, nullptr);
    EXPECT_EQ(leyenda->text(), QStringLiteral("RUC del cónyuge"));
    QWidget *ruc = Control<campos::CajaFiltrada>(forma, "txtRucConyugue");
    MuestraLaPestanaDe(ruc);
    const QRect l = leyenda->geometry(), r = ruc->geometry();
    EXPECT_LT(l.right(), r.left());
    EXPECT_TRUE(l.top() <= r.bottom() && r.top() <= l.bottom());
}
