#include "annexes/payments/CargaPersonalizada.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/RegistroImportado.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "platform/sentencia.h"
#include "platform/vbformat.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QScopeGuard>
#include <QSqlQuery>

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

const QString kAgentes = QStringLiteral("TMP_F0762RETCAB");
const QString &kMarcas = tablas::kMarcaTemporal;

// A field of a table as the table description spells it; empty when the table
// has no such field.
QString campoDe(const tablas::Tabla &t, const QString &nombre)
{
    for (const tablas::Campo &c : t.campos)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return c.nombre;
    return QString();
}

// "[a], [b], ..." of the fields, spelled by the description; empty when one is
// missing.
QString listaCampos(const QString &tabla, const QStringList &nombres, const tablas::Tabla **salida = nullptr)
{
    const tablas::Tabla *t = tablas::BuscaTabla(tabla);
    if (!t)
        return QString();
    if (salida)
        *salida = t;
    QStringList out;
    for (const QString &n : nombres) {
        const QString c = campoDe(*t, n);
        if (c.isEmpty())
            return QString();
        out << QLatin1Char('[') + c + QLatin1Char(']');
    }
    return out.join(QStringLiteral(", "));
}

QString insercion(const QString &tabla, const QStringList &campos, const QString &modo = QStringLiteral("OR IGNORE"))
{
    const QString lista = listaCampos(tabla, campos);
    if (lista.isEmpty())
        return QString();
    QStringList marcas;
    for (int i = 0; i < campos.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT %1 INTO [%2] (%3) VALUES (%4)")
        .arg(modo, tabla, lista, marcas.join(QStringLiteral(", ")));
}

// An agent row's key: box, document type and number.
struct LlaveAgente {
    QString casilla;
    int tipo = 0;
    QString numero;
    bool operator==(const LlaveAgente &o) const
    {
        return tipo == o.tipo && casilla == o.casilla && numero.compare(o.numero, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const LlaveAgente &k, size_t semilla = 0)
{
    return qHashMulti(semilla, k.casilla, k.tipo, k.numero.toUpper());
}

struct Agente {
    QString casilla;
    int tipo = 0;
    QString numero;
    QString nombre;
    qint64 monto = 0;
};

ResultadoTransferencia falla(ResultadoTransferencia r, const QString &mensaje, const QString &archivo = QString(),
                             int linea = 0, const QString &titulo = QStringLiteral("Importar"))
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

QString textoError(const db::Error &e) { return QStringLiteral("Error Número : %1\n%2").arg(e.number).arg(e.text); }

QString textoError(const QSqlQuery &q) { return textoError(db::fromSqlError(q.lastError())); }

} // namespace

qint64 TotalesImportacion::Centimos(int k) const
{
    return suma[k].isEmpty() ? 0 : personalizado::Centimos(MontoGrabado(suma[k]));
}

void TotalesImportacion::Suma(int k, qint64 centimos) { suma[k] = TextoCentimos(Centimos(k) + centimos); }

QString MensajeFaltanArchivos() { return QStringLiteral("No se encontraron los archivos"); }
QString MensajeArchivoDanado() { return QStringLiteral("El Archivo esta dañado"); }

ResultadoTransferencia Transferencia(QSqlDatabase database, const QString &base, const ClaveImportacion &clave,
                                     const ContextoValidacion &ctx, TotalesImportacion &totales, const Avance &avance)
{
    ResultadoTransferencia r;
    const QList<ArchivoDeDatos> &archivos = Archivos();

    // 1. All eleven files are there.
    for (const ArchivoDeDatos &a : archivos)
        if (!QFileInfo(base + QStringLiteral("%1").arg(a.numero, 2, 10, QLatin1Char('0'))).isFile())
            return falla(r, MensajeFaltanArchivos(), QFileInfo(NombreArchivo(base.chopped(2), a.numero)).fileName());

    // 2. Every file is well formed before anything is loaded.
    QList<QStringList> contenido;
    for (const ArchivoDeDatos &a : archivos) {
        const QString ruta = base + QStringLiteral("%1").arg(a.numero, 2, 10, QLatin1Char('0'));
        const QString nombre = QFileInfo(ruta).fileName();
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return falla(r, MensajeArchivoDanado(), nombre, 0, QString());
        const QStringList lineas = Lineas(f.readAll());
        int linea = 0;
        if (!CuentaPye(lineas, a.separadores, &linea))
            return falla(r, MensajeArchivoDanado(), nombre, linea, QString());
        contenido << lineas;
    }

    // 3. The loading, in one transaction.  A large import keeps its pages in
    // memory until the commit instead of spilling them on the way.
    const QVariant cache = db::scalar(database, QStringLiteral("PRAGMA cache_size"));
    const auto restituye = qScopeGuard([&] {
        if (cache.isValid())
            db::run(database, QStringLiteral("PRAGMA cache_size = %1").arg(cache.toLongLong()));
    });
    db::run(database, QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
    db::Transaction transaccion(database);
    if (!transaccion.isActive())
        return falla(r, QStringLiteral("No se pudo iniciar la importación.\n") + transaccion.error().text);

    // One prepared insert per record kind, run over the engine's own interface.
    std::map<int, std::unique_ptr<db::SentenciaPreparada>> inserciones;
    QElapsedTimer reloj;
    reloj.start();
    TotalesImportacion nuevos = totales;
    for (const ArchivoDeDatos &a : archivos)
        nuevos.casilla[a.numero] = QString::fromLatin1(a.casilla);
    QList<Agente> agentes;
    QHash<LlaveAgente, int> indiceAgente;
    // Cents added per entry; a file that stored a record gets its total.
    std::array<qint64, 13> sumas{};
    std::array<bool, 13> conRegistros{};

    for (const ArchivoDeDatos &a : archivos) {
        const QStringList &lineas = contenido.at(a.numero - 1);
        const QString nombre = QFileInfo(base + QStringLiteral("%1").arg(a.numero, 2, 10, QLatin1Char('0'))).fileName();
        if (avance)
            avance(a.numero, 0, int(lineas.size()));
        if (!inserciones.count(a.clase)) {
            const QString sql = insercion(QString::fromLatin1(a.tabla), CamposDestino(a.clase));
            auto q = std::make_unique<db::SentenciaPreparada>(database, sql);
            if (sql.isEmpty() || !q->valida())
                return falla(r, QStringLiteral("No se pudo preparar la carga de ") + QString::fromLatin1(a.tabla)
                                    + (sql.isEmpty() ? QString() : QStringLiteral("\n") + textoError(q->error())),
                             nombre);
            inserciones[a.clase] = std::move(q);
        }
        db::SentenciaPreparada &q = *inserciones[a.clase];
        const QString casilla = QString::fromLatin1(a.casilla);
        for (int i = 0; i < lineas.size(); ++i) {
            // The window repaints and answers every few hundredths of a second.
            if (avance && (i & (kLineasPorVistazo - 1)) == 0 && reloj.elapsed() >= kMsEntreAvances) {
                avance(a.numero, i, int(lineas.size()));
                reloj.restart();
            }
            QStringList campos = SeparaCampos(lineas.at(i));
            if (!ValImporta(a.clase, casilla, campos, ctx)) {
                ++r.rechazadas[a.numero];
                continue;
            }
            const FilaImportada fila = ArmaFila(a, campos);
            if (!q.ejecuta(fila.valores))
                return falla(r, QStringLiteral("No se pudo cargar el registro.\n") + textoError(q.error()), nombre,
                             i + 1);
            if (q.cambios() <= 0) {
                // The same key is already in the working table.
                ++r.rechazadas[a.numero];
                continue;
            }
            ++r.filas[a.numero];
            sumas[a.numero] += fila.importe;
            conRegistros[a.numero] = true;
            if (a.numero == 1) {
                sumas[12] += fila.tributo;
                conRegistros[12] = true;
            }
            if (fila.agente) {
                const LlaveAgente llave{casilla, fila.tipoAgente, fila.numeroAgente};
                auto it = indiceAgente.constFind(llave);
                if (it == indiceAgente.cend()) {
                    indiceAgente.insert(llave, int(agentes.size()));
                    agentes.append({casilla, fila.tipoAgente, fila.numeroAgente, fila.nombreAgente, fila.importe});
                } else {
                    agentes[*it].monto += fila.importe;
                }
            }
        }
        if (avance)
            avance(a.numero, int(lineas.size()), int(lineas.size()));
    }
    inserciones.clear();

    // 4. The agent rows: a new payer gets a row, a known one a higher total.
    {
        const tablas::Tabla *t = tablas::BuscaTabla(kAgentes);
        if (!t)
            return falla(r, QStringLiteral("No se encuentra la tabla ") + kAgentes);
        const QString total = campoDe(*t, QStringLiteral("mto_total"));
        const QString donde = QStringLiteral(" WHERE [%1] = ? AND [%2] = ? AND [%3] = ?")
                                  .arg(campoDe(*t, QStringLiteral("casilla")), campoDe(*t, QStringLiteral("tip_doc_ret")),
                                       campoDe(*t, QStringLiteral("num_doc_ret")));
        const QString sqlLee = QStringLiteral("SELECT [%1] FROM [%2]").arg(total, kAgentes) + donde;
        const QString sqlSube = QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(kAgentes, total) + donde;
        const QString sqlNuevo = insercion(kAgentes,
                                           {"casilla", "tip_doc_ret", "num_doc_ret", "des_razon", "des_ape_pat",
                                            "des_ape_mat", "des_nombres", "mto_total", "ind_importa"},
                                           QString());
        QSqlQuery lee(database), sube(database), nuevo(database);
        if (!lee.prepare(sqlLee) || !sube.prepare(sqlSube) || !nuevo.prepare(sqlNuevo))
            return falla(r, QStringLiteral("No se pudo preparar la carga de los agentes.\n") + textoError(lee));
        for (const Agente &ag : std::as_const(agentes)) {
            const QVariantList k{ag.casilla, ag.tipo, ag.numero};
            for (int v = 0; v < 3; ++v)
                lee.bindValue(v, k.at(v));
            if (!lee.exec())
                return falla(r, QStringLiteral("No se pudo leer el agente ") + ag.numero + QLatin1Char('\n')
                                    + textoError(lee));
            QSqlQuery &q = lee.next() ? sube : nuevo;
            if (&q == &sube) {
                const qint64 antes
                    = Centimos(vb::Format(vb::Val(lee.value(0).toString()), QString::fromLatin1(kMascaraMonto)));
                lee.finish();
                const QVariantList v{TextoCentimos(antes + ag.monto), ag.casilla, ag.tipo, ag.numero};
                for (int i = 0; i < v.size(); ++i)
                    sube.bindValue(i, v.at(i));
            } else {
                lee.finish();
                const QVariantList v{ag.casilla, ag.tipo, ag.numero, ag.nombre, QStringLiteral(""), QStringLiteral(""),
                                     QStringLiteral(""), TextoCentimos(ag.monto), QStringLiteral("1")};
                for (int i = 0; i < v.size(); ++i)
                    nuevo.bindValue(i, v.at(i));
            }
            if (!q.exec())
                return falla(r, QStringLiteral("No se pudo grabar el agente ") + ag.numero + QLatin1Char('\n')
                                    + textoError(q));
        }
    }

    // 5. The marker of the imported return; one already there is kept.
    {
        QSqlQuery marca(database);
        const QString sql = insercion(kMarcas, {"tip_doc_d", "doc_id_d", "periodo", "formulario"});
        if (sql.isEmpty() || !marca.prepare(sql))
            return falla(r, QStringLiteral("No se pudo preparar la marca de importación.\n") + textoError(marca));
        const QVariantList v{6, clave.ruc, clave.periodo, clave.formulario};
        for (int i = 0; i < v.size(); ++i)
            marca.bindValue(i, v.at(i));
        if (!marca.exec())
            return falla(r, QStringLiteral("No se pudo grabar la marca de importación.\n") + textoError(marca));
    }

    if (!transaccion.commit())
        return falla(r, QStringLiteral("No se pudo completar la importación.\n") + transaccion.error().text);
    for (int k = 1; k <= 12; ++k)
        if (conRegistros[k])
            nuevos.Suma(k, sumas[k]);
    totales = nuevos;
    r.ok = true;
    return r;
}

} // namespace personalizado
