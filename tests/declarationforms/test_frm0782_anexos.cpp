// The dividend, trust and co-owner lists on the declaration form: their
// buttons, deletions, double clicks, box 118 and the names shown for codes.
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/database.h"
#include "tests/declarationforms/ColumnasDeValores.h"
#include "tests/declarationforms/FormularioDePrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

using msg::Answer;

// Fixture for the dividend, trust and co-owner lists. Its helpers write rows straight into the
// working tables through gdbDatos and read the grids back as they are displayed. Each helper uses
// ASSERT_TRUE inside a void function, so a failed insert only ends that helper and not the calling
// test.
class ListasDelFormulario : public FormularioDePrueba
{
protected:
    // The tests register lambdas that capture their own locals by reference. Each registration is
    // replaced with an empty one before the base TearDown runs, so no later form call can reach a
    // capture that has already gone out of scope.
    void TearDown() override
    {
        for (const char *n : {"FrmRetenciones", "FrmFide762", "frmCondominio"})
            formularios::registra(QString::fromLatin1(n), {});
        FormularioDePrueba::TearDown();
    }

    // Every dividend row gets the same payer, 'PAGADORA'. The RUC, date and amounts are bound as
    // strings, so a test can store odd text, such as a quote in the RUC or a time part in the
    // date.
    void Dividendo(const QString &ruc,
                   const QString &fecha,
                   const QString &distribuido,
                   const QString &retenido)
    {
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral(
                        "INSERT INTO TMP_F0772DIVID (num_RUC, des_entpagadora, fec_retenida,"
                        " mto_distribuido, mto_retenido) VALUES (?, 'PAGADORA', ?, ?, ?)"),
                    {ruc, fecha, distribuido, retenido}));
    }
    // Positional insert into all nine columns, with the bound values placed between fixed
    // literals. The third argument lands in tip_patrimonio, as the deletion test reads it back.
    // Rows that differ only in patrimonio and class still share document type and number.
    void Fideicomiso(int tipo, const QString &numero, int patrimonio, int clase, const QString &saldo)
    {
        ASSERT_TRUE(db::run(
            gdbDatos,
            QStringLiteral(
                "INSERT INTO TMP_F0762FIDEI VALUES (?, ?, 6, '20100070970', ?, 'D', ?, 'E', ?)"),
            {tipo, numero, patrimonio, clase, saldo}));
    }
    // Stores only the document type (tip_doc_con) and number (num_RUC). Every other column keeps
    // its default.
    void Condomino(int tipo, const QString &numero)
    {
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral(
                        "INSERT INTO TMP_F0762CONDOMI (tip_doc_con, num_RUC) VALUES (?, ?)"),
                    {tipo, numero}));
    }
    // The table name is appended to the SQL text, so callers pass only literal table names.
    int Filas(const QString &tabla)
    {
        return db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM ") + tabla).toInt();
    }
    // Returns the text a user sees. When the column has a delegate, its displayText formats the
    // value in the default QLocale (2500 becomes "2,500", a date becomes "15/03/2005"). Otherwise
    // the raw data is converted to a string.
    QString Texto(QTableView *grid, int fila, int columna)
    {
        const QModelIndex i = grid->model()->index(fila, columna);
        return grid->itemDelegateForColumn(columna)
                   ? static_cast<QStyledItemDelegate *>(grid->itemDelegateForColumn(columna))
                         ->displayText(i.data(), QLocale())
                   : i.data().toString();
    }
    // Reads a description from PARAM by number and argument. It is cut to its first 20 characters,
    // which is the form the grid texts are compared against.
    QString Param(const char *numero, const char *argumento)
    {
        return db::scalar(gdbDatos,
                          QStringLiteral(
                              "SELECT FUNCION FROM PARAM WHERE NUMERO = ? AND ARGUMENTO = ?"),
                          {QString::fromLatin1(numero), QString::fromLatin1(argumento)})
            .toString()
            .left(20);
    }
};

// Double click opens the entry window in Modifica mode. The selection, the modified flag and box
// 118 all survive the reload the handler performs: 1500 + 2500 = 4000.
TEST_F(ListasDelFormulario, DividendButtonsKeepBox118AndTheSelectedRow)
{
    QList<formularios::Modo> acciones;
    // Records each mode the form opens the window with. The handler then reloads the grid, so the
    // checks below show that row 1 stays selected across a reload.
    formularios::registra(QStringLiteral("FrmRetenciones"),
                          [&](QWidget *, const formularios::Apertura &a) {
                              acciones << a.modo;
                              forma->Get_Dividendos(); // as the entry window does after each save
                          });
    Dividendo(QStringLiteral("20100070970"),
              QStringLiteral("2005-03-15"),
              QStringLiteral("1500"),
              QStringLiteral("62"));
    Dividendo(QStringLiteral("20331061655"),
              QStringLiteral("2005-07-01"),
              QStringLiteral("2500"),
              QStringLiteral("103"));
    // The grid must be loaded before a row can be selected.
    forma->Get_Dividendos();
    QTableView *grilla = Control<QTableView>(forma, "Grid_Dividendos");
    grilla->selectRow(1);

    forma->Grid_Dividendos_DblClick(); // Modificar
    EXPECT_EQ(acciones, QList{formularios::Modo::Modifica});
    EXPECT_EQ(grilla->currentIndex().row(), 1);
    EXPECT_TRUE(forma->Modificado);
    // Box 118 shows thousands separators ("4,000"), so commas are removed before comparing.
    EXPECT_EQ(forma->Casillas().Texto(118).remove(QLatin1Char(',')), QStringLiteral("4000"));
    EXPECT_EQ(grilla->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Dividendo Percibido"));
    EXPECT_EQ(Texto(grilla, 1, 3), QStringLiteral("2,500"));
    EXPECT_EQ(Texto(grilla, 0, 2), QStringLiteral("15/03/2005"));

    // Button 0 is Nuevo. Buttons 1 and 2 are modify and delete, as the empty-list cases show.
    // Adding a row asks no question.
    forma->CmdDividendos_Click(0);
    EXPECT_EQ(acciones.last(), formularios::Modo::Nuevo);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(ListasDelFormulario, DeletingDividendsAsksAndEmptiesBox118WithTheLast)
{
    // A stored time part and a quote in the number: the row is found by its
    // day and by the number's value.
    Dividendo(QStringLiteral("2010'007097"),
              QStringLiteral("2005-03-15T10:30:00"),
              QStringLiteral("1500"),
              QStringLiteral("62"));
    Dividendo(QStringLiteral("20331061655"),
              QStringLiteral("2005-07-01"),
              QStringLiteral("2500"),
              QStringLiteral("103"));
    forma->Get_Dividendos();
    Control<QTableView>(forma, "Grid_Dividendos")->selectRow(0);

    // The queued No refuses the deletion. Both rows remain, and gbModificado stays false.
    env.messages.answer({Answer::No});
    forma->CmdDividendos_Click(2);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral(
                  "¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada"));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Eliminar Registro"));
    EXPECT_EQ(env.messages.last().buttons, msg::Buttons::YesNo);
    EXPECT_EQ(env.messages.last().defaultButton, 0);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0772DIVID")), 2);
    EXPECT_FALSE(gbModificado);
    // Box 118 takes the total after any use of the buttons, a refused
    // deletion included.
    EXPECT_EQ(forma->Casillas().Texto(118).remove(QLatin1Char(',')), QStringLiteral("4000"));

    // Row 0, the one with the quote and the time part, is deleted. The remaining RUC proves the
    // delete matched that row and not the other. Box 118 drops to 2500, and the count label
    // follows.
    env.messages.answer({Answer::Yes});
    forma->CmdDividendos_Click(2);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0772DIVID")), 1);
    EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT num_RUC FROM TMP_F0772DIVID")).toString(),
              QStringLiteral("20331061655"));
    EXPECT_TRUE(forma->Modificado);
    EXPECT_TRUE(gbModificado);
    EXPECT_EQ(Control<QLabel>(forma, "LblCtd_Retenciones")->text(),
              QStringLiteral("Cantidad de Retenciones: 1"));
    EXPECT_EQ(forma->Casillas().Texto(118).remove(QLatin1Char(',')), QStringLiteral("2500"));

    // Deleting the last row leaves the total label and box 118 empty instead of "0".
    env.messages.answer({Answer::Yes});
    forma->CmdDividendos_Click(2);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0772DIVID")), 0);
    EXPECT_EQ(Control<QLabel>(forma, "lblTotal_Distribuido")->text(), QString());
    EXPECT_EQ(forma->Casillas().Texto(118), QString());
}

// Each case presses modify or delete on an empty list. It must show exactly one critical box with
// the form's title and must neither mark the form modified nor fill box 118.
TEST_F(ListasDelFormulario, EmptyListsSaySoAndChangeNothing)
{
    struct Caso
    {
        std::function<void()> pulsa;
        const char *texto;
    };
    const QList<Caso> casos{
        {[&] { forma->CmdDividendos_Click(1); }, "No existen registros para modificar"},
        {[&] { forma->CmdDividendos_Click(2); }, "No existen registros para eliminar"},
        {[&] { forma->cmdFideicomisos_Click(4); }, "No existen registros para modificar"},
        {[&] { forma->cmdFideicomisos_Click(5); }, "No existen registros para eliminar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // Cleared for each case so that the size check counts only that case's box.
        env.messages.clear();
        c.pulsa();
        ASSERT_EQ(env.messages.boxes.size(), 1) << c.texto;
        EXPECT_EQ(env.messages.last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(env.messages.last().title, Frm0782::Titulo());
        EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    }
    EXPECT_FALSE(forma->Modificado);
    EXPECT_EQ(forma->Casillas().Texto(118), QString());
}

// Two trust rows: 1000.5 + 234 gives the total label "1,234.50". Columns 0 and 2 show the document
// type's description from PARAM 044, column 4 the patrimonio type from 678, column 6 the class
// from 679, and column 8 the formatted balance.
TEST_F(ListasDelFormulario, TrustRowsShowNamesAndAreDeletedByTheirKey)
{
    int abiertas = 0;
    formularios::Modo modo = formularios::Modo::Nuevo;
    formularios::registra(QStringLiteral("FrmFide762"),
                          [&](QWidget *, const formularios::Apertura &a) {
                              ++abiertas;
                              modo = a.modo;
                          });
    Fideicomiso(6, QStringLiteral("20100070970"), 2, 1, QStringLiteral("1000.5"));
    Fideicomiso(6, QStringLiteral("20100070970"), 3, 2, QStringLiteral("234"));
    forma->Get_Fideicomiso();
    EXPECT_EQ(Control<QLabel>(forma, "LblTotalFid")->text(), QStringLiteral("1,234.50"));
    QTableView *grilla = Control<QTableView>(forma, "TDBGrid1");
    EXPECT_EQ(Texto(grilla, 0, 0), Param("044", "6"));
    EXPECT_EQ(Texto(grilla, 0, 2), Param("044", "6"));
    EXPECT_EQ(Texto(grilla, 0, 4), Param("678", "2"));
    EXPECT_EQ(Texto(grilla, 1, 6), Param("679", "2"));
    EXPECT_EQ(Texto(grilla, 0, 8), QStringLiteral("1,000.50"));
    // Guards the equalities above, which would pass trivially if the description were empty.
    EXPECT_FALSE(Param("044", "6").isEmpty());

    // The handler counts the openings, so this double click must open the trust window exactly
    // once, in Modifica mode.
    grilla->selectRow(1);
    forma->TDBGrid1_DblClick();
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(modo, formularios::Modo::Modifica);
    EXPECT_EQ(grilla->currentIndex().row(), 1);

    // Both rows share type and number. Only the row with patrimonio 2 remaining shows that the
    // deletion told them apart by more than the document.
    env.messages.answer({Answer::Yes});
    forma->cmdFideicomisos_Click(5);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0762FIDEI")), 1);
    EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT tip_patrimonio FROM TMP_F0762FIDEI"))
                  .toInt(),
              2);
    EXPECT_EQ(Control<QLabel>(forma, "Label18")->text(), QStringLiteral("Cantidad de registros: 1"));
    EXPECT_TRUE(forma->Modificado);
}

// Co-owner deletion. It never opens the entry window and never marks the return modified, and the
// last deletion can close the frame.
TEST_F(ListasDelFormulario, DeletingCoOwners)
{
    int abiertas = 0;
    formularios::registra(QStringLiteral("frmCondominio"),
                          [&](QWidget *, const formularios::Apertura &) { ++abiertas; });
    QGroupBox *marco = Control<QGroupBox>(forma, "fraCondominios");
    marco->setEnabled(true);
    prueba::EligeOpcion(forma, "optCondomino", 1);
    // Choosing the option may raise boxes of its own, so only the boxes raised from here on are
    // counted.
    env.messages.clear();

    forma->cmdCondominio_Click(1); // nothing to select
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text, QStringLiteral("Tiene que Seleccionar un registro"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);

    Condomino(1, QStringLiteral("07654321"));
    Condomino(6, QStringLiteral("2010'0070970"));
    forma->refrescargrid();
    QTableView *condominos = Control<QTableView>(forma, "dbGridCon");
    EXPECT_EQ(Texto(condominos, 0, 0), Param("044", "1"));
    condominos->selectRow(1);
    env.messages.clear();
    // For this confirmation the default button is 1, unlike the dividend question, whose default
    // is 0.
    env.messages.answer({Answer::No});
    forma->cmdCondominio_Click(1);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("¿Confirma que va eliminar el registro seleccionado?"));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Eliminar condómino"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Exclamation);
    EXPECT_EQ(env.messages.last().defaultButton, 1);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0762CONDOMI")), 2);

    // One row remains, and the frame stays enabled while any co-owner is left.
    env.messages.answer({Answer::Yes});
    forma->cmdCondominio_Click(1);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0762CONDOMI")), 1);
    QLabel *cuenta = Control<QLabel>(forma, "lblNumSum");
    EXPECT_EQ(cuenta->text(), QStringLiteral("1 Registro(s)"));
    EXPECT_TRUE(marco->isEnabled());

    // The last one goes while boxes 100 and 102 are empty: the question is
    // cleared and the frame closed.
    condominos->selectRow(0);
    env.messages.answer({Answer::Yes});
    forma->cmdCondominio_Click(1);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0762CONDOMI")), 0);
    EXPECT_EQ(cuenta->text(), QStringLiteral("0 Registro(s)"));
    EXPECT_EQ(prueba::Opcion(forma, "optCondomino"), -1);
    EXPECT_FALSE(marco->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(forma, "cmdCondominio", 0)->isEnabled());
    EXPECT_FALSE(Control<QRadioButton>(forma, "optCondomino", 1)->isEnabled());
    EXPECT_FALSE(forma->Modificado); // co-owner changes do not mark the return
    EXPECT_EQ(abiertas, 0);
}

// Box 100 holds a value here. Deleting the last co-owner therefore keeps option 1 chosen and the
// frame enabled, unlike the previous test.
TEST_F(ListasDelFormulario, TheLastCoOwnerGoesWithBox100KeepsTheFrame)
{
    forma->Casillas().FijaTexto(100, QStringLiteral("1000"));
    QGroupBox *marco = Control<QGroupBox>(forma, "fraCondominios");
    marco->setEnabled(true);
    prueba::EligeOpcion(forma, "optCondomino", 1);
    Condomino(1, QStringLiteral("07654321"));
    forma->refrescargrid();
    Control<QTableView>(forma, "dbGridCon")->selectRow(0);
    env.messages.clear();
    env.messages.answer({Answer::Yes});
    forma->cmdCondominio_Click(1);
    EXPECT_EQ(Filas(QStringLiteral("TMP_F0762CONDOMI")), 0);
    EXPECT_EQ(Control<QLabel>(forma, "lblNumSum")->text(), QStringLiteral("0 Registro(s)"));
    EXPECT_EQ(prueba::Opcion(forma, "optCondomino"), 1);
    EXPECT_TRUE(marco->isEnabled());
}

// The handler saves one row per opening, e.g. "0000101" on the first. The 49 preset numbers are
// "1" followed by i zero-padded to seven digits (i = 5 gives "10000005"), so none of them clash.
TEST_F(ListasDelFormulario, NoMoreThanFiftyCoOwners)
{
    int abiertas = 0;
    formularios::registra(QStringLiteral("frmCondominio"),
                          [&](QWidget *, const formularios::Apertura &) {
                              ++abiertas;
                              Condomino(1,
                                        QStringLiteral("0000%1").arg(
                                            100 + abiertas)); // the entry window saves one
                          });
    for (int i = 0; i < 49; ++i)
        Condomino(1, QStringLiteral("1%1").arg(i, 7, 10, QLatin1Char('0')));
    forma->cmdCondominio_Click(0);
    EXPECT_EQ(abiertas, 1);
    // The model was read again after the window, giving 49 + 1 = 50 rows. At 50 the next press is
    // refused without opening the window.
    EXPECT_EQ(Control<QSqlQueryModel>(forma, "dtaSum")->rowCount(), 50);
    forma->cmdCondominio_Click(0);
    EXPECT_EQ(abiertas, 1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text, QStringLiteral("¡No puede ingresar más condóminos!"));
}

// Rows read while their grid is on view (the co-owner's entry window saving a
// RUC co-owner, the trust list read again) show their descriptions whole.
TEST_F(ListasDelFormulario, RowsReadOnViewShowTheirDescriptionsWhole)
{
    // The window saves a RUC co-owner and then calls the opening's recarga, which makes the form
    // read the grid again while it is visible.
    formularios::registra(QStringLiteral("frmCondominio"),
                          [&](QWidget *, const formularios::Apertura &a) {
                              Condomino(6, QStringLiteral("20100070970"));
                              a.recarga(); // as the entry window does after each save
                          });
    Control<QGroupBox>(forma, "fraCondominios")->setEnabled(true);
    prueba::EligeOpcion(forma, "optCondomino", 1);
    QTableView *condominos = Control<QTableView>(forma, "dbGridCon");
    MuestraPestanasDe(condominos);
    forma->cmdCondominio_Click(0);
    // Lets queued events run before the column widths are checked.
    QApplication::processEvents();
    EsperaDescripcionesEnteras(condominos, 0);

    // One RUC row and one eight-digit document row, so the four description columns hold
    // descriptions of different lengths.
    Fideicomiso(6, QStringLiteral("20100070970"), 2, 1, QStringLiteral("1000.5"));
    Fideicomiso(1, QStringLiteral("07654321"), 3, 2, QStringLiteral("234"));
    QTableView *fideicomisos = Control<QTableView>(forma, "TDBGrid1");
    MuestraPestanasDe(fideicomisos);
    forma->Get_Fideicomiso();
    QApplication::processEvents();
    for (int c : {0, 2, 4, 6})
        EsperaDescripcionesEnteras(fideicomisos, c);
}

// The load reads a return's rows before it fills the value lists: the rows
// on view, first measured by their codes, widen for their descriptions.
TEST_F(ListasDelFormulario, ValueListsFilledAfterTheRowsWidenTheirColumns)
{
    // Emptying each column's value list makes the rows that are read first show only their codes,
    // as on a load before the lists are filled.
    QTableView *condominos = Control<QTableView>(forma, "dbGridCon");
    QTableView *fideicomisos = Control<QTableView>(forma, "TDBGrid1");
    for (auto [grid, columnas] :
         {std::pair{condominos, QList{0}}, std::pair{fideicomisos, QList{0, 2, 4, 6}}})
        for (int c : columnas)
            anexos::DelegadoValoresDe(grid, c)->Fija({}); // not read yet
    Condomino(6, QStringLiteral("20100070970"));
    Fideicomiso(6, QStringLiteral("20100070970"), 2, 1, QStringLiteral("1000.5"));
    Fideicomiso(1, QStringLiteral("07654321"), 3, 2, QStringLiteral("234"));
    MuestraPestanasDe(condominos);
    forma->Get_Condominos();
    QApplication::processEvents();
    // CargarDesFid fills the value lists after the rows are on view. Column 0 of the co-owner grid
    // must then widen for the descriptions.
    forma->CargarDesFid();
    QApplication::processEvents();
    EsperaDescripcionesEnteras(condominos, 0);

    MuestraPestanasDe(fideicomisos);
    // Emptied again after the trust grid is shown, so its columns are first sized by codes before
    // the lists are filled.
    for (auto c : {0, 2, 4, 6})
        anexos::DelegadoValoresDe(fideicomisos, c)->Fija({});
    forma->Get_Fideicomiso();
    QApplication::processEvents();
    forma->CargarDesFid();
    QApplication::processEvents();
    for (int c : {0, 2, 4, 6})
        EsperaDescripcionesEnteras(fideicomisos, c);
}

} // namespace
