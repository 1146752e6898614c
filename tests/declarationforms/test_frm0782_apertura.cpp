// Opening a new return on the declaration form.
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "declaration/forms/Frm0782.h"
#include "platform/database.h"
#include "platform/forms/Leyenda.h"
#include "tests/support/Controles.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

using prueba::Control;

TEST(Frm0782Apertura, EveryBoxAndNamedControlIsThere)
{
    Frm0782 f;
    for (int c : {100, 102, 105, 107, 113, 115, 120, 140, 141, 142, 180, 200,
                  201, 518, 525, 535, 811, 825, 827, 840, 853, 890, 892})
        EXPECT_NE(f.findChild<QLineEdit *>(QStringLiteral("TxtValor_%1").arg(c)), nullptr) << c;
    // clang-format off
    for (const char *nombre : {"tab0795", "SSTab2", "SSTab3", "SSTab5", "CmbRuc", "TxtNumRUC", "TxtTelefono",
                               "cboProfesion", "cmbtipdoc_204", "cmbtipdoc_301", "optSom_1", "optPor_2",
                               "optInmueble_2", "OptRectifica_0", "optExonera_1", "optInafecta_0", "OptGeneral_1",
                               "optCondomino_0", "OptElabora_2", "fraDeuda_3", "hsDeuda", "FormaDePagoVUK1",
                               "fraAmazonia", "fraCondominios", "fraDoc", "Cmdgeneral_3", "CmdDividendos_2",
                               "cmdFideicomisos_5", "cmdFideicomisos_0", "Grid_Dividendos", "TDBGrid1", "dbGridCon",
                               "TxtTotal", "MkeFecNac", "txtOrden", "txtVerifica", "frmOrden", "Frame5", "FraLegal",
                               "VScroll_Patrimonial", "fraPatrimonial1", "LblTotalFid", "lblNumSum"})
        EXPECT_NE(f.findChild<QObject *>(QString::fromLatin1(nombre)), nullptr) << nombre;
    // clang-format on
}

// Every caption names what it captions, the way a reader finds it (a label
// for the controls): a reader that comes back to a box from elsewhere (its
// edit menu) reads every caption of the page that names nothing as loose
// text of the window before the box.  A caption may label several controls
// (a column's header each box under it, the RUC's list and box), each once.
TEST(Frm0782Apertura, EveryCaptionNamesTheControlItCaptions)
{
    Frm0782 f;
    for (QLabel *rotulo : f.findChildren<QLabel *>()) {
        // A box's number, and a value shown as text, caption nothing.
        if (!rotulo->text().contains(QRegularExpression(QStringLiteral("[[:alpha:]]"))))
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(rotulo);
        ASSERT_NE(i, nullptr);
        const auto nombra = i->relations(QAccessible::Labelled);
        EXPECT_FALSE(nombra.isEmpty()) << rotulo->text().toStdString();
        QSet<QObject *> nombrados;
        for (const auto &[otro, relacion] : nombra) {
            QWidget *nombrado = qobject_cast<QWidget *>(otro->object());
            ASSERT_NE(nombrado, nullptr);
            EXPECT_EQ(nombrado->window(), &f);
            EXPECT_FALSE(nombrados.contains(nombrado)) << rotulo->text().toStdString();
            nombrados.insert(nombrado);
            // A box is named by its caption (a column's box by its header,
            // then its row).
            if (auto *caja = qobject_cast<QLineEdit *>(nombrado))
                EXPECT_TRUE(QAccessible::queryAccessibleInterface(caja)
                                ->text(QAccessible::Name)
                                .startsWith(leyenda::Texto(rotulo->text())))
                    << caja->objectName().toStdString();
        }
        // It labels every control it was made the caption of.
        for (QWidget *w : f.findChildren<QWidget *>())
            if (leyenda::De(w) == rotulo)
                EXPECT_TRUE(nombrados.contains(w))
                    << rotulo->text().toStdString() << ": " << w->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.TxtValor(110))->text(QAccessible::Name),
              Control<QLabel>(&f, "Leyenda_110")->text());
}

namespace {
struct AperturaNueva : ::testing::Test
{
    TestEnvironment env;
    void SetUp() override
    {
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        giOpcion = 1;
        gsRuc = QStringLiteral("10076543211"); // left from an earlier return
    }
};
} // namespace

TEST_F(AperturaNueva, EmptiesEveryWorkingTableAndShowsTheTaxpayerList)
{
    // clang-format off
    static const char *const tablas[] = {
        "TMP_F0772DIVID", "TMP_F0772EXTRA", "TMP_F0772FIDEI", "TMP_F0782ITF", "TMP_F0782RET",
        "TMP_F0762DETRTA", "TMP_F0762FEXT", "TMP_F0762NORMAS", "TMP_F0762PAGOS", "TMP_F0762RETCAB",
        "TMP_F0762RETDET", "TMP_F0762PAGCTA", "TMP_F0762CONDOMI", "TMP_F0762FIDEI", "tmp_f0762importa"};
    // clang-format on
    // Rows left in a working table by an earlier return.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral(
                    "INSERT INTO TMP_F0762CONDOMI (tip_doc_con, num_RUC) VALUES (1, '1')")));
    Frm0782 f;
    f.Form_Load();
    for (const char *t : tablas)
        EXPECT_EQ(db::scalar(gdbDatos,
                             QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t)))
                      .toInt(),
                  0)
            << t;
    EXPECT_EQ(gsRuc, "");
    EXPECT_EQ(gsPeriodo, "2005");
    EXPECT_EQ(gsUIT, "3300");
    QComboBox *contribuyentes = Control<QComboBox>(&f, "CmbRuc");
    EXPECT_GT(contribuyentes->count(), 0);
    EXPECT_EQ(contribuyentes->currentIndex(), -1);
    EXPECT_FALSE(contribuyentes->isHidden());
    EXPECT_TRUE(Control<QLineEdit>(&f, "TxtNumRUC")->isHidden());
    EXPECT_GT(Control<QComboBox>(&f, "cboProfesion")->count(), 1);
    EXPECT_EQ(Control<campos::CajaMascara>(&f, "MkeFecNac")->Text(),
              "__/__/____"); // a masked box gives its prompts
    for (int l : {301, 235, 204, 205, 206, 224, 225, 226, 227})
        EXPECT_GT(Control<QComboBox>(&f, "cmbtipdoc", l)->count(), 1) << l;
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(AperturaNueva, WithoutUitTheUserIsToldOnceAndNoTaxIsComputed)
{
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM PARAM WHERE Numero = '404'")));
    Frm0782 f;
    f.Form_Load();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text, TextoSinUIT());
    // Income with no UIT: the deductions capped in UIT and the tax stay
    // blank, and so do the tax's own followers.
    f.TxtValor(116)->setText(QStringLiteral("10000"));
    f.TxtValor(107)->setText(QStringLiteral("500000"));
    EXPECT_EQ(f.TxtValor(515)->text(), "510,000");
    for (int c : {120, 516, 141, 142, 146})
        EXPECT_EQ(f.TxtValor(c)->text(), "") << c;
    EXPECT_EQ(f.TxtValor(507)->text(), "");
    EXPECT_EQ(f.TxtValor(511)->text(), "");
    EXPECT_EQ(env.messages.boxes.size(), 1);
}
