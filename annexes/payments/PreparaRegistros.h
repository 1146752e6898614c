#pragma once
// The records of the eleven files split, checked and turned into the rows
// their working tables store, on a thread of their own, while the caller
// inserts the rows already prepared.  Rows come in batches, in file and line
// order; the texts of a batch are UTF-8 in one buffer, ready to be bound in
// place.

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/RegistroImportado.h"
#include "annexes/payments/ValidaImportacion.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace personalizado {

// A value of a prepared row: NULL, a number, or a text of the batch's buffer.
struct ValorLote
{
    ValorImportado::Tipo tipo = ValorImportado::Tipo::Nulo;
    qint64 numero = 0;
    qsizetype inicio = 0;
    qsizetype largo = 0;
};

// A record as prepared: refused by the checks, or a row to insert.
struct RegistroLote
{
    bool aceptado = false;
    qint64 importe = 0; // as FilaImportada
    qint64 tributo = 0;
    bool agente = false;
    int tipoAgente = 0;
    ValorLote numeroAgente; // texts of the batch's buffer
    ValorLote nombreAgente;
    qsizetype primerValor = 0; // its values: valores[primerValor, + cuenta)
    int cuenta = 0;
};

struct LoteRegistros
{
    int archivo = 0;      // index in Archivos()
    int primeraLinea = 0; // line (from 0) of registros[0] in its file
    QList<RegistroLote> registros;
    QList<ValorLote> valores;
    QByteArray textos;

    QByteArrayView texto(const ValorLote &v) const
    {
        return QByteArrayView(textos.constData() + v.inicio, v.largo);
    }
    // Empty, keeping its memory.
    void vacia();
};

class PreparaRegistros
{
public:
    // Starts preparing the files' lines (index numero - 1 of Archivos()).
    // The lines and the context must outlive the object.
    PreparaRegistros(const QList<LineasArchivo> &contenido, const ContextoValidacion &ctx);
    // Stops the preparation where it stands.
    ~PreparaRegistros();
    PreparaRegistros(const PreparaRegistros &) = delete;
    PreparaRegistros &operator=(const PreparaRegistros &) = delete;

    // The next batch in place of `lote` (whose memory is used again); false
    // after the last one.
    bool siguiente(LoteRegistros &lote);

    static constexpr int kRegistrosPorLote = 1024;
    static constexpr size_t kLotesEnEspera = 8;

private:
    void prepara();
    bool entrega(LoteRegistros &lote);

    const QList<LineasArchivo> &m_contenido;
    const ContextoValidacion &m_ctx;
    std::mutex m_mutex;
    std::condition_variable m_cambio;
    std::deque<LoteRegistros> m_listos;
    std::deque<LoteRegistros> m_libres;
    bool m_terminado = false;
    std::atomic<bool> m_alto{false};
    std::thread m_hilo;
};

} // namespace personalizado
