/*
 * Describes the form's boxes as fixed tables of box numbers and lookup functions on them, with no
 * state beyond lists and formats built once on first use. GrupoDeFoco sorts a box into a focus
 * group, and FormatoDe indexes a static table by that group's enumerator value, so the table rows
 * follow the enum order. ListaDeDocumento and DocumentoDeLista map document-number boxes and their
 * type lists in both directions from the same switch. The breakdown line lists and the save-order
 * list are returned by reference to static data.
 */
#include "declaration/Entrada0782.h"

#include "platform/mascaras.h"

#include <algorithm>

namespace entrada {

namespace {

// Both ends are included, so rango(811, 815) gives five numbers; when desde is past hasta the list
// is empty.
QList<int> rango(int desde, int hasta)
{
    QList<int> out;
    for (int n = desde; n <= hasta; ++n)
        out << n;
    return out;
}

// Linear search through a short literal list.
bool en(int casilla, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), casilla) != lista.end();
}

// A row of the form's table: the limits while focused and once left, and for
// the boxes of amounts their masks and whether they show the amount unsigned
// (a mask in parentheses shows it unsigned by itself).
montos::FormatoMonto Formato(int largo,
                             const QString &enfocada,
                             bool absoluto,
                             int largoFuera,
                             const QString &mascara,
                             bool absolutoFuera)
{
    // Every row shares the ComasEntreCifras reading and zero enteros and decimales; only limits,
    // masks and sign flags differ from row to row.
    montos::FormatoMonto f;
    f.lectura = montos::Lectura::ComasEntreCifras;
    f.enteros = 0;
    f.decimales = 0;
    f.largo = largo;
    f.largoFuera = largoFuera;
    f.enfocada = enfocada;
    f.mascara = mascara;
    f.absoluto = absoluto;
    f.absolutoFuera = absolutoFuera;
    return f;
}

} // namespace

const QList<int> &ListaCasillas()
{
    // The order is the save and lock order, not ascending, so it must not be sorted here.
    static const QList<int> lista = {100, 102, 501, 502, 503, 105, 106, 504, 505, 506, 107, 507,
                                     508, 108, 110, 509, 111, 510, 511, 512, 113, 519, 114, 115,
                                     513, 116, 514, 117, 118, 515, 120, 122, 124, 516, 125, 127,
                                     128, 129, 130, 131, 132, 133, 140, 141, 142, 144, 145, 146,
                                     180, 229, 230, 231, 232, 200, 201, 203, 518, 208, 209, 211,
                                     212, 213, 214, 215, 217, 218, 219, 220, 221, 222, 223, 302,
                                     236, 801, 802, 803, 520, 522, 523, 524, 525, 526, 527, 528,
                                     529, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540,
                                     840, 841, 842, 843, 844, 845, 846, 847, 848, 849, 850, 851,
                                     852, 853, 550, 551, 555, 557, 558};
    return lista;
}

const QList<int> &CasillasDelFormulario()
{
    static const QList<int> todas = [] {
        // Adds the name and text boxes the save list lacks; sorting then removing adjacent repeats
        // keeps each number once, even if it appears in both sources.
        QList<int> out = ListaCasillas();
        out << rango(811, 815) << rango(817, 825) << 827 << 829 << rango(831, 835)
            << rango(890, 892);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return todas;
}

Grupo GrupoDeFoco(int c)
{
    // The tests run in order and the first match wins: 140 gives Indicador, 208 gives Documento
    // through its list, and 890 falls through to Otra because the name range stops at 825.
    if (en(c, {100, 102, 105, 106, 107, 108, 111, 116, 145, 520}))
        return Grupo::Plano;
    if (en(c,
           {110, 114, 115, 117, 122, 124, 125, 127, 128, 129, 130, 131, 132, 133, 144, 519, 522, 523, 529}))
        return Grupo::Parentesis;
    if (c == 140)
        return Grupo::Indicador;
    if (c == 180)
        return Grupo::Pagar;
    if (c == 229 || c == 230)
        return Grupo::Ruc;
    if (ListaDeDocumento(c) != 0)
        return Grupo::Documento;
    if (c >= 811 && c <= 825)
        return Grupo::Nombre;
    return Grupo::Otra;
}

bool MantieneLongitud(int c)
{
    // These boxes have fixed lengths or hold texts and codes.
    return en(c, {140, 200, 201, 208, 209, 211, 215, 217, 218, 219, 229, 230, 236, 302, 811,
                  812, 813, 814, 815, 827, 829, 831, 832, 833, 834, 835, 890, 891, 892})
           || (c >= 817 && c <= 825);
}

const montos::FormatoMonto &FormatoDe(Grupo g)
{
    using namespace vb;
    // clang-format off
    static const montos::FormatoMonto formatos[] = {
        //      entering: limit, mask, absolute   leaving: limit, mask, absolute
        Formato(12, kMascaraPlana, false,         17, kMascaraEntera, true),      // Plano
        Formato(12, kMascaraPlana, true,          17, kMascaraParentesis, false), // Parentesis
        Formato(1, {}, false,                     1, {}, false),                  // Indicador
        Formato(13, kMascaraPlana, false,         17, kMascaraEntera, false),     // Pagar
        Formato(11, {}, false,                    11, {}, false),                 // Ruc
        Formato(12, {}, false,                    0, {}, false),                  // Documento
        Formato(12, {}, false,                    0, {}, false),                  // Nombre
        Formato(12, kMascaraPlana, false,         15, kMascaraEntera, false),     // Otra
    };
    // clang-format on
    static_assert(sizeof(formatos) / sizeof(formatos[0]) == static_cast<int>(Grupo::Otra) + 1,
                  "one row for each group of boxes");
    // The row is picked by the enumerator's value, so a new group needs its row in the same
    // position; the static_assert checks only the count.
    return formatos[static_cast<int>(g)];
}

const montos::FormatoMonto &FormatoDeshabilitada()
{
    // A disabled box has its own format, with no group taken into account.
    static const montos::FormatoMonto f
        = Formato(11, vb::kMascaraPlanaSinCero, false, 14, vb::kMascaraEnteraConSigno, false);
    return f;
}

bool EsAsistente(int c)
{
    return en(
        c,
        {100, 102, 106, 107, 108, 111, 115, 117, 122, 124, 127, 129, 130, 131, 132, 520, 522, 529});
}

bool EsAsistenteDeLineas(int c)
{
    return c == 200 || c == 201;
}

bool EsNombre(int c)
{
    return (c >= 811 && c <= 825) || (c >= 890 && c <= 892);
}

bool SeleccionaAlEntrar(int c)
{
    const Grupo g = GrupoDeFoco(c);
    // 100 gives true; 229 (Ruc), 208 (Documento), 812 (name) and 801 (within 801-835) all give
    // false.
    return g != Grupo::Ruc && g != Grupo::Documento && !EsNombre(c) && !(c >= 801 && c <= 835);
}

int ListaDeDocumento(int c)
{
    // Each document-number box maps to the cmbtipdoc index of its type list; any other box gives
    // 0, which GrupoDeFoco reads as "no document box".
    switch (c) {
    case 208:
        return 204;
    case 209:
        return 205;
    case 211:
        return 206;
    case 215:
        return 224;
    case 217:
        return 225;
    case 218:
        return 226;
    case 219:
        return 227;
    case 236:
        return 235;
    case 302:
        return 301;
    default:
        return 0;
    }
}

int DocumentoDeLista(int lista)
{
    // Searches the same mapping backwards: 224 gives 215, and a number that is no list gives 0.
    for (int c : {208, 209, 211, 215, 217, 218, 219, 236, 302})
        if (ListaDeDocumento(c) == lista)
            return c;
    return 0;
}

const QList<int> &LineasDe200()
{
    static const QList<int> l = {535, 536, 537, 538, 539};
    return l;
}

const QList<int> &LineasDe201()
{
    static const QList<int> l = {530, 531, 532, 533, 534, 540};
    return l;
}

const QList<int> &LineasDe115()
{
    static const QList<int> l = {555, 525, 526, 527};
    return l;
}

const QList<int> &Patrimoniales()
{
    // Thirteen boxes, 840 through 852; 853 is left out.
    static const QList<int> l = rango(840, 852);
    return l;
}

} // namespace entrada
