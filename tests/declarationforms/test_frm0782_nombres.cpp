// Every control the declaration form shows, on each of its pages, is named
// by its own caption as a reader hears it: on a new return, on a saved one
// (which shows its RUC in a box where a new one has the list of declarants)
// and on a sent one whose order number is registered (its number and check
// characters), and a list with its choice as it changes.
#include "core/Globales.h"
#include "declaration/forms/Frm0782.h"
#include "platform/database.h"
#include "tests/support/Controles.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Leyendas.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using prueba::Control;

namespace {

// How the form is opened.
enum class Apertura { Nueva, Guardada, Enviada };

class Nombres : public ::testing::TestWithParam<Apertura>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gsUIT = QStringLiteral("3300");
        giOpcion = 1;
        gbRegistraOrden = false;
        if (GetParam() != Apertura::Nueva) {
            // What the list of saved (or sent) returns sets before it opens
            // the form.
            const QString ruc = vuk::sampleTaxpayers().at(0).ruc;
            QString error;
            ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << error.toStdString();
            giOpcion = 2;
            gsRuc = ruc;
            gsPeriodo = QStringLiteral("2005");
        }
        if (GetParam() == Apertura::Enviada) {
            QString error;
            ASSERT_EQ(vuk::sendReturn(gdbDatos, gsRuc, &error), QStringLiteral("001"))
                << error.toStdString();
            gbRegistraOrden = true;
            gsCorrel = QStringLiteral("001");
            gsControl = db::scalar(gdbDatos,
                                   QStringLiteral("SELECT CONTROL FROM HCAB WHERE CORREL = '001'"))
                            .toString();
            gsNOrden = QStringLiteral("12345678");
        }
        forma = std::make_unique<Frm0782>();
        forma->Form_Load();
        if (gsUIT.isEmpty())
            gsUIT = QStringLiteral("3300");
        forma->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
    }
    void TearDown() override
    {
        forma.reset();
        gbCargando = false;
        gbRegistraOrden = false;
    }

    // Each page of the tab control, and of the tab controls on it, shown in
    // turn (as if the identification checks had passed); `comprueba` runs
    // on each.
    void CadaPagina(QTabWidget *tabs, const std::function<void(const QString &)> &comprueba)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            {
                const QSignalBlocker sinAvisos(tabs);
                tabs->setCurrentIndex(i);
            }
            QApplication::processEvents();
            const QString donde = tabs->objectName() + QLatin1Char('/') + tabs->tabText(i);
            const auto dentro = tabs->widget(i)->findChildren<QTabWidget *>();
            if (dentro.isEmpty())
                comprueba(donde);
            for (QTabWidget *otra : dentro)
                CadaPagina(otra, comprueba);
        }
    }

    TestEnvironment env;
    std::unique_ptr<Frm0782> forma;
};

TEST_P(Nombres, EveryControlOnEveryPageIsNamedByItsOwnCaption)
{
    CadaPagina(Control<QTabWidget>(forma, "tab0795"), [this](const QString &donde) {
        EXPECT_TRUE(prueba::CadaControlNombrado(forma.get())) << donde.toStdString();
    });
}

// A list is heard as its caption (a column's list with its row) and its
// choice, the choice as it is now: another choice, then the blank one (none
// where the list has no blank item), which leaves the caption alone.
// (A sent return's lists are locked: a new and a saved return.)
class NombresDeListas : public Nombres
{};

TEST_P(NombresDeListas, AListIsNamedByItsCaptionAndItsChoiceAsTheChoiceChanges)
{
    QList<QPair<QComboBox *, QString>> casos = {
        {Control<QComboBox>(forma, "cboProfesion"), QStringLiteral("Profesión u Oficio")},
        {Control<QComboBox>(forma, "cmbtipdoc", 301), QStringLiteral("TIPO DOCUMENTO")},
        {Control<QComboBox>(forma, "cmbtipdoc", 224), QStringLiteral("Tipo doc., fila 1")},
        {Control<QComboBox>(forma, "cmbtipdoc", 227), QStringLiteral("Tipo doc., fila 4")},
        {Control<QComboBox>(forma, "cmbtipdoc", 205), QStringLiteral("Tipo doc., fila 2")},
        {Control<QComboBox>(forma, "cboBanco"), QStringLiteral("Banco:")},
    };
    // A saved return's RUC shows in a box: the list of declarants is empty.
    if (GetParam() == Apertura::Nueva)
        casos.append({Control<QComboBox>(forma, "CmbRuc"), QStringLiteral("RUC")});
    const auto nombre = [](QComboBox *lista) {
        return QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Name);
    };
    for (const auto &[lista, leyenda] : casos) {
        SCOPED_TRACE(lista->objectName().toStdString());
        const auto con = [&](const QString &eleccion) {
            const QString t = eleccion.simplified();
            return t.isEmpty() ? leyenda : leyenda + QStringLiteral(", ") + t;
        };
        EXPECT_EQ(nombre(lista), con(lista->currentText()));
        int otra = -1, blanca = -1;
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->itemText(i).trimmed().isEmpty())
                blanca = i;
            else if (otra < 0 && i != lista->currentIndex())
                otra = i;
        }
        ASSERT_GE(otra, 0);
        lista->setCurrentIndex(otra);
        EXPECT_FALSE(lista->currentText().isEmpty());
        EXPECT_EQ(nombre(lista), con(lista->currentText()));
        lista->setCurrentIndex(blanca);
        EXPECT_EQ(nombre(lista), leyenda);
    }
}

std::string NombreDe(const ::testing::TestParamInfo<Apertura> &i)
{
    return i.param == Apertura::Nueva      ? "NewReturn"
           : i.param == Apertura::Guardada ? "SavedReturn"
                                           : "SentReturn";
}

INSTANTIATE_TEST_SUITE_P(Frm0782,
                         Nombres,
                         ::testing::Values(Apertura::Nueva, Apertura::Guardada, Apertura::Enviada),
                         NombreDe);
INSTANTIATE_TEST_SUITE_P(Frm0782,
                         NombresDeListas,
                         ::testing::Values(Apertura::Nueva, Apertura::Guardada),
                         NombreDe);

} // namespace
