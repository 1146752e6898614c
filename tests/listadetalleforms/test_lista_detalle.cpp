// The list and detail windows every annex builds on, driven with clicks and
// keys over a small annex of our own on a real working table (TMP_F0762FEXT:
// box, country code as key, one amount).
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "core/listadetalle/forms/ListaAnexo.h"
#include "platform/forms/Medidas.h"
#include "platform/vbformat.h"
#include "tests/support/Legibilidad.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace anexos;
using msg::Answer;

namespace {

const QString kDetalle = QStringLiteral("frmPruebaDet");

class DetallePrueba : public DetalleAnexo
{
public:
    DetallePrueba(const Apertura &a, QWidget *padre)
        : DetalleAnexo(TablaAnexo("TMP_F0762FEXT", "mto_retenido", a.casilla), a, padre)
    {
        setWindowTitle(QStringLiteral("Detalle de prueba"));
        // A detail window's fields are filtered boxes.
        pais = new campos::CajaFiltrada(cuerpo());
        pais->setObjectName("txtPais");
        monto = new campos::CajaMonto(cuerpo());
        monto->setObjectName("txtMonto");
        pais->move(10, 10);
        monto->move(10, 40);
        // A typed country marks the window; a typed amount marks nothing (what
        // the window would store tells of it).
        AgregaTexto("cod_pais", pais, {.clave = true, .cambio = campos::Cambio::Edicion});
        AgregaMonto("mto_retenido", monto, {.cambio = campos::Cambio::Ninguno});
        AgregaChequeo({[this] { return pais->text().trimmed().isEmpty(); },
                       "Debe ingresar el país",
                       pais,
                       true});
        AgregaChequeo(
            {[this] { return vb::Val(monto->Valor()) == 0; }, "Debe ingresar el monto", monto});
        preguntaAlSalir = true;
        Form_Load();
    }
    QLineEdit *pais;
    campos::CajaMonto *monto;
};

class ListaDetalleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gbRegistraOrden = false;
        formularios::registra(kDetalle, [this](QWidget *padre, const Apertura &apertura) {
            DetallePrueba d(apertura, padre);
            d.show();
            aperturas << apertura;
            if (guion)
                guion(d);
        });
        lista = std::make_unique<ListaAnexo>(TablaAnexo("TMP_F0762FEXT", "mto_retenido", "122"),
                                             kDetalle);
        lista->setWindowTitle("Lista de prueba");
        lista->FijaEscritor(
            [this](int limite, const QString &t) { escrito << QString::number(limite) + ":" + t; });
        lista->Get_RET();
        lista->show();
        env.messages.clear();
    }
    void TearDown() override { formularios::registra(kDetalle, {}); }

    void Fila(const QString &pais, const QString &monto, const QString &casilla = "122")
    {
        ASSERT_TRUE(
            db::run(gdbDatos, "INSERT INTO TMP_F0762FEXT VALUES (?, ?, ?)", {casilla, pais, monto}));
    }
    QStringList Tabla()
    {
        QStringList out;
        QSqlQuery q
            = db::query(gdbDatos,
                        "SELECT casilla, cod_pais, mto_retenido FROM TMP_F0762FEXT ORDER BY 1, 2");
        while (q.next())
            out << q.value(0).toString() + "|" + q.value(1).toString() + "|"
                       + q.value(2).toString();
        return out;
    }
    void Pulsa(int boton) { QTest::mouseClick(lista->boton(boton), Qt::LeftButton); }
    static void Escribe(QLineEdit *caja, const QString &texto)
    {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, texto);
    }

    TestEnvironment env;
    std::unique_ptr<ListaAnexo> lista;
    std::function<void(DetallePrueba &)> guion;
    QList<Apertura> aperturas;
    QStringList escrito;
};

TEST_F(ListaDetalleTest, AnEmptyListSaysSoAndSalirEmptiesTheBox)
{
    EXPECT_EQ(lista->lblCuenta()->text(), "");
    EXPECT_EQ(lista->lblTotal()->text(), "");
    Pulsa(1);
    Pulsa(2);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"No existen registros para modificar",
                           "No existen registros para eliminar"}));
    EXPECT_EQ(env.messages.last().title, "Lista de prueba");
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    EXPECT_TRUE(aperturas.isEmpty());
    Pulsa(3);
    EXPECT_EQ(escrito, QStringList{"18:"});
    EXPECT_FALSE(lista->isVisible());
}

// The total is read by its caption while it is empty and the count by
// nothing, neither by the title of the frame they stand in (a reader's
// review of the window read the frame's title twice), and each by its value
// once it shows one.
TEST_F(ListaDetalleTest, TheTotalIsReadByItsCaptionWhileEmptyNeverByTheFramesTitle)
{
    lista->marco()->setTitle(QStringLiteral("Detalle de prueba"));
    lista->lblTituloTotal()->setText(QStringLiteral("Total retenido"));
    const auto nombre = [&](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    ASSERT_EQ(lista->lblTotal()->text(), "");
    ASSERT_EQ(lista->lblCuenta()->text(), "");
    EXPECT_EQ(nombre(lista->lblTotal()), QStringLiteral("Total retenido"));
    EXPECT_EQ(nombre(lista->lblCuenta()), QString());
    Fila("0001", "10.00");
    lista->Get_RET();
    EXPECT_EQ(nombre(lista->lblTotal()), QStringLiteral("10"));
    EXPECT_EQ(nombre(lista->lblCuenta()), lista->lblCuenta()->text());
}

TEST_F(ListaDetalleTest, NuevoChecksInOrderRefusesADuplicateAndStaysForTheNextRow)
{
    Fila("0001", "10.00");
    lista->Get_RET();
    QStringList enCadaPaso;
    guion = [&](DetallePrueba &d) {
        EXPECT_EQ(d.modo(), Modo::Nuevo);
        QTest::mouseClick(d.boton(0), Qt::LeftButton); // nothing typed: first check
        Escribe(d.pais, "0001");
        QTest::mouseClick(d.boton(0), Qt::LeftButton); // no amount: second check
        EXPECT_EQ(d.focusWidget(), d.monto);
        Escribe(d.monto, "1234.5");
        QTest::mouseClick(d.boton(0), Qt::LeftButton); // duplicate key
        EXPECT_EQ(d.focusWidget(), d.pais);
        Escribe(d.pais, "0002");
        QTest::mouseClick(d.boton(0), Qt::LeftButton); // saved
        enCadaPaso << d.pais->text() + "/" + d.monto->text() + "/" + lista->lblCuenta()->text()
                          + "/" + lista->lblTotal()->text();
        EXPECT_TRUE(d.isVisible()); // stays for the next row
        EXPECT_FALSE(gbModificado);
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    Pulsa(0);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"Debe ingresar el país",
                           "Debe ingresar el monto",
                           "Los datos que desea registrar ya fueron ingresados. ",
                           "La información fue grabada satisfactoriamente. "}));
    EXPECT_EQ(env.messages.boxes.at(2).title, "Detalle de prueba");
    EXPECT_EQ(enCadaPaso, QStringList{"//Cantidad de registros: 2/1,245"});
    EXPECT_EQ(Tabla(), (QStringList{"122|0001|10.00", "122|0002|1234.50"}));
}

// A new line empties every box, and their undo histories start there even
// where the user had already erased the box by hand: Ctrl+Z once brought
// back the erased typing, because emptying an empty box changed nothing.
TEST_F(ListaDetalleTest, ANewLineStartsEveryBoxsHistoryAgainEvenWhereTheBoxWasEmpty)
{
    QStringList tras;
    guion = [&](DetallePrueba &d) {
        for (QLineEdit *caja : {d.pais, static_cast<QLineEdit *>(d.monto)}) {
            Escribe(caja, "12");
            QTest::keyClick(caja, Qt::Key_Backspace);
            QTest::keyClick(caja, Qt::Key_Backspace);
            ASSERT_TRUE(caja->text().isEmpty());
        }
        d.Limpia_variables();
        for (QLineEdit *caja : {d.pais, static_cast<QLineEdit *>(d.monto)}) {
            caja->setFocus();
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
            tras << caja->text();
        }
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
    };
    Pulsa(0);
    EXPECT_EQ(tras, (QStringList{"", ""}));
}

TEST_F(ListaDetalleTest, ModificarLocksTheKeyClosesAfterTheSaveAndKeepsTheRow)
{
    Fila("0001", "10.00");
    Fila("0002", "20.00");
    Fila("0002", "99.00", "124"); // another box: neither listed nor touched
    lista->Get_RET();
    lista->grilla()->selectRow(1);
    guion = [&](DetallePrueba &d) {
        EXPECT_EQ(d.pais->text(), "0002");
        EXPECT_FALSE(d.pais->isEnabled());
        EXPECT_EQ(d.pais->palette().color(QPalette::Base), QColor(192, 192, 192));
        // Its value stays readable on the grey.
        EXPECT_EQ(d.pais->palette().color(QPalette::Disabled, QPalette::Text),
                  d.pais->palette().color(QPalette::Active, QPalette::Text));
        EXPECT_TRUE(prueba::ValorLegible(d.pais)) << prueba::ContrasteDelValor(d.pais);
        EXPECT_EQ(d.monto->text(), "20.00");
        Escribe(d.monto, "35");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    const QPoint celda = lista->grilla()->visualRect(lista->grilla()->model()->index(1, 0)).center();
    QTest::mouseClick(lista->grilla()->viewport(), Qt::LeftButton, {}, celda);
    QTest::mouseDClick(lista->grilla()->viewport(), Qt::LeftButton, {}, celda);
    ASSERT_EQ(aperturas.size(), 1);
    EXPECT_EQ(aperturas.first().modo, Modo::Modifica);
    EXPECT_EQ(aperturas.first().fila.value("cod_pais").toString(), "0002");
    EXPECT_EQ(lista->grilla()->FilaActual(), 1);
    EXPECT_EQ(Tabla(), (QStringList{"122|0001|10.00", "122|0002|35.00", "124|0002|99.00"}));
    EXPECT_EQ(lista->lblTotal()->text(), "45");
}

TEST_F(ListaDetalleTest, EliminarAsksFirstAndDeletesTheSelectedRowOnly)
{
    Fila("0001", "10.00");
    Fila("0002", "20.00");
    Fila("0002", "99.00", "124");
    lista->Get_RET();
    lista->grilla()->selectRow(1);
    gbModificado = false;
    env.messages.answer({Answer::No});
    Pulsa(2);
    EXPECT_EQ(env.messages.last().text,
              "¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada");
    EXPECT_EQ(env.messages.last().title, "Eliminar Registro");
    EXPECT_EQ(env.messages.last().buttons, msg::Buttons::YesNo);
    EXPECT_EQ(env.messages.last().defaultButton, 0);
    EXPECT_FALSE(gbModificado);
    EXPECT_EQ(Tabla().size(), 3);

    env.messages.answer({Answer::Yes});
    Pulsa(2);
    EXPECT_TRUE(gbModificado);
    EXPECT_EQ(Tabla(), (QStringList{"122|0001|10.00", "124|0002|99.00"}));
    EXPECT_EQ(lista->lblCuenta()->text(), "Cantidad de registros: 1");
    EXPECT_EQ(lista->lblTotal()->text(), "10");
}

TEST_F(ListaDetalleTest, SalirRefusesATotalTooLargeForTheBox)
{
    struct Caso
    {
        const char *monto;
        bool cabe;
        const char *casilla;
    };
    // Twelve integer digits fit; thirteen do not.  Rows that sum to zero
    // leave the box empty under its mask.
    for (const Caso &c : {Caso{"9999999999.00", true, "18:9,999,999,999"},
                          Caso{"999999999999.00", true, "18:999,999,999,999"},
                          Caso{"0.00", true, "18:"}}) {
        db::run(gdbDatos, "DELETE FROM TMP_F0762FEXT");
        Fila("0001", c.monto);
        escrito.clear();
        lista->Get_RET();
        lista->show();
        Pulsa(3);
        EXPECT_EQ(escrito, QStringList{c.casilla});
    }
    db::run(gdbDatos, "DELETE FROM TMP_F0762FEXT");
    for (const char *p :
         {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010", "0011"})
        Fila(p, "99999999999.00");
    escrito.clear();
    env.messages.clear();
    lista->Get_RET();
    lista->show();
    Pulsa(3);
    EXPECT_EQ(env.messages.texts(),
              QStringList{"El total es demasiado grande. Debe modificar alguno de los montos. "});
    EXPECT_TRUE(escrito.isEmpty());
    EXPECT_TRUE(lista->isVisible());
}

TEST_F(ListaDetalleTest, AFailedSaveTellsTheUserKeepsTheInputAndWritesNothing)
{
    Fila("0001", "10.00");
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER falla BEFORE INSERT ON TMP_F0762FEXT"
                        " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    const QStringList antes = Tabla();
    guion = [&](DetallePrueba &d) {
        Escribe(d.pais, "0003");
        Escribe(d.monto, "5");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.pais->text(), "0003");
        EXPECT_TRUE(d.pais->isEnabled()); // nothing locked as if saved
        // Closing asks; Yes tries the save again, which fails: still open.
        env.messages.answer({Answer::Yes});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        env.messages.answer({Answer::No});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    Pulsa(0);
    ASSERT_GE(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes.first().title, "Mensaje");
    EXPECT_TRUE(env.messages.boxes.first().text.contains("disco lleno"));
    EXPECT_FALSE(env.messages.texts().contains("La información fue grabada satisfactoriamente. "));
    EXPECT_EQ(Tabla(), antes);

    // A change refused the same way: told once, the key still locked, the
    // new amount kept on screen, the row and the list's total as they were.
    ASSERT_TRUE(db::run(gdbDatos, "DROP TRIGGER falla"));
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER falla BEFORE UPDATE ON TMP_F0762FEXT"
                        " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    env.messages.clear();
    lista->Get_RET();
    const QPoint celda = lista->grilla()->visualRect(lista->grilla()->model()->index(0, 0)).center();
    QTest::mouseClick(lista->grilla()->viewport(), Qt::LeftButton, {}, celda);
    guion = [&](DetallePrueba &d) {
        Escribe(d.monto, "33");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.pais->isEnabled());
        EXPECT_EQ(vb::Val(d.monto->Valor()), 33);
        // The amount on screen is not the stored one, though typing it marks
        // nothing here: closing asks, and No leaves it unsaved.
        env.messages.answer({Answer::No});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    Pulsa(1);
    ASSERT_EQ(aperturas.size(), 2) << env.messages.texts().join('|').toStdString();
    EXPECT_EQ(aperturas.last().modo, Modo::Modifica);
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_EQ(env.messages.boxes.first().title, "Mensaje");
    EXPECT_TRUE(env.messages.boxes.first().text.contains("disco lleno"));
    EXPECT_EQ(env.messages.boxes.at(1).title, "Confirma Salir");
    EXPECT_EQ(Tabla(), antes);
    EXPECT_EQ(lista->lblTotal()->text(), "10");
}

TEST_F(ListaDetalleTest, TheClosingQuestionKeepsTheWindowOnCancelAndOnAFailedCheck)
{
    guion = [&](DetallePrueba &d) {
        Escribe(d.pais, "0009"); // typed: changed, no amount yet
        env.messages.answer({Answer::Cancel});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(env.messages.last().title, "Confirma Salir");
        EXPECT_EQ(env.messages.last().text,
                  "La información ha sido modificada. ¿Desea guardar los cambios?");
        EXPECT_EQ(env.messages.last().buttons, msg::Buttons::YesNoCancel);
        env.messages.answer({Answer::Yes}); // the amount check fails
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_EQ(env.messages.last().text, "Debe ingresar el monto");
        EXPECT_TRUE(d.isVisible());
        Escribe(d.monto, "7");
        env.messages.answer({Answer::Yes});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    Pulsa(0);
    EXPECT_EQ(Tabla(), QStringList{"122|0009|7.00"});
}

// What a window of its own adds on the base: the further boxes written at
// Salir (after the box, and not when the total is refused), hidden columns
// that survive each rebinding, a check that tells its own failure, and its
// own duplicate message.
class ListaConOtra : public ListaAnexo
{
public:
    using ListaAnexo::ListaAnexo;
    QStringList *escrito = nullptr;

protected:
    void EscribeOtrasCasillas() override { *escrito << "otra"; }
};

TEST_F(ListaDetalleTest, AWindowOfItsOwnAddsBoxesColumnsChecksAndMessages)
{
    ListaConOtra propia(TablaAnexo("TMP_F0762FEXT", "mto_retenido", "122"), kDetalle);
    propia.escrito = &escrito;
    propia.FijaEscritor([this](int, const QString &t) { escrito << "caja:" + t; });
    propia.grilla()->FijaOcultas({0});
    Fila("0001", "10.00");
    propia.Get_RET();
    propia.show();
    EXPECT_TRUE(propia.grilla()->isColumnHidden(0));
    EXPECT_FALSE(propia.grilla()->isColumnHidden(1));
    QTest::mouseClick(propia.boton(3), Qt::LeftButton);
    EXPECT_EQ(escrito, (QStringList{"caja:10", "otra"}));

    escrito.clear();
    for (const char *p :
         {"0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010", "0011", "0012"})
        Fila(p, "99999999999.00");
    propia.Get_RET();
    propia.show();
    QTest::mouseClick(propia.boton(3), Qt::LeftButton);
    EXPECT_TRUE(escrito.isEmpty());

    env.messages.clear();
    guion = [&](DetallePrueba &d) {
        bool dicho = false;
        d.AgregaChequeo({[&] {
                             dicho = true;
                             MensajeError("dicho por el chequeo", "Propio");
                             return true;
                         },
                         QString(),
                         d.monto});
        Escribe(d.pais, "0001");
        Escribe(d.monto, "5");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        EXPECT_TRUE(dicho);
        EXPECT_EQ(d.focusWidget(), d.monto);
    };
    Pulsa(0);
    EXPECT_EQ(env.messages.texts(), QStringList{"dicho por el chequeo"});

    env.messages.clear();
    guion = [&](DetallePrueba &d) {
        d.mensajeDuplicado = "Ya existe";
        Escribe(d.pais, "0001");
        Escribe(d.monto, "5");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        env.messages.answer({Answer::No});
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
    };
    Pulsa(0);
    EXPECT_EQ(env.messages.boxes.first().text, "Ya existe");
}

} // namespace

// A window takes its size when it opens and keeps its size and place: rows
// read again with wider values, after a detail window over it added them,
// widen their column inside the grid, which scrolls, not the window (whose
// buttons moved from under the pointer).
TEST_F(ListaDetalleTest, RowsAddedWidenTheColumnInsideTheGridNotTheWindow)
{
    // Shown afresh from a size far too small, as a window opens.
    lista->hide();
    lista->resize(1, 1);
    lista->show();
    QApplication::processEvents();
    const QRect antes = lista->geometry();
    guion = [&](DetallePrueba &d) {
        Escribe(d.pais, "0001");
        Escribe(d.monto, "99999999999.99");
        QTest::mouseClick(d.boton(0), Qt::LeftButton);
        QTest::mouseClick(d.boton(1), Qt::LeftButton);
    };
    Pulsa(0);
    // A value far wider than any before (the table holds what it is given).
    Fila(QString(60, QLatin1Char('W')), "88888888888.88");
    lista->Get_RET();
    QApplication::processEvents();
    EXPECT_EQ(lista->geometry(), antes);
    // Nor does the grid outgrow the window, cut off at its edge.
    QTableView *grid = lista->findChild<QTableView *>();
    ASSERT_NE(grid, nullptr);
    EXPECT_LE(grid->mapTo(lista.get(), QPoint(grid->width(), 0)).x(), lista->width());
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            EXPECT_GE(grid->columnWidth(c), medidas::AnchoColumna(grid, c)) << c;
}
