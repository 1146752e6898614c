// Saving and reopening a return whose working tables hold 20,000 rows in all,
// on the declaration form, beside a plain prepared insert of the same rows
// into the same stored tables in one transaction, in the same run.  Target:
// the save and the reopening each at most 2 times the plain insert (medians).
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/Grabacion.h"
#include "declaration/forms/Frm0782.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The stored rows the save writes, read once from the working tables.
struct Tabla
{
    // Name of the stored table that the save writes; InsercionSimple puts it into its INSERT.
    QString nombre;
    // Column count of the stored table, read from the database record; each row built for it is
    // padded to fit this count.
    int columnas = 0;
    QList<QVariantList> filas;
};

// Builds one row per working row: the four leading values, then the first g.campos() working
// values, nulls up to one short of the column count, and a closing "000000". For example, with 10
// columns and 3 fields: 4 + 3 = 7 values, padded to 9, plus the closing value makes 10.
QList<Tabla> FilasAlmacenadas()
{
    QList<Tabla> out;
    for (const GrupoAnexo &g : GruposAnexos()) {
        Tabla t;
        t.nombre = g.almacenada;
        t.columnas = gdbDatos.record(g.almacenada).count();
        QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT * FROM ") + g.temporal);
        while (q.next()) {
            // The 6 and the three globals are the same keys that BorraAlmacenadas matches in its
            // WHERE clause, so those deletes remove exactly these rows.
            QVariantList fila{6, gsRuc, gsPeriodo, gsFormulario};
            for (int k = 0; k < g.campos(); ++k)
                fila << q.value(k);
            while (fila.size() < t.columnas - 1)
                fila << QVariant();
            fila << QStringLiteral("000000");
            t.filas << fila;
        }
        out << t;
    }
    return out;
}

// Clears the current return's stored rows table by table in one transaction; the first failed
// delete returns false before the commit.
bool BorraAlmacenadas()
{
    db::Transaction tx(gdbDatos);
    for (const GrupoAnexo &g : GruposAnexos())
        if (!db::run(
                gdbDatos,
                QStringLiteral("DELETE FROM ") + g.almacenada
                    + QStringLiteral(
                        " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"),
                {gsRuc, gsPeriodo, gsFormulario}))
            return false;
    return tx.commit();
}

// The floor: one prepared statement per table, every row bound and run, one
// transaction.
double InsercionSimple(const QList<Tabla> &tablas, bool *ok)
{
    // The time covers opening the transaction, preparing each statement and the commit, not only
    // the row executions.
    QElapsedTimer t;
    t.start();
    db::Transaction tx(gdbDatos);
    for (const Tabla &tabla : tablas) {
        QStringList marcas;
        // One placeholder per stored column; values are bound by position, so the row's order must
        // match the table's column order.
        for (int i = 0; i < tabla.columnas; ++i)
            marcas << QStringLiteral("?");
        QSqlQuery q(gdbDatos);
        q.prepare(QStringLiteral("INSERT INTO ") + tabla.nombre + QStringLiteral(" VALUES (")
                  + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QVariantList &fila : tabla.filas) {
            for (int i = 0; i < fila.size(); ++i)
                q.bindValue(i, fila.at(i));
            // ok is only ever cleared here and at the commit, never set, so the caller's value
            // passes through on success.
            if (!q.exec())
                *ok = false;
        }
    }
    if (!tx.commit())
        *ok = false;
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    // Runs headless unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The round count comes from the first argument and is at least 1; a non-number gives 0, which
    // becomes 1.
    const int vueltas = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    TestEnvironment env;
    if (!env.ok() || !env.connect() || !env.install()) {
        std::fprintf(stderr, "environment: %s\n", qPrintable(env.error()));
        return 1;
    }
    gsRuc = vuk::sampleTaxpayers().first().ruc;
    gsPeriodo = QStringLiteral("2005");
    giSemana = 0;

    // 20,000 working rows: the fifty co-owners the save allows, the rest
    // spread over the other thirteen tables.
    const int total = 20000;
    const int condominos = kMaximoCondominos;
    const int otras = GruposAnexos().size() - 1;
    int puestas = 0;
    {
        db::Transaction tx(gdbDatos);
        int i = 0;
        for (const GrupoAnexo &g : GruposAnexos()) {
            // i advances only for non-co-owner tables. For example, with 50 co-owners and 13
            // others: 19,950 / 13 = 1,534 remainder 8, so the first eight get 1,535 and the rest
            // get 1,534.
            int n = g.temporal == QLatin1String("TMP_F0762CONDOMI")
                        ? condominos
                        : (total - condominos) / otras
                              + (i++ < (total - condominos) % otras ? 1 : 0);
            QString error;
            if (!anexos::LlenaTemporal(gdbDatos, g.temporal, n, 0, true, &error)) {
                std::fprintf(stderr, "fixture: %s\n", qPrintable(error));
                return 1;
            }
            // The count of rows actually requested, shown in the summary line.
            puestas += n;
        }
        tx.commit();
    }

    // The return saved once, with the identification answered, so that the
    // form opens it as an existing return.
    DeclaracionAGrabar d;
    d.formapago = QStringLiteral("E");
    d.importe = QStringLiteral("1,500");
    d.fechaProceso = QStringLiteral("14/12/2026");
    // clang-format off
    d.casillas = {{100, QStringLiteral("12,000")}, {107, QStringLiteral("30,000")}, {180, QStringLiteral("1,500")},
                  {552, QStringLiteral("1")},      {554, QStringLiteral("0")},      {871, QStringLiteral("0")},
                  {5, QStringLiteral("0")},        {559, QStringLiteral("1")},      {598, QStringLiteral("1,500")},
                  {599, QStringLiteral("E")},      {28, QStringLiteral("4567890")}};
    // clang-format on
    if (!GrabaDeclaracion(d, [] { return true; }).grabado) {
        std::fprintf(stderr, "first save failed\n");
        return 1;
    }
    // A snapshot taken once after the first save; every round's plain insert restores exactly
    // these rows.
    const QList<Tabla> filas = FilasAlmacenadas();

    giOpcion = 2;
    gbRegistraOrden = false;
    auto forma = std::make_unique<Frm0782>();
    forma->Form_Load();

    QList<double> simple, grabar, reabrir, reabrirConVentana;
    for (int v = 0; v < vueltas; ++v) {
        // Each round deletes the stored rows, restores them with the plain insert, then lets
        // Grabar save over them, so both runs start from the same data.
        bool ok = BorraAlmacenadas();
        simple << InsercionSimple(filas, &ok);

        QElapsedTimer t;
        t.start();
        forma->Cmdgeneral_Click(1); // Grabar
        grabar << ms(t);
        // Compares against the snapshot's table at index 8, so it relies on the order that
        // GruposAnexos returns.
        ok = ok
             && db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM F0762PAGOS")).toInt()
                    == filas.at(8).filas.size();
        ok = ok && env.messages.last().text.contains(QStringLiteral("grabada"));

        // Opening: a new form loads the return (as the lists open it).
        forma.reset();
        t.start();
        auto nueva = std::make_unique<Frm0782>();
        // Construction is timed apart: reabrir holds Form_Load alone, and reabrirConVentana holds
        // both.
        const double construida = ms(t);
        QElapsedTimer c;
        c.start();
        nueva->Form_Load();
        reabrir << ms(c);
        reabrirConVentana << construida + ms(c);
        ok = ok && !nueva->AperturaFallida()
             && db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM TMP_F0762RETDET")).toInt()
                    == filas.at(10).filas.size();
        // The reopened form is the one whose Grabar runs in the next round.
        forma = std::move(nueva);
        if (!ok) {
            std::fprintf(stderr, "run %d failed\n", v + 1);
            return 1;
        }
    }

    // Medians of each series, so one slow round does not move the result.
    const double s = mediana(simple), g = mediana(grabar), r = mediana(reabrir),
                 rv = mediana(reabrirConVentana);
    std::printf("save and reopen: %d working rows in 14 tables, %d runs\n", puestas, vueltas);
    std::printf("  plain prepared insert, one transaction   median %8.2f ms\n", s);
    std::printf(
        "  save (Grabar, whole return)              median %8.2f ms   ratio %.2f (target <= 2)\n",
        g,
        g / s);
    std::printf(
        "  reopen (Form_Load of a saved return)     median %8.2f ms   ratio %.2f (target <= 2)\n",
        r,
        r / s);
    std::printf("  reopen with building the window          median %8.2f ms   ratio %.2f\n",
                rv,
                rv / s);
    // The target is judged on save and reopen only; the window-building ratio is printed but not
    // checked.
    return Meta(g / s <= 2 && r / s <= 2);
}
