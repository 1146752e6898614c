#include "printing/LineaAnexo.h"

#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "platform/Libreria.h"
#include "platform/database.h"
#include "platform/vbformat.h"
#include "printing/Descripciones.h"

#include <QDate>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace report {

namespace {

enum class Regla {
    Valor,       // as stored, filled
    Descripcion, // PARAM description of the code, filled
    Agente,      // the agent's name, filled
    Periodo,     // yyyymm as mm/yyyy
    Derecha,     // right-justified (an amount under its mask, or a text)
};

// The column is drawn only when the field holds (or does not hold) the value.
struct Condicion
{
    const char *campo = nullptr;
    int valor = 0;
    bool igual = true;
};

struct Columna
{
    int x = 0;
    const char *campo = nullptr;
    Regla regla = Regla::Valor;
    int ancho = 0;               // 0: the field's width in the table description (10 for a date)
    const char *grupo = nullptr; // Descripcion: PARAM group
    int desde = 1;               // characters taken of the text, from 1 ...
    int largo = 0;               // ... this many (0: all)
    bool recorta = false;        // blanks removed at both ends first
    const QString *mascara = nullptr; // Derecha: the amount's mask
    Condicion solo{};
    double divisor = 0;           // the amount divided by it (bank movement)
    bool codigoDosCifras = false; // the code with "0" in front up to two characters
};

struct Diseno
{
    const char *tabla;
    const char *casilla; // nullptr: every other box
    QList<Columna> columnas;
};

// Document type: the short name in characters 32 to 40 of its description.
Columna TipoDoc(int x, const char *campo, int ancho, int largo = 15)
{
    return {.x = x,
            .campo = campo,
            .regla = Regla::Descripcion,
            .ancho = ancho,
            .grupo = "044",
            .desde = 32,
            .largo = largo};
}
Columna Valor(int x, const char *campo, int ancho = 0, bool recorta = false)
{
    return {.x = x, .campo = campo, .regla = Regla::Valor, .ancho = ancho, .recorta = recorta};
}
Columna Importe(int x, const char *campo, const QString *mascara = &vb::kMascaraDecimal)
{
    return {.x = x, .campo = campo, .regla = Regla::Derecha, .mascara = mascara};
}
Columna Periodo(int x)
{
    return {.x = x, .campo = "per_tri", .regla = Regla::Periodo};
}
// The agent's name is cut to its column, so that it never runs into the next.
Columna Agente(int x, const char *numero, int ancho)
{
    return {.x = x,
            .campo = numero,
            .regla = Regla::Agente,
            .ancho = ancho,
            .largo = ancho,
            .recorta = true};
}

const QList<Diseno> &Disenos()
{
    static const Condicion conComprobante{"tip_doc_ret", 99, false};
    static const QList<Diseno> disenos{
        {"F0762CONDOMI", nullptr, {TipoDoc(300, "tip_doc_con", 10), Valor(2600, "num_RUC")}},
        {"F0762RETCAB",
         nullptr,
         {TipoDoc(300, "tip_doc_ret", 10),
          Valor(1300, "num_doc_ret"),
          Agente(2800, "num_doc_ret", 40),
          Importe(8200, "mto_total")}},
        {"F0762DETRTA",
         "522",
         {Valor(300, "num_RUC"),
          Agente(2100, "num_RUC", 40),
          Periodo(6450),
          Importe(7400, "mto_retenido"),
          {.x = 9500,
           .campo = "mto_retenido",
           .regla = Regla::Derecha,
           .ancho = 16,
           .mascara = &vb::kMascaraDecimal,
           .divisor = 0.0008}}},
        {"F0762DETRTA",
         nullptr,
         {TipoDoc(300, "tip_doc_ret", 5),
          Valor(1300, "num_RUC"),
          Agente(2800, "num_RUC", 40),
          Periodo(6750),
          Importe(8200, "mto_retenido")}},
        {"F0762FEXT",
         nullptr,
         {{.x = 300,
           .campo = "cod_pais",
           .regla = Regla::Descripcion,
           .ancho = 40,
           .grupo = "976",
           .recorta = true},
          Importe(8000, "mto_retenido")}},
        {"F0762NORMAS",
         nullptr,
         {{.x = 300,
           .campo = "tip_nor",
           .regla = Regla::Descripcion,
           .ancho = 20,
           .grupo = "833",
           .recorta = true},
          Valor(2000, "num_nor"),
          Valor(4000, "anno_nor"),
          Valor(5300, "art_nor"),
          Importe(7000, "mto_retenido")}},
        {"F0762PAGOS",
         "100",
         {Periodo(300),
          Valor(1100, "num_for"),
          Valor(1700, "num_ord"),
          Valor(2900, "fec_pago"),
          Importe(4500, "mto_trib"),
          Importe(6000, "mto_int"),
          Importe(7500, "mto_tot_pag"),
          Importe(9000, "mto_gravado")}},
        {"F0762PAGOS",
         nullptr,
         {Periodo(300),
          Valor(1100, "num_for"),
          Valor(1700, "num_ord"),
          Valor(2900, "fec_pago"),
          Importe(4500, "mto_trib"),
          Importe(7000, "mto_int"),
          Importe(9000, "mto_tot_pag")}},
        {"F0762PAGCTA",
         nullptr,
         {Periodo(300),
          Valor(1100, "num_for"),
          Valor(1600, "num_ord"),
          Valor(2500, "fec_pago"),
          Importe(3000, "mto_sal"),
          Importe(4000, "mto_com"),
          Importe(5000, "mto_otr"),
          Importe(6000, "mto_sin_int"),
          Importe(7400, "mto_trib"),
          Importe(8400, "mto_int"),
          Importe(9600, "mto_tot_pag")}},
        {"F0762RETDET",
         nullptr,
         {TipoDoc(300, "tip_doc_ret", 10),
          Valor(1300, "num_doc_ret"),
          Agente(2600, "num_doc_ret", 22),
          Periodo(5000),
          {.x = 5900,
           .campo = "tip_cp",
           .regla = Regla::Descripcion,
           .ancho = 20,
           .grupo = "233",
           .largo = 9,
           .solo = conComprobante,
           .codigoDosCifras = true},
          {.x = 7000, .campo = "num_serie_cp", .solo = conComprobante},
          {.x = 7600, .campo = "num_cp", .solo = conComprobante},
          {.x = 8500, .campo = "fec_emision_cp", .solo = conComprobante},
          Importe(9500, "mto_imp_cp")}},
        {"F0762FIDEI",
         nullptr,
         {TipoDoc(300, "tip_doc_fiduciario", 7, 7),
          Valor(1100, "num_doc_fiduciario"),
          TipoDoc(2400, "tip_doc_fideicomitente", 7, 7),
          Valor(3300, "num_doc_fideicomitente"),
          {.x = 4700,
           .campo = "tip_patrimonio",
           .regla = Regla::Descripcion,
           .ancho = 10,
           .grupo = "678",
           .largo = 10},
          {.x = 5300,
           .campo = "des_tip_patrimonio",
           .regla = Regla::Derecha,
           .ancho = 17,
           .largo = 17,
           .solo = {"tip_patrimonio", 7}},
          {.x = 7200,
           .campo = "tip_fideicomiso",
           .regla = Regla::Descripcion,
           .ancho = 10,
           .grupo = "679",
           .largo = 10},
          {.x = 7800,
           .campo = "des_tip_fideicomiso",
           .regla = Regla::Derecha,
           .ancho = 16,
           .largo = 16,
           .solo = {"tip_fideicomiso", 7}},
          Importe(9500, "mto_saldo")}},
        {"F0772DIVIDEND",
         nullptr,
         {Valor(300, "num_RUC", 15),
          Valor(1250, "des_entpagadora", 0, true),
          Valor(5550, "fec_retenida", 0, true),
          Importe(7550, "mto_distribuido", &vb::kMascaraEntera),
          Importe(9770, "mto_retenido", &vb::kMascaraEntera)}},
    };
    return disenos;
}

const Diseno *BuscaDiseno(const QString &tabla, const QString &casilla)
{
    for (const Diseno &d : Disenos())
        if (tabla == QLatin1String(d.tabla) && (!d.casilla || casilla == QLatin1String(d.casilla)))
            return &d;
    return nullptr;
}

// The field of the table description (names compared without case).
const tablas::Campo &CampoDe(const QString &tabla, const char *nombre)
{
    const tablas::Tabla *t = tablas::BuscaTabla(tabla);
    if (const tablas::Campo *c = t ? tablas::BuscaCampo(*t, QLatin1String(nombre)) : nullptr)
        return *c;
    throw Error{ErrTypeMismatch,
                QStringLiteral("El listado de %1 no conoce el campo %2")
                    .arg(tabla, QLatin1String(nombre))};
}

int AnchoDe(const tablas::Campo &c)
{
    return c.tipo == tablas::TipoCampo::Date ? 10 : c.tamano;
}

// Appends a value the row does not hold as text, or a date, as text: a
// number as its digits, a date as dd/mm/yyyy; nothing without a value.
void AgregaTexto(QString &out, const tablas::Campo &c, const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return;
    switch (c.tipo) {
    case tablas::TipoCampo::Byte:
    case tablas::TipoCampo::Long: {
        char cifras[24];
        const auto r = std::to_chars(cifras, cifras + sizeof cifras, v.toLongLong());
        out += QLatin1StringView(cifras, r.ptr - cifras);
        return;
    }
    case tablas::TipoCampo::Date: {
        // The stored form, yyyy-mm-dd (a time part may follow), directly;
        // anything else through the shared date rules.
        if (v.typeId() == QMetaType::QString) {
            const QStringView t = *static_cast<const QString *>(v.constData());
            const auto cifras = [&t](std::initializer_list<int> lugares) {
                for (int i : lugares)
                    if (t.at(i) < u'0' || t.at(i) > u'9') // ASCII digits only
                        return false;
                return true;
            };
            if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-'
                && cifras({0, 1, 2, 3, 5, 6, 8, 9})
                && (t.size() == 10 || t.at(10) == u'T' || t.at(10) == u' ')) {
                const auto numero = [&t](qsizetype desde, qsizetype largo) {
                    int n = 0;
                    for (qsizetype i = desde; i < desde + largo; ++i)
                        n = n * 10 + (t.at(i).unicode() - u'0');
                    return n;
                };
                const QDate d(numero(0, 4), numero(5, 2), numero(8, 2));
                if (d.isValid()) {
                    out += t.sliced(8, 2);
                    out += QLatin1Char('/');
                    out += t.sliced(5, 2);
                    out += QLatin1Char('/');
                    out += t.first(4);
                    return;
                }
            }
        }
        out += vb::FormatValue(v, vb::kMascaraFecha);
        return;
    }
    case tablas::TipoCampo::Text:
        break;
    }
    out += v.toString();
}

// Sets `celda` to the text with `delante` blanks before it and `detras`
// after it (none when negative), in the memory it already has.
void Llena(QString &celda, QStringView texto, qsizetype delante, qsizetype detras)
{
    delante = qMax<qsizetype>(0, delante);
    detras = qMax<qsizetype>(0, detras);
    celda.resize(delante + texto.size() + detras);
    char16_t *p = reinterpret_cast<char16_t *>(celda.data());
    p = std::fill_n(p, delante, u' ');
    if (!texto.isEmpty())
        memcpy(p, texto.utf16(), size_t(texto.size()) * sizeof(char16_t));
    std::fill_n(p + texto.size(), detras, u' ');
}

} // namespace

QString ConsultasListado::Descripcion(const QString &grupo, const QString &codigo)
{
    auto it = m_descripciones.find(grupo);
    if (it == m_descripciones.end())
        it = m_descripciones.insert(grupo, DescripcionesParam(m_db, grupo));
    return it->value(ClaveParam(codigo));
}

QString ConsultasListado::Agente(const QString &casilla, int tipo, const QString &numero)
{
    if (!m_agentesLeidos) {
        m_agentes = AgentesDeDeclaracion(m_db);
        m_agentesLeidos = true;
    }
    // A listing asks for the agents of one box, row after row.
    if (!m_casillaAgentes || casilla != m_ultimaCasilla) {
        const auto deCasilla = m_agentes.constFind(ClaveCasilla(casilla));
        m_casillaAgentes = deCasilla == m_agentes.cend() ? &m_sinAgentes : &*deCasilla;
        m_ultimaCasilla = casilla;
    }
    EscribeClaveAgente(m_clave, tipo, numero);
    return m_casillaAgentes->value(m_clave);
}

// A column with the place of its fields in the row.
struct ColumnaResuelta
{
    const Columna *columna;
    const tablas::Campo *campo;
    int valor;       // the field's place in the row
    int tipoDoc;     // Agente: the place of tip_doc_ret
    int condicion;   // the place of the condition's field; -1 none
    int ancho;       // the width the text is filled or justified to
    QString mascara; // Derecha: the amount's mask; "" none
};

struct LineaAnexo::Columnas
{
    QList<ColumnaResuelta> lista;
};

size_t qHash(const LineaAnexo::ClaveCelda &k, size_t semilla)
{
    return qHashMulti(semilla, k.columna, k.valor);
}

LineaAnexo::LineaAnexo(const QString &tabla, const QString &casilla)
    : m_casilla(casilla)
{
    auto columnas = std::make_shared<Columnas>();
    if (const Diseno *d = BuscaDiseno(tabla, casilla)) {
        const auto lugar = [&](const char *nombre) {
            const tablas::Campo &c = CampoDe(tabla, nombre);
            int i = int(m_campos.indexOf(c.nombre));
            if (i < 0) {
                i = int(m_campos.size());
                m_campos << c.nombre;
            }
            return i;
        };
        for (const Columna &col : d->columnas) {
            const tablas::Campo &campo = CampoDe(tabla, col.campo);
            ColumnaResuelta r{&col,
                              &campo,
                              lugar(col.campo),
                              -1,
                              -1,
                              col.ancho > 0 ? col.ancho : AnchoDe(campo),
                              col.mascara ? *col.mascara : QString()};
            if (col.regla == Regla::Agente)
                r.tipoDoc = lugar("tip_doc_ret");
            if (col.solo.campo)
                r.condicion = lugar(col.solo.campo);
            columnas->lista << r;
        }
    }
    m_columnas = std::move(columnas);
}

QString LineaAnexo::MascaraImporte(const QString &campo) const
{
    for (const ColumnaResuelta &r : m_columnas->lista)
        if (!r.mascara.isEmpty() && r.columna->divisor == 0
            && r.campo->nombre.compare(campo, Qt::CaseInsensitive) == 0)
            return r.mascara;
    return {};
}

// The text of a column of one row: the value text (the row's own, or written
// out in m_valor) as the column's rule makes it, cut and trimmed, with the
// blanks that fill or justify it to the column's width.  A description is
// looked up once per column and value, and its finished, filled text kept; an
// agent's name (mostly a different one on each row) is looked up each time.
LineaAnexo::Relleno LineaAnexo::Celda(int indice,
                                      const ColumnaResuelta &r,
                                      const QVariantList &fila,
                                      ConsultasListado &consultas) const
{
    const Columna &col = *r.columna;
    QString &celda = m_celda;
    // A text is taken as the row holds it; anything else is written out.
    const QVariant &dato = fila.at(r.valor);
    const bool comoEsta = dato.typeId() == QMetaType::QString
                          && r.campo->tipo != tablas::TipoCampo::Date;
    if (!comoEsta) {
        m_valor.resize(0);
        AgregaTexto(m_valor, *r.campo, dato);
    }
    const QString &valor = comoEsta ? *static_cast<const QString *>(dato.constData()) : m_valor;

    const bool buscada = col.regla == Regla::Descripcion;
    ClaveCelda clave;
    if (buscada) {
        clave = {indice, valor};
        const auto hecha = m_celdas.constFind(clave);
        if (hecha != m_celdas.cend())
            return {*hecha};
    }

    QString buscado; // a looked-up text
    QStringView texto;
    switch (col.regla) {
    case Regla::Valor:
    case Regla::Derecha:
        texto = valor;
        break;
    case Regla::Descripcion:
        buscado
            = consultas.Descripcion(QLatin1String(col.grupo),
                                    col.codigoDosCifras
                                        ? libreria().RellenaIzquierda(valor, 2, QStringLiteral("0"))
                                        : valor);
        texto = buscado;
        break;
    case Regla::Agente:
        m_agente = consultas.Agente(m_casilla, db::intOf(fila.at(r.tipoDoc)), valor);
        texto = m_agente;
        break;
    case Regla::Periodo:
        celda.resize(0);
        if (!valor.isEmpty()) {
            celda += QStringView(valor).right(2);
            celda += QLatin1Char('/');
            celda += QStringView(valor).left(4);
        }
        return {celda};
    }
    if (col.largo > 0 || col.desde > 1)
        texto = texto.mid(col.desde - 1, col.largo > 0 ? col.largo : -1);
    if (col.recorta)
        texto = texto.trimmed();
    if (buscada) {
        // Kept filled, for the rows with the same value.
        Llena(celda, texto, 0, r.ancho - texto.size());
        return {*m_celdas.insert(clave, celda)};
    }
    if (col.regla != Regla::Derecha)
        return {texto, 0, r.ancho - texto.size()};
    if (!r.mascara.isEmpty() && !texto.isEmpty()) {
        const QString numero = texto.size() == valor.size() ? valor : texto.toString();
        if (col.divisor != 0) {
            bool esNumero = false;
            const double v = vb::ToNumber(numero, &esNumero);
            m_importe = esNumero ? vb::Format(v / col.divisor, r.mascara) : numero;
        } else {
            vb::FormatInto(numero, r.mascara, m_importe);
        }
        texto = m_importe;
    }
    // Blanks in front up to the width, at most 80 (AlineaDerecha).
    return {texto, qMin<qsizetype>(80, r.ancho - texto.size()), 0};
}

void LineaAnexo::Imprime(
    TrabajoReporte &t, int hoja, int y, const QVariantList &fila, ConsultasListado &consultas) const
{
    int indice = 0;
    for (const ColumnaResuelta &r : m_columnas->lista) {
        const Columna &col = *r.columna;
        const int esta = indice++;
        if (r.condicion >= 0) {
            bool nulo = false;
            const int v = db::intOf(fila.at(r.condicion), &nulo);
            const bool igual = !nulo && v == col.solo.valor;
            if (igual != col.solo.igual)
                continue;
        }
        const Relleno c = Celda(esta, r, fila, consultas);
        t.w.ImprimePos(col.x, y, c.texto, c.delante, c.detras, false, t.giTamanoListado, hoja);
    }
}

} // namespace report
