#include "printing/ListadosAnexos.h"

#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "platform/vbformat.h"
#include "printing/CasillasImpresas.h"
#include "printing/LineaAnexo.h"
#include "printing/SumaListado.h"

namespace report {

namespace {

// Column headings of a listing page, by box (by table for a whole-table
// listing); every heading at y 2600, bold, size 8.
struct Titulo
{
    int x;
    const char *texto;
};
struct TitulosDe
{
    const char *clave; // a box, or the table of a whole-table listing
    QList<Titulo> titulos;
};

const QList<TitulosDe> &Titulos()
{
    static const char *normas
        = "Tipo           Número              Año       Artículo                    Monto ";
    static const QList<TitulosDe> t{
        {"100",
         {{300, "Período"},
          {1100, "Form."},
          {1700, "Nro Ord Ope"},
          {2900, "Fecha de pago"},
          {5000, "Pag.sin Int."},
          {6600, "Intereses"},
          {8000, "Pago Total"},
          {9400, "Ing. Grav. Decl."}}},
        {"529",
         {{300, "Período"},
          {1100, "Form."},
          {1700, "N.Ord.Ope."},
          {3000, "Fec.Pago"},
          {4400, "Pago Sin Interés"},
          {7800, "Interés"},
          {9600, "Pago Total"}}},
        {"127",
         {{300, "Período"},
          {1100, "Form."},
          {1700, "N. Ord."},
          {2700, "Fec.Pago"},
          {4000, "Saldo"},
          {5000, "Comp"},
          {5700, "Otr.Créd."},
          {6700, "P.Sin Int"},
          {8400, "Total"},
          {9500, "Int."},
          {10400, "Pag.Tot."}}},
        {"107",
         {{300, "Tipo   "},
          {1300, "Num. Docum."},
          {2600, "Apelli.,Nom./Raz. Soc."},
          {5000, "Período"},
          {5900, "Tipo"},
          {7000, "Serie"},
          {7700, "Número"},
          {8700, "Fecha"},
          {9700, "Ing. Atribuido"}}},
        // The withholding listings: one line, TituloRetenciones().
        {"106", {{300, nullptr}}},
        {"108", {{300, nullptr}}},
        {"111", {{300, nullptr}}},
        {"129", {{300, nullptr}}},
        {"130", {{300, nullptr}}},
        {"131", {{300, nullptr}}},
        {"522",
         {{300,
           "Número de RUC    Razón Social                              Período   Monto Retenido"
           " Movimiento Bancario"}}},
        {"117",
         {{300,
           "Tipo      Num. Docum.   Apellidos,Nombres/Razón Social                      Monto "
           "Invertido"}}},
        {"124", {{300, normas}}},
        {"132", {{300, normas}}},
        {"539", {{300, normas}}},
        {"122",
         {{300,
           "País                                                                         Monto del "
           "Impuesto"}}},
        {"F0762CONDOMI", {{300, "Tipo Documento       Número de Documento"}}},
        {"F0762FIDEI",
         {{300,
           "Fiduciario            Fideicomitente      Tipo de Patrimonio      Tipo de Fideicomiso"
           "  Saldo 31/12/2005"}}},
    };
    return t;
}

// The one heading line of the withholding listings, by box.
QString TituloRetenciones(const QString &casilla)
{
    const QString base = QStringLiteral(
        "Tipo      Num. Docum.   Apellidos,Nombres/Razón Social       Período      ");
    if (casilla == QLatin1String("106") || casilla == QLatin1String("108"))
        return base + QStringLiteral("Ingreso atribuido");
    if (casilla == QLatin1String("111"))
        return base + QStringLiteral("Remuner.  mensual");
    return base + QStringLiteral("   Monto Retenido");
}

// The table a listing reads (the history table of a sent return) and the
// condition of the return's rows, every value bound.
struct Seleccion
{
    QString tabla;
    QString donde;
    QVariantList valores;
};

Seleccion SeleccionDe(const QString &almacenada, const QString &casilla)
{
    const tablas::Tabla *t = tablas::BuscaTabla(almacenada);
    const tablas::GrupoAnexo *g = tablas::BuscaGrupo(almacenada);
    if (!t || !g)
        throw Error{ErrTypeMismatch, QStringLiteral("No hay listado de la tabla ") + almacenada};
    Seleccion s;
    s.tabla = gbEnviadas ? g->historica : t->nombre;
    s.donde = QStringLiteral(
        " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    s.valores = {gsRuc, gsPeriodo, gsFormulario};
    if (gbEnviadas) {
        s.donde += QStringLiteral(" AND ") + tablas::kCampoCorrel + QStringLiteral(" = ?");
        s.valores << gsCorrel;
    }
    if (!casilla.trimmed().isEmpty()) {
        s.donde += QStringLiteral(" AND casilla = ?");
        s.valores << casilla;
    }
    return s;
}

void Falla(const db::Error &e)
{
    if (e.isError())
        throw e;
}

// The listing being written: its page, position and row count.
class Listado
{
public:
    Listado(TrabajoReporte &t, const FilaReporte &f, int derecha, int tamanoTitulo)
        : t(t)
        , f(f)
        , derecha(derecha)
        , tamanoTitulo(tamanoTitulo)
    {}

    void Cuadro(int x1, int y1, int x2, int y2) { t.w.ImprimeCuadro(x1, y1, x2, y2, hoja); }
    void Texto(int x, int y, const QString &texto, bool negrita, int tamano)
    {
        t.w.ImprimePos(x, y, texto, negrita, tamano, hoja);
    }
    void Titulo(int x) { Texto(x, 2260, f.titulo, true, tamanoTitulo); }
    // The count line at y: its box and "Cantidad total de registros  : n".
    void LineaCantidad(int y)
    {
        Cuadro(290, y, derecha, y + 270);
        Texto(300,
              y,
              QStringLiteral("Cantidad total de registros  : ") + QString::number(n),
              false,
              t.giTamanoListado);
    }

    TrabajoReporte &t;
    const FilaReporte &f;
    const int derecha;
    const int tamanoTitulo;
    int hoja = 0;
    int y = 0;
    qint64 n = 0;
    QList<SumaListado> totales; // the total's amounts as the rows print them, in its order
};

void TitulosAnexo(Listado &l)
{
    const QString casilla = l.f.casilla.trimmed();
    const QString clave = casilla.isEmpty() ? l.f.tabla : casilla;
    for (const TitulosDe &d : Titulos()) {
        if (clave != QLatin1String(d.clave))
            continue;
        for (const Titulo &ti : d.titulos)
            l.Texto(ti.x,
                    2600,
                    ti.texto ? QString::fromUtf8(ti.texto) : TituloRetenciones(casilla),
                    true,
                    8);
        return;
    }
}

void TitulosDividendos(Listado &l, int y)
{
    if (l.f.tabla != QLatin1String("F0772DIVIDEND"))
        return;
    const int tam = l.t.giTamanoListado;
    l.Texto(300, y, QStringLiteral("R.U.C."), true, tam);
    l.Texto(1250, y, QStringLiteral("Razón Social"), true, tam);
    l.Texto(5550, y, QStringLiteral("Fecha de Pago Dividendo"), true, tam);
    l.Texto(7550, y, QStringLiteral("Dividendo Percibido"), true, tam);
    l.Texto(9800, y, QStringLiteral("Retención"), true, tam);
}

// Runs the selection of the listing and hands each row, its values in the
// order of the line's fields, to `fila`; the amounts of the listing's total
// are added up on the way, each as its row prints it (SumaListado).
template<typename PorFila>
void RecorreFilas(Listado &l, const LineaAnexo &linea, PorFila fila)
{
    if (linea.campos().isEmpty())
        return;
    const Seleccion s = SeleccionDe(l.f.tabla, l.f.casilla);
    const tablas::Tabla *t = tablas::BuscaTabla(l.f.tabla);
    QStringList columnas = linea.campos();
    QList<qsizetype> lugares; // each amount's place in the row
    for (const TotalListado::Importe &importe : l.f.total.importes) {
        const tablas::Campo *c = t ? tablas::BuscaCampo(*t, importe.campo) : nullptr;
        if (!c)
            throw Error{ErrTypeMismatch,
                        QStringLiteral("El listado de %1 no conoce el campo %2")
                            .arg(l.f.tabla, importe.campo)};
        qsizetype lugar = columnas.indexOf(c->nombre);
        if (lugar < 0) {
            lugar = columnas.size();
            columnas << c->nombre;
        }
        lugares << lugar;
        const QString mascara = linea.MascaraImporte(c->nombre);
        l.totales << SumaListado(mascara.isEmpty() ? l.f.total.mascara : mascara);
    }
    Falla(db::forEachRow(l.t.db,
                         QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", "))
                             + QStringLiteral(" FROM ") + s.tabla + s.donde,
                         s.valores,
                         [&](const QVariantList &valores) {
                             ++l.n;
                             for (qsizetype i = 0; i < l.totales.size(); ++i)
                                 l.totales[i].Agrega(valores.at(lugares.at(i)), l.n);
                             fila(valores);
                         }));
}

// The title x of a listing: 2000 for the boxes of the debt determination
// (and the whole-table listings), 3000 for the others.
int XTitulo(const QString &casilla)
{
    return QStringLiteral("122-127-124-529-129-130-131-132").contains(casilla.trimmed()) ? 2000
                                                                                         : 3000;
}

// The total of the closing line at y, when the listing has one: its label,
// then each amount under its column.  When a row's amount cannot be added,
// the label is followed by the row instead of any amount.
void LineaTotal(Listado &l, int y)
{
    const TotalListado &total = l.f.total;
    if (total.etiqueta.isEmpty())
        return;
    const int tam = l.t.giTamanoListado;
    qint64 sinSumar = 0;
    for (const SumaListado &suma : l.totales)
        if (suma.FilaSinSumar() != 0 && (sinSumar == 0 || suma.FilaSinSumar() < sinSumar))
            sinSumar = suma.FilaSinSumar();
    if (sinSumar != 0) {
        l.Texto(total.xEtiqueta,
                y,
                total.etiqueta + QStringLiteral(" no se puede sumar el registro ")
                    + QString::number(sinSumar),
                false,
                tam);
        return;
    }
    l.Texto(total.xEtiqueta, y, total.etiqueta, false, tam);
    for (qsizetype i = 0; i < total.importes.size(); ++i) {
        // The sum as a plain number; "0" when it is negative or there are no
        // rows.
        const bool suma = i < l.totales.size() && !l.totales.at(i).Negativa();
        l.Texto(total.importes.at(i).x,
                y,
                AlineaDerecha(vb::Format(suma ? l.totales.at(i).Numero() : QStringLiteral("0"),
                                         total.mascara),
                              15),
                false,
                tam);
    }
}

// The look-ups of the job, shared by its listings.
ConsultasListado &ConsultasDe(TrabajoReporte &t)
{
    if (!t.consultas)
        t.consultas = std::make_shared<ConsultasListado>(t.db);
    return *t.consultas;
}

} // namespace

void ListaAnexo(TrabajoReporte &t, const FilaReporte &f)
{
    t.giTamanoListado = 8;
    Listado l(t, f, 11150, 14);
    const int xTitulo = XTitulo(f.casilla);
    const LineaAnexo linea(f.tabla, f.casilla);
    ConsultasListado &consultas = ConsultasDe(t);

    // A page after the first: frame, title box, title and headings; a
    // continuation page also boxes the headings.
    const auto otraPagina = [&](bool continua) {
        l.hoja = t.CabeceraHoja(150, QString());
        l.Cuadro(290, 2160, 11150, 2560);
        l.Titulo(xTitulo);
        TitulosAnexo(l);
        if (continua)
            l.Cuadro(290, 2560, 11150, 2830);
    };

    t.w.Acumula();
    l.hoja = t.CabeceraHoja(150, f.tabla);
    l.Cuadro(290, 2160, 11150, 2530);
    l.Titulo(xTitulo);
    TitulosAnexo(l);
    l.y = 2260;

    bool primera = true;
    RecorreFilas(l, linea, [&](const QVariantList &fila) {
        if (primera) {
            primera = false;
            l.Cuadro(290, 2530, 11150, 2800);
            l.y = 2600;
        }
        l.y += 270;
        if (l.y > 14000) {
            otraPagina(true);
            l.y = 2830;
        }
        linea.Imprime(t, l.hoja, l.y, fila, consultas);
    });

    l.y += 270;
    if (l.y > 13900) {
        otraPagina(false);
        l.y = 2800;
    }
    if (l.n != 0) {
        l.LineaCantidad(l.y);
        LineaTotal(l, l.y);
    }
    l.y += 810;
    if (l.y > 13900)
        otraPagina(false);
    t.w.Vacia();
    t.w.giPagina = qint16(l.hoja + 1);
}

void ListaDividendos(TrabajoReporte &t, const FilaReporte &f)
{
    t.giTamanoListado = 7;
    Listado l(t, f, 11000, 13);
    const LineaAnexo linea(f.tabla, QString());
    ConsultasListado &consultas = ConsultasDe(t);

    // A later page: frame, title box and the title further right.
    const auto otraPagina = [&](int bajoTitulo) {
        l.hoja = t.CabeceraHoja(150, QString());
        l.Cuadro(290, 2160, 11000, bajoTitulo);
        l.Titulo(6100);
    };

    t.w.Acumula();
    l.hoja = t.CabeceraHoja(150, f.tabla);
    l.Cuadro(290, 2160, 11000, 2530);
    l.Titulo(3000);
    l.y = 2260;

    bool primera = true;
    RecorreFilas(l, linea, [&](const QVariantList &fila) {
        if (primera) {
            primera = false;
            l.Cuadro(290, 2530, 11000, 2800);
            TitulosDividendos(l, 2530);
            l.y = 2600;
        }
        l.y += 270;
        if (l.y >= 9900) {
            otraPagina(2560);
            l.Cuadro(290, 2560, 11000, 2830);
            TitulosDividendos(l, 2560);
            l.y = 2830;
        }
        linea.Imprime(t, l.hoja, l.y, fila, consultas);
    });

    l.y += 270;
    if (l.y > 8900) {
        otraPagina(2560);
        l.y = 2800;
    }
    const bool respuesta = t.Casilla(873) == QLatin1String("1")
                           || t.Casilla(874) == QLatin1String("1")
                           || t.Casilla(875) == QLatin1String("1");
    if (respuesta || l.n != 0) {
        l.LineaCantidad(l.y);
        // Both totals stand under their columns, inside the page frame.
        LineaTotal(l, l.y);
        l.y += respuesta ? 540 : 810;
    } else {
        l.y += 810;
    }
    if (l.y > 7000)
        otraPagina(2560);
    t.w.Vacia();
    t.w.giPagina = qint16(l.hoja + 1);
}

} // namespace report
