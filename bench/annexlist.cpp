// Opening the withholding agent list of a box whose working table holds
// 10,000 agents (one line each) and scrolling it to the end, beside a bare
// QSqlQueryModel and QTableView showing the same rows, in the same run.
// Target: the list at most 1.5 times the bare pair (medians).
#include "annexes/payments/forms/frmRet.h"
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQueryModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>

namespace {

bool Llena(int filas)
{
    // Inserts run in one transaction: the first failed insert returns false before the commit is
    // reached.
    db::Transaction t(gdbDatos);
    QSqlQuery cab(gdbDatos), lin(gdbDatos);
    // Each agent gets one header row here and one detail row below, with the same document number
    // and amount, so the box's list shows one line per agent.
    cab.prepare(QStringLiteral(
        "INSERT INTO TMP_F0762RETCAB (casilla, tip_doc_ret, num_doc_ret, des_razon, des_ape_pat,"
        " des_ape_mat, des_nombres, mto_total, ind_importa) VALUES ('106', 6, ?, ?, '', '', '', ?, "
        "'0')"));
    lin.prepare(QStringLiteral("INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, "
                               "per_tri, mto_retenido, ind_importa)"
                               " VALUES ('106', 6, ?, '200501', ?, '0')"));
    // Each round binds both statements again in the order of their placeholders before running
    // them.
    for (int i = 0; i < filas; ++i) {
        // The document number is "20" plus the index padded to nine digits: i = 42 gives
        // "20000000042", so all 10,000 numbers differ.
        const QString numero = QStringLiteral("20%1").arg(i, 9, 10, QLatin1Char('0'));
        // Amounts repeat every 1,000 agents: i = 1234 gives "234.50".
        const QString monto = QStringLiteral("%1.50").arg(i % 1000);
        cab.addBindValue(numero);
        cab.addBindValue(QStringLiteral("EMPRESA %1").arg(i));
        cab.addBindValue(monto);
        lin.addBindValue(numero);
        lin.addBindValue(monto);
        if (!cab.exec() || !lin.exec())
            return false;
    }
    return t.commit();
}

// Shows the view, reads every row and scrolls to the last one.
void AlFinal(QTableView *vista)
{
    vista->show();
    // A QSqlQueryModel reads its rows in batches, so every batch is fetched first; otherwise
    // scrollToBottom would stop at the end of the first batch. For a model of another class the
    // cast yields null and the loop is skipped.
    if (auto *m = qobject_cast<QSqlQueryModel *>(vista->model()))
        while (m->canFetchMore())
            m->fetchMore();
    vista->scrollToBottom();
    // Lets the pending show, layout and paint work run inside the measured time.
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int filas = 10000, vueltas = 15;
    TestEnvironment env;
    // The rows are inserted only after the tables are installed on the connection.
    if (!env.ok() || !env.connect() || !env.install() || !Llena(filas)) {
        std::fprintf(stderr, "environment: %s\n", qPrintable(env.error()));
        return 1;
    }
    QList<double> desnudo, lista;
    int vistas = 0;
    for (int v = 0; v < vueltas; ++v) {
        {
            QElapsedTimer t;
            t.start();
            QSqlQueryModel modelo;
            modelo.setQuery(QStringLiteral("SELECT * FROM TMP_F0762RETCAB WHERE casilla = '106'"),
                            gdbDatos);
            QTableView vista;
            vista.setModel(&modelo);
            vista.resize(760, 400);
            AlFinal(&vista);
            desnudo << ms(t);
            // After AlFinal has fetched every batch, this is the full row count of box 106, 10,000
            // here.
            vistas = modelo.rowCount();
        }
        {
            QElapsedTimer t;
            t.start();
            frmRet ventana(QStringLiteral("106"));
            ventana.Form_Load();
            // The list's grid is brought to its last row the same way as the bare view.
            AlFinal(ventana.grilla());
            ventana.show();
            QApplication::processEvents();
            lista << ms(t);
            // A list that lost or added rows ends the run with status 1 and no ratio.
            if (ventana.grilla()->Filas() != filas) {
                std::fprintf(stderr, "list shows %d rows\n", ventana.grilla()->Filas());
                return 1;
            }
        }
    }
    const double d = mediana(desnudo), l = mediana(lista);
    std::printf(
        "annex list: %d agents of box 106 (one line each), %d runs, %d rows in the bare view\n",
        filas,
        vueltas,
        vistas);
    std::printf("  bare QSqlQueryModel + QTableView        median %8.2f ms\n", d);
    std::printf(
        "  frmRet (load, count, total, scroll)     median %8.2f ms   ratio %.2f (target <= 1.5)\n",
        l,
        l / d);
    // Bare median 40 ms and list median 56 ms give 1.40, which meets the target and exits 0.
    return Meta(l / d <= 1.5);
}
