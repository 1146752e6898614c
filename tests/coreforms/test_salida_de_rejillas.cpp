// Tab and Shift+Tab leave every grid of the program for the window's next and
// previous control, as every other control's do: the reference queries, the
// lists of returns and the print list, the annex lists and the agent's
// receipts, and the declaration form's own lists.  The toolkit's table moved
// from cell to cell on Tab, Shift+Tab and Ctrl+Tab and wrapped from the last
// cell to the first, so a user by keys never left a grid (in the bank query,
// where Escape closes nothing, the window was left only by Alt+S).  Ctrl+Tab
// on the declaration form still switches its page from a grid of its lists.
#include "annexes/investments/forms/FrmAmazonia.h"
#include "annexes/investments/forms/frmFext.h"
#include "annexes/investments/forms/frmNorma.h"
#include "annexes/payments/forms/frmPagCta.h"
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmPredios.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/Globales.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmBancos.h"
#include "core/forms/frmModFor.h"
#include "platform/database.h"
#include "printing/forms/frmImprimir.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Ventana = std::function<std::unique_ptr<QWidget>()>;

// An annex list filled from its working table.
template<class L, class... A>
Ventana Lista(A... argumentos)
{
    return [=] {
        auto lista = std::make_unique<L>(argumentos...);
        lista->Form_Load();
        return std::unique_ptr<QWidget>(std::move(lista));
    };
}

// A window of the returns or a reference query, in the mode it is opened in.
template<class W>
Ventana En(int opcion, bool enviadas, int consulta = 0)
{
    return [=] {
        giOpcion = opcion;
        gbEnviadas = enviadas;
        gbyConsulta = consulta;
        return std::unique_ptr<QWidget>(std::make_unique<W>());
    };
}

void Inserta(const char *sql)
{
    ASSERT_TRUE(db::run(gdbDatos, QString::fromUtf8(sql))) << sql;
}

class SalidaDeRejillas : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        DeclaracionAbierta::SetUp();
        gsUsuario = QStringLiteral("ADMIN");
        gsPeriodo = QStringLiteral("2005");
        gsFormulario = QStringLiteral("0762");
        gbRegistraOrden = false;
        // A saved return and a sent one for the lists of returns.
        const auto contribuyentes = vuk::sampleTaxpayers();
        QString error;
        for (int i : {0, 1})
            ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, contribuyentes.at(i).ruc, {}, &error))
                << error.toStdString();
        ASSERT_FALSE(vuk::sendReturn(gdbDatos, contribuyentes.at(1).ruc, &error).isEmpty())
            << error.toStdString();

        // A row in every annex list, an agent of box 107 with its receipts,
        // and rows in the form's own lists.  The co-owners open once box 100,
        // written by its list, is left.
        forma->Escribe(100, QStringLiteral("12,000"));
        Enfoca(100);
        Sale();
        EligeOpcion(QStringLiteral("optCondomino"), 1);
        Inserta("INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord, fec_pago,"
                " mto_trib, mto_int, mto_tot_pag, mto_gravado, ind_importa) VALUES ('100',"
                " '200504', '1062', '5', '2005-04-10', '100.00', '', '100.00', '833.33', '0')");
        Inserta("INSERT INTO TMP_F0762PAGCTA VALUES ('127', '200503', '4307', '8', '2005-05-02',"
                " '', '', '', '40.00', '40.00', '1.00', '41.00', '1')");
        frmPredios().Form_Load(); // makes its table
        Inserta("INSERT INTO TMP_F0762PREDIO (tip_doc, num_doc, per_tri, num_for, num_ord,"
                " mto_trib) VALUES (1, '12345678', '200503', '0621', '1', '833.33')");
        Inserta("INSERT INTO TMP_F0762RETCAB VALUES ('107', 6, '20100070970', 'ESTUDIO LEGAL SAC',"
                " '', '', '', '2500.00', '0')");
        Inserta("INSERT INTO TMP_F0762RETDET VALUES ('107', 6, '20100070970', '200509', 2, '0001',"
                " '00000009', '2005-09-09', '2500.00', '0'), ('107', 6, '20100070970', '200510',"
                " 2, '0001', '00000010', '2005-10-09', '1500.00', '0')");
        Inserta("INSERT INTO TMP_F0762NORMAS VALUES ('124', 1, '27037', '2001', '5', '10.00')");
        Inserta("INSERT INTO TMP_F0762FEXT VALUES ('122', '9105', '1500.00')");
        Inserta("INSERT INTO TMP_F0762RETCAB VALUES ('117', 6, '20100000009', 'SELVA', '', '', '',"
                " '50.00', '1')");
        Inserta("INSERT INTO TMP_F0772DIVID (num_RUC, des_entpagadora, fec_retenida,"
                " mto_distribuido, mto_retenido) VALUES ('20100070970', 'PAGADORA', '2005-03-15',"
                " '1500', '60')");
        Inserta("INSERT INTO TMP_F0762FIDEI VALUES (6, '20100070970', 1, '12345678', 7, 'D', 1,"
                " 'E', '100.00')");
        Inserta("INSERT INTO TMP_F0762CONDOMI (tip_doc_con, num_RUC) VALUES (1, '12345678')");
        RecargaListas();
    }
    void TearDown() override
    {
        gbyConsulta = 0;
        gbModificado = false;
        DeclaracionAbierta::TearDown();
    }

    static void Activa(QWidget *w)
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The name of the control that holds the keys once the key is pressed in
    // the grid.
    static QString TrasTecla(QTableView *grilla, Qt::Key tecla, Qt::KeyboardModifiers mods = {})
    {
        grilla->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (!grilla->hasFocus())
            return QStringLiteral("(the grid takes no focus)");
        QTest::keyClick(grilla, tecla, mods);
        QApplication::processEvents();
        const QWidget *foco = QApplication::focusWidget();
        if (!foco)
            return QStringLiteral("(nothing)");
        // Every tab control's bar has the same name: by its tab control.
        if (qobject_cast<const QTabBar *>(foco) && foco->parentWidget())
            return foco->parentWidget()->objectName() + QLatin1Char('/') + foco->objectName();
        return foco->objectName();
    }
};

// From each grid, holding its rows, Tab reaches the window's next control
// and Shift+Tab its previous one.
TEST_F(SalidaDeRejillas, TabAndShiftTabLeaveEveryGrid)
{
    struct Caso
    {
        const char *ventana;
        // The window, loaded; none: the declaration form, open already.
        Ventana abre;
        const char *grilla, *siguiente, *anterior;
    };
    const auto recibos = [] {
        frmRet agentes(QStringLiteral("107"));
        agentes.Form_Load();
        anexos::Apertura a;
        a.modo = anexos::Modo::Modifica;
        a.casilla = QStringLiteral("107");
        a.fila = agentes.grilla()->RegistroActual();
        return std::unique_ptr<QWidget>(std::make_unique<frmRetCab>(a));
    };
    const QList<Caso> casos = {
        {"Consulta de Profesiones", En<frmBancos>(0, false, 1), "grdBancos", "cmdSalir", "cmdSalir"},
        {"Consulta de Bancos", En<frmBancos>(0, false, 2), "grdBancos", "cmdSalir", "cmdSalir"},
        {"Consulta de UIT", En<frmBancos>(0, false, 3), "grdBancos", "cmdSalir", "cmdSalir"},
        {"frmModFor, saved returns",
         En<frmModFor>(2, false),
         "grdContrib",
         "CmdOpciones_0",
         "CmdOpciones_1"},
        {"frmModFor, sent returns",
         En<frmModFor>(3, true),
         "grdContrib",
         "CmdOpciones_0",
         "CmdOpciones_1"},
        {"frmAbrirEnv", En<frmAbrirEnv>(2, true), "grdContrib", "CmdOpciones_0", "CmdOpciones_1"},
        {"frmImprimir", En<frmImprimir>(0, false), "grdContrib", "OptImp_5", "CmdImprimir_2"},
        {"frmPagos, box 100",
         Lista<frmPagos>(QStringLiteral("100")),
         "Grid_ITF",
         "CmdITF_0",
         "CmdITF_3"},
        {"frmPagCta", Lista<frmPagCta>(), "Grid_ITF", "CmdITF_0", "CmdITF_3"},
        {"frmPredios", Lista<frmPredios>(), "Grid_ITF", "CmdITF_0", "CmdITF_3"},
        {"frmRet, box 107",
         Lista<frmRet>(QStringLiteral("107")),
         "Grid_Dividendos",
         "CmdDividendos_0",
         "CmdDividendos_3"},
        {"frmRetCab, an agent of box 107", recibos, "gridRet", "cmdDetalle_0", "txtNombre_3"},
        {"frmNorma, box 124",
         Lista<frmNorma>(QStringLiteral("124")),
         "Grid_ITF",
         "CmdITF_0",
         "CmdITF_3"},
        {"frmFext", Lista<frmFext>(), "Grid_ITF", "CmdITF_0", "CmdITF_3"},
        {"FrmAmazonia", Lista<FrmAmazonia>(), "Grid_ITF", "CmdITF_0", "CmdITF_3"},
        {"Frm0782", {}, "dbGridCon", "Cmdgeneral_0", "cmdCondominio_1"},
        {"Frm0782", {}, "TDBGrid1", "cmdFideicomisos_3", "SSTab3/qt_tabwidget_tabbar"},
        {"Frm0782", {}, "Grid_Dividendos", "CmdDividendos_0", "SSTab3/qt_tabwidget_tabbar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.ventana << ", grid " << c.grilla);
        const std::unique_ptr<QWidget> propia = c.abre ? c.abre() : nullptr;
        QWidget *ventana = propia ? propia.get() : this->ventana.get();
        auto *grilla = prueba::Control<QTableView>(ventana, QString::fromLatin1(c.grilla));
        if (!grilla)
            continue;
        Muestra(grilla);
        Activa(ventana);
        EXPECT_GT(grilla->model() ? grilla->model()->rowCount() : 0, 0);
        EXPECT_EQ(TrasTecla(grilla, Qt::Key_Tab), QString::fromLatin1(c.siguiente)) << "Tab";
        EXPECT_EQ(TrasTecla(grilla, Qt::Key_Backtab, Qt::ShiftModifier),
                  QString::fromLatin1(c.anterior))
            << "Shift+Tab";
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab in a grid of the form's lists switch the page
// the list is on, and the focus goes to a control of the page that shows.
TEST_F(SalidaDeRejillas, CtrlTabInAGridOfTheFormSwitchesItsPage)
{
    for (const char *nombre : {"dbGridCon", "TDBGrid1", "Grid_Dividendos"}) {
        auto *grilla = Control<QTableView>(QString::fromLatin1(nombre));
        if (!grilla)
            continue;
        QTabWidget *pestanas = nullptr;
        for (QWidget *w = grilla->parentWidget(); w && !pestanas; w = w->parentWidget())
            pestanas = qobject_cast<QTabWidget *>(w);
        ASSERT_NE(pestanas, nullptr) << nombre;
        for (const bool adelante : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << (adelante ? "Ctrl+Tab" : "Ctrl+Shift+Tab") << " in " << nombre);
            Muestra(grilla);
            grilla->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(grilla->hasFocus());
            const int antes = pestanas->currentIndex();
            if (adelante)
                QTest::keyClick(grilla, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(grilla, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::processEvents();
            const int n = pestanas->count();
            EXPECT_EQ(pestanas->currentIndex(), (antes + (adelante ? 1 : n - 1)) % n);
            const QWidget *foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && pestanas->currentWidget()->isAncestorOf(foco))
                << (foco ? foco->objectName().toStdString() : "no focus");
        }
    }
}

} // namespace
