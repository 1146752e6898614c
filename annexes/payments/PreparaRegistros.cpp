/*
 * Parses the imported files on a worker thread, started by the constructor, and hands records to
 * the caller in batches through a bounded queue. prepara fills batches and passes them to entrega,
 * which blocks while kLotesEnEspera batches are waiting. siguiente returns the caller's used batch
 * to m_libres for reuse and waits for the next ready one. One mutex and one condition variable
 * guard m_listos, m_libres, m_alto and m_terminado; the destructor sets m_alto and joins the
 * thread.
 */
#include "annexes/payments/PreparaRegistros.h"

#include "platform/sentencia.h"

namespace personalizado {

namespace {

ValorLote agregaTexto(LoteRegistros &lote, const QString &texto)
{
    ValorLote v;
    v.tipo = ValorImportado::Tipo::Texto;
    // Text is kept in the batch's shared UTF-8 buffer, and the value records only an offset and a
    // byte length: after 10 bytes, "Lima" gives inicio 10 and largo 4.
    v.inicio = lote.textos.size();
    db::agregaUtf8(lote.textos, texto);
    v.largo = lote.textos.size() - v.inicio;
    return v;
}

} // namespace

void LoteRegistros::vacia()
{
    registros.resize(0);
    valores.resize(0);
    textos.resize(0);
}

PreparaRegistros::PreparaRegistros(const QList<LineasArchivo> &contenido,
                                   const ContextoValidacion &ctx)
    : m_contenido(contenido)
    , m_ctx(ctx)
    , m_hilo([this] { prepara(); })
{}

PreparaRegistros::~PreparaRegistros()
{
    {
        std::lock_guard<std::mutex> cierre(m_mutex);
        // The flag is set under the lock, so a worker waiting in entrega wakes, returns false, and
        // lets the join finish.
        m_alto = true;
    }
    m_cambio.notify_all();
    m_hilo.join();
}

bool PreparaRegistros::siguiente(LoteRegistros &lote)
{
    std::unique_lock<std::mutex> cierre(m_mutex);
    // A batch that has ever held memory is emptied and queued for the worker to refill. The
    // caller's first, still empty batch is not queued.
    if (lote.textos.capacity() > 0 || lote.registros.capacity() > 0) {
        lote.vacia();
        m_libres.push_back(std::move(lote));
        lote = LoteRegistros();
    }
    m_cambio.notify_all();
    // Returns false only when the worker has finished and every ready batch has been taken.
    m_cambio.wait(cierre, [this] { return !m_listos.empty() || m_terminado; });
    if (m_listos.empty())
        return false;
    lote = std::move(m_listos.front());
    m_listos.pop_front();
    m_cambio.notify_all();
    return true;
}

// Hands a full batch over and takes an empty one; false when the reader
// stopped.
bool PreparaRegistros::entrega(LoteRegistros &lote)
{
    std::unique_lock<std::mutex> cierre(m_mutex);
    // The worker waits while kLotesEnEspera batches are pending, unless a stop was requested.
    m_cambio.wait(cierre, [this] { return m_listos.size() < kLotesEnEspera || m_alto; });
    if (m_alto)
        return false;
    m_listos.push_back(std::move(lote));
    lote = LoteRegistros();
    // The worker reuses a returned batch when one exists; otherwise it starts a new one.
    if (!m_libres.empty()) {
        lote = std::move(m_libres.front());
        m_libres.pop_front();
    }
    cierre.unlock();
    m_cambio.notify_all();
    return true;
}

void PreparaRegistros::prepara()
{
    QStringList campos;
    FilaImportada fila;
    LoteRegistros lote;
    const QList<ArchivoDeDatos> &archivos = Archivos();
    for (const ArchivoDeDatos &a : archivos) {
        // Archive numbers are 1-based indexes into m_contenido.
        const LineasArchivo &lineas = m_contenido.at(a.numero - 1);
        const QString casilla = QString::fromLatin1(a.casilla);
        lote.archivo = a.numero - 1;
        lote.primeraLinea = 0;
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            // A full batch goes out before the next line is added. The new batch records its file
            // and first line index, so record k maps to line primeraLinea + k.
            if (lote.registros.size() == kRegistrosPorLote) {
                if (!entrega(lote))
                    return;
                lote.archivo = a.numero - 1;
                lote.primeraLinea = int(i);
            }
            RegistroLote r;
            SeparaCampos(lineas.at(i), campos);
            // A rejected line still adds a record with aceptado false, so records stay aligned
            // with lines.
            if (ValImporta(a.clase, casilla, campos, m_ctx)) {
                ArmaFila(a, campos, fila);
                r.aceptado = true;
                r.importe = fila.importe;
                r.tributo = fila.tributo;
                r.agente = fila.agente;
                r.tipoAgente = fila.tipoAgente;
                if (fila.agente) {
                    r.numeroAgente = agregaTexto(lote, fila.numeroAgente);
                    r.nombreAgente = agregaTexto(lote, fila.nombreAgente);
                }
                r.primerValor = lote.valores.size();
                r.cuenta = int(fila.valores.size());
                for (const ValorImportado &v : std::as_const(fila.valores)) {
                    ValorLote valor;
                    if (v.tipo == ValorImportado::Tipo::Texto)
                        valor = agregaTexto(lote, v.texto);
                    valor.tipo = v.tipo;
                    valor.numero = v.numero;
                    lote.valores.append(valor);
                }
            }
            lote.registros.append(r);
        }
        // Each file's last records go out as their own batch, so no batch mixes files.
        if (!lote.registros.isEmpty() && !entrega(lote))
            return;
    }
    std::lock_guard<std::mutex> cierre(m_mutex);
    // Set only after the last batch is queued; a stop inside entrega returns earlier.
    m_terminado = true;
    m_cambio.notify_all();
}

} // namespace personalizado
