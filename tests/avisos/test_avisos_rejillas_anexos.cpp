// The annex grids of boxes 100 and 107 as a tool on the accessibility bus
// reads them: row by row, cell by cell, each column by its caption, and
// where the focus moves with the arrow keys.  The toolkit's table read the
// stored values (a period 032005 for 03/2005, a date 2005-03-15 for
// 15/03/2005, an amount 10283.33 for 10,283.33, a receipt's type 2 for
// RECIBO POR HONORARIOS, a document type 6 for REG. UNICO DE CONTRIBUYENTES),
// read the hidden columns headed by their field names (casilla, per_tri,
// tip_doc_ret, des_razon), counted them, and a move into them said nothing.
// Each grid is judged against what it draws, asked of the grid itself.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/IndicesDeRejilla.h"
#include "tests/avisos/Lector.h"
#include "tests/avisos/RejillaDibujada.h"
#include "tests/avisos/Teclas.h"

#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/forms/AvisosAsistidos.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Dibujada;
using prueba::Herramienta;
using prueba::RejillaDibujada;

namespace {

const QString kTabla = QStringLiteral("org.a11y.atspi.Table");

class RejillasDeAnexos : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        DeclaracionAbierta::SetUp();
        QAccessible::installUpdateHandler(nullptr);
        accesible::InstalaAvisos();
        herramienta = std::make_unique<Herramienta>();
        ASSERT_TRUE(herramienta->Conectada());
        RegistraPagos();
        asistentes << 100 << 529 << 127 << retenciones::Casillas();
        // Two payments of box 100; two agents of box 107, each with two
        // receipts.
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord,"
                            " fec_pago, mto_trib, mto_int, mto_tot_pag, mto_gravado, ind_importa)"
                            " VALUES ('100', '200503', '1662', '1234567', '2005-03-15', '1234.00',"
                            " '0.00', '1234.00', '10283.33', '0'), ('100', '200512', '1662',"
                            " '7654321', '2005-12-01', '25.50', '1.50', '27.00', '212.50', '0')"));
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762RETCAB (casilla, tip_doc_ret, num_doc_ret,"
                            " des_razon, des_ape_pat, des_ape_mat, des_nombres, mto_total,"
                            " ind_importa) VALUES ('107', 6, '20100070970', 'EMPRESA UNO SAC',"
                            " '', '', '', '11517.33', '0'), ('107', 1, '00123456', '', 'PEREZ',"
                            " 'GOMEZ', 'JUAN', '11517.33', '0')"));
        for (const char *agente : {"6, '20100070970'", "1, '00123456'"})
            ASSERT_TRUE(
                db::run(gdbDatos,
                        QStringLiteral("INSERT INTO TMP_F0762RETDET (casilla, tip_doc_ret,"
                                       " num_doc_ret, per_tri, tip_cp, num_serie_cp, num_cp,"
                                       " fec_emision_cp, mto_imp_cp, ind_importa) VALUES"
                                       " ('107', %1, '200503', 2, 'E001', '00000001', '2005-03-15',"
                                       " '10283.33', '0'), ('107', %1, '200512', 2, 'E001',"
                                       " '00000002', '2005-12-01', '1234.00', '0')")
                            .arg(QLatin1String(agente))));

        // The tool listens for the focus, as a reader does.
        ASSERT_TRUE(herramienta->Escucha(QStringLiteral("object:state-changed:focused")))
            << herramienta->Error().toStdString();
    }

    void TearDown() override
    {
        formularios::registra(DeclaracionParaAnexos::kImportacion, {});
        for (const char *v : {"frmRetCab",
                              "frmRetDet",
                              "frmOtrasdet",
                              "frmPagosDet",
                              "frmPagCtaDet",
                              "FrmRetenciones",
                              "frmPrediosdet",
                              "frmPredios"})
            formularios::registra(QString::fromLatin1(v), {});
        herramienta.reset();
        DeclaracionAbierta::TearDown();
    }

    // The name of the object at a path of the bus.
    QString Nombre(const QString &ruta)
    {
        return herramienta->Propiedad(ruta, Atspi("Accessible"), QStringLiteral("Name")).toString();
    }
    // A member of the table that names one of its pieces: the piece's path.
    QString Pieza(QAccessibleInterface *tabla, const char *miembro, const QVariantList &donde)
    {
        return herramienta->PideObjeto(tabla, kTabla, QString::fromLatin1(miembro), donde);
    }

    // The grid, read over the bus, is what it draws; each arrow key moves the
    // focus, and the tool hears the cell that shows as current take it.
    void Comprueba(QTableView *grilla)
    {
        const RejillaDibujada d = Dibujada(grilla);
        ASSERT_GE(d.filas.size(), 2) << "rows to move down to";
        ASSERT_GE(d.columnas.size(), 4) << "columns to move across";
        ASSERT_LT(d.columnas.size(), grilla->model()->columnCount()) << "hidden columns";
        QAccessibleInterface *tabla = QAccessible::queryAccessibleInterface(grilla);
        EXPECT_EQ(herramienta->Propiedad(tabla, kTabla, QStringLiteral("NRows")).toInt(),
                  d.filas.size());
        EXPECT_EQ(herramienta->Propiedad(tabla, kTabla, QStringLiteral("NColumns")).toInt(),
                  d.columnas.size());
        QStringList descripciones, cabeceras;
        for (int c = 0; c < d.columnas.size(); ++c) {
            descripciones << herramienta
                                 ->Pide(tabla, kTabla, QStringLiteral("GetColumnDescription"), {c})
                                 .constFirst()
                                 .toString();
            cabeceras << Nombre(Pieza(tabla, "GetColumnHeader", {c}));
        }
        EXPECT_EQ(descripciones, d.titulos);
        EXPECT_EQ(cabeceras, d.titulos);
        QList<QStringList> celdas;
        for (int f = 0; f < d.filas.size(); ++f) {
            celdas.append(QStringList());
            for (int c = 0; c < d.columnas.size(); ++c)
                celdas.last() << Nombre(Pieza(tabla, "GetAccessibleAt", {f, c}));
        }
        EXPECT_EQ(celdas, d.celdas);

        grilla->setFocus();
        // (The grid's own focus heard before the tool forgets.)
        ASSERT_TRUE(herramienta->AlDia());
        for (const Qt::Key tecla :
             {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) {
            SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
            const QModelIndex antes = grilla->currentIndex();
            herramienta->Olvida();
            // (The bridge hands the key to the tools first, and the grid
            // gets it once they have answered.)
            prueba::Teclas teclas;
            teclas.Teclea(grilla, tecla);
            ASSERT_TRUE(teclas.Llegaron());
            ASSERT_NE(grilla->currentIndex(), antes);
            const QModelIndex actual = grilla->currentIndex();
            const QString celda = Pieza(tabla,
                                        "GetAccessibleAt",
                                        {int(d.filas.indexOf(actual.row())),
                                         int(d.columnas.indexOf(actual.column()))});
            // Everything the key made the application tell, heard.
            ASSERT_TRUE(herramienta->AlDia());
            EXPECT_EQ(herramienta->Rutas("focused", 1), QList<QString>{celda});
            EXPECT_EQ(Nombre(celda), prueba::Pintado(grilla, actual));
        }
        ++comprobadas;
    }

    // Enter in the box opens its window, whose script reads `rejillas` grids
    // and closes it (a script that failed has ended the test).
    void Abre(int casilla, int rejillas)
    {
        QTest::keyClick(Enfoca(casilla), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return (comprobadas == rejillas || HasFatalFailure())
                       && !QApplication::activeModalWidget();
            },
            30000));
        EXPECT_EQ(comprobadas, rejillas);
    }

    // (Made once the bridge is on the bus.)
    std::unique_ptr<Herramienta> herramienta;
    int comprobadas = 0;
};

TEST_F(RejillasDeAnexos, Box100sPaymentsAreReadAsDrawn)
{
    prueba::AlAbrir<frmPagos>(QStringLiteral("frmPagos"), [this](frmPagos &lista) {
        SCOPED_TRACE("box 100's payments");
        Comprueba(lista.grilla());
        // A period, a date and amounts as they show.
        const RejillaDibujada d = Dibujada(lista.grilla());
        EXPECT_EQ(d.celdas.at(0).mid(0, 4),
                  (QStringList{"03/2005", "1662", "1234567", "15/03/2005"}));
        EXPECT_TRUE(d.celdas.at(0).contains(QStringLiteral("10,283.33")));
        // Its cells by the indexes the grid hands out.
        prueba::CompruebaIndices(*herramienta, lista.grilla());
        lista.CmdITF_Click(3);
    });
    Abre(100, 1);
}

TEST_F(RejillasDeAnexos, Box107sAgentsAndTheirReceiptsAreReadAsDrawn)
{
    prueba::AlAbrir<frmRet>(QStringLiteral("frmRet"), [this](frmRet &lista) {
        {
            SCOPED_TRACE("box 107's agents");
            Comprueba(lista.grilla());
            // A document type by its description.
            const RejillaDibujada d = Dibujada(lista.grilla());
            // (The list gives only the first characters of each description.)
            QStringList tipos;
            for (const QStringList &fila : d.celdas)
                tipos << fila.constLast().left(10);
            EXPECT_TRUE(tipos.contains(QStringLiteral("REG. UNICO")))
                << tipos.join(u'|').toStdString();
        }
        prueba::AlAbrir<frmRetCab>(QStringLiteral("frmRetCab"), [this](frmRetCab &agente) {
            SCOPED_TRACE("an agent's receipts");
            Comprueba(agente.gridRet);
            // A receipt's type by its description.
            EXPECT_EQ(Dibujada(agente.gridRet).celdas.at(0).at(0).trimmed(),
                      QStringLiteral("RECIBO POR HONORARIOS"));
            agente.cmdDetalle_Click(4);
        });
        lista.CmdITF_Click(1);
        lista.CmdITF_Click(3);
    });
    Abre(107, 2);
}

} // namespace
