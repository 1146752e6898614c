/*
 * Loads the eleven files of a personalised archive into the working tables of the open return.
 * Transferencia first checks that every file exists and is well formed. Then, in one transaction
 * with an enlarged page cache, CargaRegistros inserts the rows prepared by PreparaRegistros,
 * counting refused and repeated records, summing amounts per box and collecting payers.
 * GrabaAgentes then adds or raises the agent rows, and GrabaMarca writes the import marker. The
 * caller's totals change only after the commit succeeds, and any failure comes back in a
 * ResultadoTransferencia naming the message, file and line.
 */
#include "annexes/payments/CargaPersonalizada.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/PreparaRegistros.h"
#include "annexes/payments/RegistroImportado.h"
#include "annexes/payments/RegistrosOmitidos.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "platform/sentencia.h"
#include "platform/vbformat.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <map>
#include <memory>

namespace personalizado {

namespace {

// How often the loading lets the window repaint and answer: the clock is read
// every kLineasPorVistazo lines, events are processed every kMsEntreAvances.
constexpr int kLineasPorVistazo = 64;
constexpr qint64 kMsEntreAvances = 50;
// Page cache of the connection while an import runs (KiB).
constexpr qint64 kCacheKiB = 65536;

// The agent table: CargaRegistros gathers its rows in memory and GrabaAgentes writes them once
// every file is loaded.
const QString kAgentes = QStringLiteral("TMP_F0762RETCAB");
const QString &kMarcas = tablas::kMarcaTemporal;

// A field of a table as the table description spells it; empty when the table
// has no such field.
QString campoDe(const tablas::Tabla &t, const QString &nombre)
{
    // A null result means the described table lacks the field; the name returned is the one the
    // description holds.
    const tablas::Campo *c = tablas::BuscaCampo(t, nombre);
    return c ? c->nombre : QString();
}

// "[a], [b], ..." of the fields, spelled by the description; empty when one is
// missing.
QString listaCampos(const QString &tabla,
                    const QStringList &nombres,
                    const tablas::Tabla **salida = nullptr)
{
    // An unknown table empties the list and leaves *salida untouched.
    const tablas::Tabla *t = tablas::BuscaTabla(tabla);
    if (!t)
        return QString();
    if (salida)
        *salida = t;
    QStringList out;
    for (const QString &n : nombres) {
        const QString c = campoDe(*t, n);
        // A single missing field empties the whole list, so insercion returns empty text, which
        // its callers treat as a failure to prepare.
        if (c.isEmpty())
            return QString();
        out << QLatin1Char('[') + c + QLatin1Char(']');
    }
    return out.join(QStringLiteral(", "));
}

QString insercion(const QString &tabla,
                  const QStringList &campos,
                  const QString &modo = QStringLiteral("OR IGNORE"))
{
    const QString lista = listaCampos(tabla, campos);
    if (lista.isEmpty())
        return QString();
    QStringList marcas;
    for (int i = 0; i < campos.size(); ++i)
        marcas << QStringLiteral("?");
    // Example: table "T", fields a and b and the default mode give "INSERT OR IGNORE INTO [T]
    // ([a], [b]) VALUES (?, ?)". With OR IGNORE, SQLite skips a row whose key already exists,
    // without an error. An empty mode gives a plain INSERT.
    return QStringLiteral("INSERT %1 INTO [%2] (%3) VALUES (%4)")
        .arg(modo, tabla, lista, marcas.join(QStringLiteral(", ")));
}

// An agent row's key: box, document type and number (the fields are already
// upper-cased), written into a buffer kept from record to record.
void llaveAgente(QByteArray &llave, const char *casilla, int tipo, QByteArrayView numero)
{
    // Emptying without freeing keeps the buffer's memory across records. Box "107", type 6 and
    // number "ABC" give "107|6|ABC".
    llave.resize(0);
    llave.append(casilla);
    llave.append('|');
    llave.append(QByteArray::number(tipo));
    llave.append('|');
    llave.append(numero);
}

// The values of a prepared row bound to the insert of its record kind.
void liga(db::SentenciaPreparada &q, const LoteRegistros &lote, const RegistroLote &fila)
{
    // Placeholder i takes the record's i-th value from the batch's shared value list, starting at
    // primerValor; text is bound as UTF-8.
    for (int i = 0; i < fila.cuenta; ++i) {
        const ValorLote &v = lote.valores.at(fila.primerValor + i);
        switch (v.tipo) {
        case ValorImportado::Tipo::Nulo:
            q.ligaNulo(i);
            break;
        case ValorImportado::Tipo::Numero:
            q.liga(i, v.numero);
            break;
        case ValorImportado::Tipo::Texto:
            q.ligaUtf8(i, lote.texto(v));
            break;
        }
    }
}

// One payer per box, document type and number. monto sums, in cents, the amounts of every stored
// record of that payer.
struct Agente
{
    QString casilla;
    int tipo = 0;
    QString numero;
    QString nombre;
    qint64 monto = 0;
};

ResultadoTransferencia falla(ResultadoTransferencia r,
                             const QString &mensaje,
                             const QString &archivo = QString(),
                             int linea = 0,
                             const QString &titulo = QStringLiteral("Importar"))
{
    r.ok = false;
    r.archivo = archivo;
    r.linea = linea;
    r.titulo = titulo;
    r.mensaje = mensaje;
    if (!archivo.isEmpty())
        r.mensaje += QStringLiteral("\nArchivo: %1").arg(archivo)
                     + (linea > 0 ? QStringLiteral(", línea %1").arg(linea) : QString());
    return r;
}

QString textoError(const db::Error &e)
{
    return QStringLiteral("Error Número : %1\n%2").arg(e.number).arg(e.text);
}

// The local path of file `numero` of the archive.
QString rutaArchivo(const QString &base, int numero)
{
    // base already ends in ".0", so base "C:/t/A.0" and file 3 give "C:/t/A.003".
    return base + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// A record left out, kept for the warning while it may still name it.
void anota(QList<RegistroOmitido> &primeras, const ArchivoDeDatos &a, QStringView linea)
{
    // Only the first kOmitidosPorArchivo records per file are kept for naming; the counters in the
    // result still count every one.
    if (primeras.size() < kOmitidosPorArchivo)
        primeras.append(IdentificaOmitido(a.clase, linea));
}

// What the loading of the records gathers for the steps after it.
struct Cargado
{
    // Payers in the order first met; the key index in CargaRegistros points into this list.
    QList<Agente> agentes;
    // Cents added per entry; a file that stored a record gets its total.
    std::array<qint64, 13> sumas{};
    // Entries 1 to 11 belong to files 1 to 11, and entry 12 to the tax of file 1; entry 0 is
    // unused. A flag left false keeps Transferencia from touching that total.
    std::array<bool, 13> conRegistros{};
};

// 1. All eleven files are there.
bool HayArchivos(const QString &base, ResultadoTransferencia &r)
{
    for (const ArchivoDeDatos &a : Archivos())
        if (!QFileInfo(rutaArchivo(base, a.numero)).isFile()) {
            // Stops at the first missing file. The name shown is rebuilt from base without its
            // ".0", so "C:/t/A.0" gives "A.003" for file 3.
            r = falla(r,
                      MensajeFaltanArchivos(),
                      QFileInfo(NombreArchivo(base.chopped(2), a.numero)).fileName());
            return false;
        }
    return true;
}

// 2. Every file is well formed before anything is loaded.
bool LeeArchivos(const QString &base, QList<LineasArchivo> &contenido, ResultadoTransferencia &r)
{
    for (const ArchivoDeDatos &a : Archivos()) {
        const QString ruta = rutaArchivo(base, a.numero);
        const QString nombre = QFileInfo(ruta).fileName();
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            r = falla(r, MensajeArchivoDanado(), nombre, 0, QString());
            return false;
        }
        const LineasArchivo lineas = Lineas(f.readAll());
        int linea = 0;
        // Every file is read and checked before any row is written, so a bad last file stops the
        // import with the tables untouched. contenido ends up in Archivos order, at index numero -
        // 1.
        if (!CuentaPye(lineas, a.separadores, &linea)) {
            r = falla(r, MensajeArchivoDanado(), nombre, linea, QString());
            return false;
        }
        contenido << lineas;
    }
    return true;
}

// 3. The accepted records of every file into their working tables, with the
// agents of their payers and the sums per box gathered on the way.
bool CargaRegistros(QSqlDatabase database,
                    const QString &base,
                    const QList<LineasArchivo> &contenido,
                    const ContextoValidacion &ctx,
                    const Avance &avance,
                    Cargado &cargado,
                    ResultadoTransferencia &r)
{
    // One prepared insert per record kind, run over the engine's own interface.
    std::map<int, std::unique_ptr<db::SentenciaPreparada>> inserciones;
    QElapsedTimer reloj;
    reloj.start();
    QList<Agente> &agentes = cargado.agentes;
    // Maps an agent key to its position in agentes, so a repeated payer adds to one entry instead
    // of creating another.
    QHash<QByteArray, int> indiceAgente;
    QByteArray llave;

    // The lines are split, checked and turned into rows on a second thread
    // while this one inserts the rows already prepared.
    PreparaRegistros preparacion(contenido, ctx);
    LoteRegistros lote;
    // The first batch is fetched before the file loop. Each file then takes batches while their
    // zero-based archivo equals numero - 1, and a batch of another file waits in lote for a later
    // pass.
    bool hayLote = preparacion.siguiente(lote);
    for (const ArchivoDeDatos &a : Archivos()) {
        const LineasArchivo &lineasArchivo = contenido.at(a.numero - 1);
        const int lineas = int(lineasArchivo.size());
        const QString nombre = QFileInfo(rutaArchivo(base, a.numero)).fileName();
        if (avance)
            avance(a.numero, 0, lineas);
        // One statement per record kind, prepared on first use. The seven amount-per-period files
        // share one, as do files 1 and 7.
        if (!inserciones.count(a.clase)) {
            const QString sql = insercion(QString::fromLatin1(a.tabla), CamposDestino(a.clase));
            auto q = std::make_unique<db::SentenciaPreparada>(database, sql);
            // The statement object is built even for empty SQL; the engine's error is added only
            // when there was SQL to prepare.
            if (sql.isEmpty() || !q->valida()) {
                r = falla(r,
                          QStringLiteral("No se pudo preparar la carga de ")
                              + QString::fromLatin1(a.tabla)
                              + (sql.isEmpty() ? QString()
                                               : QStringLiteral("\n") + textoError(q->error())),
                          nombre);
                return false;
            }
            inserciones[a.clase] = std::move(q);
        }
        db::SentenciaPreparada &q = *inserciones[a.clase];
        const QString casilla = QString::fromLatin1(a.casilla);
        for (; hayLote && lote.archivo == a.numero - 1; hayLote = preparacion.siguiente(lote)) {
            for (int k = 0; k < lote.registros.size(); ++k) {
                // i is the zero-based line within the file. It picks the line text of an omitted
                // record and, plus one, the line a failure reports.
                const int i = lote.primeraLinea + k;
                // The window repaints and answers every few hundredths of a second.
                if (avance && (i & (kLineasPorVistazo - 1)) == 0
                    && reloj.elapsed() >= kMsEntreAvances) {
                    avance(a.numero, i, lineas);
                    reloj.restart();
                }
                const RegistroLote &fila = lote.registros.at(k);
                if (!fila.aceptado) {
                    // Counters are indexed by file number 1 to 11, hence the 12 entries of the
                    // result's arrays.
                    ++r.rechazadas[a.numero];
                    anota(r.primerasRechazadas[a.numero], a, lineasArchivo.at(i));
                    continue;
                }
                liga(q, lote, fila);
                // A failing insert stops the whole load. The failure names the file and line i +
                // 1, and the open transaction is left uncommitted.
                if (!q.corre()) {
                    r = falla(r,
                              QStringLiteral("No se pudo cargar el registro.\n")
                                  + textoError(q.error()),
                              nombre,
                              i + 1);
                    return false;
                }
                // With OR IGNORE, a duplicate key makes the run succeed with no change, so zero
                // changed rows is how a repeat is told apart.
                if (q.cambios() <= 0) {
                    // The same key is already in the working table.
                    ++r.repetidas[a.numero];
                    anota(r.primerasRepetidas[a.numero], a, lineasArchivo.at(i));
                    continue;
                }
                // Only stored rows reach the sums, so refused and repeated records add nothing to
                // any total.
                ++r.filas[a.numero];
                cargado.sumas[a.numero] += fila.importe;
                cargado.conRegistros[a.numero] = true;
                // File 1 also feeds entry 12, the running total of its tax paid.
                if (a.numero == 1) {
                    cargado.sumas[12] += fila.tributo;
                    cargado.conRegistros[12] = true;
                }
                if (fila.agente) {
                    // The key includes the box, so one payer met in two boxes gets two agent rows.
                    llaveAgente(llave, a.casilla, fila.tipoAgente, lote.texto(fila.numeroAgente));
                    auto it = indiceAgente.constFind(llave);
                    if (it == indiceAgente.cend()) {
                        // The current size is the index the appended agent will take.
                        indiceAgente.insert(llave, int(agentes.size()));
                        agentes.append({casilla,
                                        fila.tipoAgente,
                                        QString::fromUtf8(lote.texto(fila.numeroAgente)),
                                        QString::fromUtf8(lote.texto(fila.nombreAgente)),
                                        fila.importe});
                    } else {
                        agentes[*it].monto += fila.importe;
                    }
                }
            }
        }
        // A final report with the full line count closes the file, even when no batch belonged to
        // it.
        if (avance)
            avance(a.numero, lineas, lineas);
    }
    return true;
}

// 4. The agent rows: a new payer gets a row, a known one a higher total.
bool GrabaAgentes(QSqlDatabase database, const QList<Agente> &agentes, ResultadoTransferencia &r)
{
    const tablas::Tabla *t = tablas::BuscaTabla(kAgentes);
    if (!t) {
        r = falla(r, QStringLiteral("No se encuentra la tabla ") + kAgentes);
        return false;
    }
    const QString total = campoDe(*t, QStringLiteral("mto_total"));
    // The three key fields pick a payer's existing row. The read binds them at 0 to 2 and the
    // update, after the total, at 1 to 3.
    const QString donde = QStringLiteral(" WHERE [%1] = ? AND [%2] = ? AND [%3] = ?")
                              .arg(campoDe(*t, QStringLiteral("casilla")),
                                   campoDe(*t, QStringLiteral("tip_doc_ret")),
                                   campoDe(*t, QStringLiteral("num_doc_ret")));
    db::SentenciaPreparada lee(database,
                               QStringLiteral("SELECT [%1] FROM [%2]").arg(total, kAgentes) + donde);
    db::SentenciaPreparada sube(database,
                                QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(kAgentes, total)
                                    + donde);
    // clang-format off
    const QString sqlNuevo = insercion(kAgentes,
                                       {"casilla", "tip_doc_ret", "num_doc_ret", "des_razon", "des_ape_pat",
                                        "des_ape_mat", "des_nombres", "mto_total", "ind_importa"},
                                       QString());
    // clang-format on
    db::SentenciaPreparada nuevo(database, sqlNuevo);
    // If any statement failed to prepare, or the insert text is empty, nothing about agents is
    // written; the error shown is that statement's.
    for (const db::SentenciaPreparada *q : {&lee, &sube, &nuevo})
        if (sqlNuevo.isEmpty() || !q->valida()) {
            r = falla(r,
                      QStringLiteral("No se pudo preparar la carga de los agentes.\n")
                          + textoError(q->error()));
            return false;
        }
    // Each payer is looked up first. An existing row has its stored total raised by the new cents;
    // otherwise a row is inserted.
    for (const Agente &ag : agentes) {
        lee.liga(0, ag.casilla);
        lee.liga(1, ag.tipo);
        lee.liga(2, ag.numero);
        if (!lee.corre()) {
            r = falla(r,
                      QStringLiteral("No se pudo leer el agente ") + ag.numero + QLatin1Char('\n')
                          + textoError(lee.error()));
            return false;
        }
        db::SentenciaPreparada *q = &nuevo;
        if (lee.hayFila()) {
            // The stored total is text. It is read as a number, formatted with the plain decimal
            // mask and turned into cents, and then the new cents are added and written back as
            // text.
            const qint64 antes = Centimos(
                vb::Format(vb::Val(lee.texto(0)), vb::kMascaraDecimalPlana));
            lee.reinicia();
            q = &sube;
            sube.liga(0, TextoCentimos(antes + ag.monto));
            sube.liga(1, ag.casilla);
            sube.liga(2, ag.tipo);
            sube.liga(3, ag.numero);
        } else {
            nuevo.liga(0, ag.casilla);
            nuevo.liga(1, ag.tipo);
            nuevo.liga(2, ag.numero);
            nuevo.liga(3, ag.nombre);
            // The name goes whole into des_razon, the three name parts stay empty and ind_importa
            // gets "1".
            for (int i = 4; i < 7; ++i)
                nuevo.liga(i, QStringView(u""));
            nuevo.liga(7, TextoCentimos(ag.monto));
            nuevo.liga(8, QStringView(u"1"));
        }
        // This insert has no OR IGNORE, so a conflicting key fails here instead of being skipped.
        if (!q->corre()) {
            r = falla(r,
                      QStringLiteral("No se pudo grabar el agente ") + ag.numero + QLatin1Char('\n')
                          + textoError(q->error()));
            return false;
        }
    }
    return true;
}

// 5. The marker of the imported return; one already there is kept.
bool GrabaMarca(QSqlDatabase database, const ClaveImportacion &clave, ResultadoTransferencia &r)
{
    // With the default OR IGNORE, a marker the return already has makes the insert change nothing
    // and still succeed.
    db::SentenciaPreparada marca(database,
                                 insercion(kMarcas,
                                           {"tip_doc_d", "doc_id_d", "periodo", "formulario"}));
    if (!marca.valida()) {
        r = falla(r,
                  QStringLiteral("No se pudo preparar la marca de importación.\n")
                      + textoError(marca.error()));
        return false;
    }
    marca.liga(0, 6);
    marca.liga(1, clave.ruc);
    marca.liga(2, clave.periodo);
    marca.liga(3, clave.formulario);
    if (!marca.corre()) {
        r = falla(r,
                  QStringLiteral("No se pudo grabar la marca de importación.\n")
                      + textoError(marca.error()));
        return false;
    }
    return true;
}

} // namespace

qint64 TotalesImportacion::Centimos(int k) const
{
    // An empty total counts as zero cents; any other text is read back through MontoGrabado.
    return suma[k].isEmpty() ? 0 : personalizado::Centimos(MontoGrabado(suma[k]));
}

void TotalesImportacion::Suma(int k, qint64 centimos)
{
    // Reads the current cents, adds and stores the sum again as text. For example, an empty total
    // plus 1250 becomes the text of 1250 cents.
    suma[k] = TextoCentimos(Centimos(k) + centimos);
}

QString MensajeFaltanArchivos()
{
    return QStringLiteral("No se encontraron los archivos");
}
QString MensajeArchivoDanado()
{
    return QStringLiteral("El Archivo esta dañado");
}

ResultadoTransferencia Transferencia(QSqlDatabase database,
                                     const QString &base,
                                     const ClaveImportacion &clave,
                                     const ContextoValidacion &ctx,
                                     TotalesImportacion &totales,
                                     const Avance &avance)
{
    // r starts with ok false and every counter at zero; each step fills it on failure.
    ResultadoTransferencia r;
    QList<LineasArchivo> contenido;
    if (!HayArchivos(base, r) || !LeeArchivos(base, contenido, r))
        return r;

    // The loading, in one transaction.  A large import keeps its pages in
    // memory until the commit instead of spilling them on the way.
    const QVariant cache = db::scalar(database, QStringLiteral("PRAGMA cache_size"));
    const auto restituye = qScopeGuard([&] {
        if (cache.isValid())
            db::run(database, QStringLiteral("PRAGMA cache_size = %1").arg(cache.toLongLong()));
    });
    // In SQLite a negative cache_size is a size in KiB, so this asks for 65536 KiB.
    db::run(database, QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
    // Each early return below leaves the transaction without a commit.
    db::Transaction transaccion(database);
    if (!transaccion.isActive())
        return falla(r,
                     QStringLiteral("No se pudo iniciar la importación.\n")
                         + transaccion.error().text);
    Cargado cargado;
    if (!CargaRegistros(database, base, contenido, ctx, avance, cargado, r)
        || !GrabaAgentes(database, cargado.agentes, r) || !GrabaMarca(database, clave, r))
        return r;
    if (!transaccion.commit())
        return falla(r,
                     QStringLiteral("No se pudo completar la importación.\n")
                         + transaccion.error().text);

    // Totals are changed on a copy and assigned only after the commit, so a failed import leaves
    // the caller's totals as they were.
    TotalesImportacion nuevos = totales;
    for (const ArchivoDeDatos &a : Archivos())
        nuevos.casilla[a.numero] = QString::fromLatin1(a.casilla);
    // Only totals of files that stored at least one row change; the others keep their current
    // text, empty included.
    for (int k = 1; k <= 12; ++k)
        if (cargado.conRegistros[k])
            nuevos.Suma(k, cargado.sumas[k]);
    totales = nuevos;
    r.ok = true;
    return r;
}

} // namespace personalizado
