#include "annexes/payments/RegistroImportado.h"

#include "core/listadetalle/Centimos.h"
#include "platform/vbformat.h"

namespace personalizado {

namespace {

// The texts below are written into the value's own buffer: resize(0) keeps its
// memory, so a row reused from record to record allocates nothing.
void ponTexto(ValorImportado &v, QStringView texto)
{
    v.tipo = ValorImportado::Tipo::Texto;
    v.texto.resize(0);
    v.texto.append(texto);
}

void ponTexto(ValorImportado &v, QLatin1String texto)
{
    v.tipo = ValorImportado::Tipo::Texto;
    v.texto.resize(0);
    v.texto.append(texto);
}

void ponNumero(ValorImportado &v, qint64 numero)
{
    v.tipo = ValorImportado::Tipo::Numero;
    v.numero = numero;
}

void ponNulo(ValorImportado &v)
{
    v.tipo = ValorImportado::Tipo::Nulo;
    v.texto.resize(0);
}

void ponCentimos(ValorImportado &v, qint64 centimos)
{
    v.tipo = ValorImportado::Tipo::Texto;
    anexos::EscribeCentimos(v.texto, centimos);
}

// YYYYMMDD as the date the working tables hold.
// (The checks have made sure it is a real date written with eight digits.)
void ponFecha(ValorImportado &v, const QString &aaaammdd)
{
    v.tipo = ValorImportado::Tipo::Texto;
    v.texto.resize(0);
    v.texto.append(QStringView(aaaammdd).left(4));
    v.texto.append(QLatin1Char('-'));
    v.texto.append(QStringView(aaaammdd).mid(4, 2));
    v.texto.append(QLatin1Char('-'));
    v.texto.append(QStringView(aaaammdd).mid(6, 2));
}

// A number without its leading zeros (the checks allow digits only).
void ponSinCeros(ValorImportado &v, const QString &numero)
{
    v.tipo = ValorImportado::Tipo::Texto;
    v.texto.resize(0);
    const qint64 n = numero.toLongLong();
    if (n < 0)
        v.texto.append(QLatin1Char('-'));
    anexos::AgregaDigitos(v.texto, n < 0 ? quint64(0) - quint64(n) : quint64(n));
}

// A field padded on the left with zeros to `ancho` characters.
void ponRelleno(ValorImportado &v, const QString &texto, int ancho)
{
    v.tipo = ValorImportado::Tipo::Texto;
    v.texto.resize(0);
    for (qsizetype i = texto.size(); i < ancho; ++i)
        v.texto.append(QLatin1Char('0'));
    v.texto.append(texto);
}

// The stored text of an amount field (see MontoGrabado) and its cents.
qint64 ponMonto(ValorImportado &v, const QString &texto)
{
    v.tipo = ValorImportado::Tipo::Texto;
    const QStringView t = QStringView(texto).trimmed();
    // Checked amounts (digits, one point, two decimals at most) are written
    // digit for digit; anything else goes through the mask itself.
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const qsizetype enteros = p < 0 ? t.size() : p;
    const qsizetype decimales = p < 0 ? 0 : t.size() - p - 1;
    bool digitos = decimales <= 2 && enteros <= 12;
    for (qsizetype i = 0; digitos && i < t.size(); ++i)
        digitos = i == p || (t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'));
    if (t.isEmpty()) {
        v.texto.resize(0); // stored as an empty text, not null
        return 0;
    }
    if (!digitos) {
        v.texto = vb::Format(t.toString(), vb::kMascaraDecimalPlana);
        return Centimos(v.texto);
    }
    qint64 centimos = 0;
    for (qsizetype i = 0; i < enteros; ++i)
        centimos = centimos * 10 + (t.at(i).unicode() - '0');
    for (qsizetype i = 0; i < 2; ++i)
        centimos = centimos * 10 + (i < decimales ? t.at(p + 1 + i).unicode() - '0' : 0);
    anexos::EscribeCentimos(v.texto, centimos);
    return centimos;
}

} // namespace

const QStringList &CamposDestino(int clase)
{
    // clang-format off
    static const QStringList pago{"casilla", "per_tri", "num_for", "num_ord", "fec_pago", "mto_trib",
                                  "mto_int", "mto_tot_pag", "mto_gravado", "ind_importa"};
    // clang-format on
    static const QStringList monto{"casilla",
                                   "tip_doc_ret",
                                   "num_RUC",
                                   "per_tri",
                                   "mto_retenido",
                                   "ind_importa"};
    // clang-format off
    static const QStringList recibo{"casilla", "tip_doc_ret", "num_doc_ret", "per_tri", "tip_cp",
                                    "num_serie_cp", "num_cp", "fec_emision_cp", "mto_imp_cp", "ind_importa"};
    static const QStringList cuenta{"casilla", "per_tri", "num_for", "num_ord", "fec_pago", "mto_sal", "mto_com",
                                    "mto_otr", "mto_sin_int", "mto_trib", "mto_int", "mto_tot_pag", "ind_importa"};
    // clang-format on
    static const QStringList ninguno;
    switch (clase) {
    case kPago:
        return pago;
    case kMontoPeriodo:
        return monto;
    case kRecibo:
        return recibo;
    case kPagoCuenta:
        return cuenta;
    default:
        return ninguno;
    }
}

QString MontoGrabado(const QString &texto)
{
    ValorImportado v;
    ponMonto(v, texto);
    return v.texto.isNull() ? QStringLiteral("") : v.texto;
}

FilaImportada ArmaFila(const ArchivoDeDatos &archivo, const QStringList &campos)
{
    FilaImportada f;
    ArmaFila(archivo, campos, f);
    return f;
}

void ArmaFila(const ArchivoDeDatos &archivo, const QStringList &c, FilaImportada &f)
{
    const QLatin1String casilla(archivo.casilla);
    const QLatin1String uno("1");
    f.importe = 0;
    f.tributo = 0;
    f.agente = false;
    f.tipoAgente = 0;
    f.numeroAgente.resize(0);
    f.nombreAgente.resize(0);
    auto valores = [&f](int n) {
        f.valores.resize(n);
        return f.valores.data();
    };
    // Payments and payments on account open with box, period, form, order
    // number and payment date.
    auto pago = [&](int n) {
        ValorImportado *v = valores(n);
        ponTexto(v[0], casilla);
        ponTexto(v[1], c.at(0));
        ponTexto(v[2], c.at(1));
        ponSinCeros(v[3], c.at(2));
        ponFecha(v[4], c.at(3));
        return v;
    };
    // Kinds 2 and 3 open with box, payer's document type and number and
    // period, and feed the payer's agent row.
    auto agente = [&](int n) {
        ValorImportado *v = valores(n);
        ponTexto(v[0], casilla);
        ponNumero(v[1], c.at(0).toInt());
        ponTexto(v[2], c.at(1));
        ponTexto(v[3], c.at(3));
        f.agente = true;
        f.tipoAgente = c.at(0).toInt();
        f.numeroAgente.append(c.at(1));
        f.nombreAgente.append(c.at(2));
        return v;
    };
    switch (archivo.clase) {
    case kPago: {
        ValorImportado *v = pago(10);
        const qint64 trib = ponMonto(v[5], c.at(4));
        const qint64 interes = ponMonto(v[6], c.at(5));
        ponCentimos(v[7], trib + interes);
        if (archivo.numero == 1) {
            // The tax divided by 0.12, to the cent, halves away from zero
            // (a tax in cents never falls on a half).
            const qint64 g = (trib * 200 + (trib < 0 ? -12 : 12)) / 24;
            ponCentimos(v[8], g);
            f.importe = g;
            f.tributo = trib;
        } else {
            ponNulo(v[8]); // no taxed rent for the direct payments of box 529
            f.importe = trib;
        }
        ponTexto(v[9], uno);
        break;
    }
    case kMontoPeriodo: {
        ValorImportado *v = agente(6);
        f.importe = ponMonto(v[4], c.at(4));
        ponTexto(v[5], uno);
        break;
    }
    case kRecibo: {
        ValorImportado *v = agente(10);
        const int tipoCp = c.at(4).toInt();
        ponNumero(v[4], tipoCp);
        ponRelleno(v[5], c.at(5), 4);
        ponRelleno(v[6], c.at(6), 8);
        ponFecha(v[7], c.at(7));
        qint64 monto = ponMonto(v[8], c.at(8));
        if (tipoCp == 7) {
            // A credit note is stored and totalled negative.
            monto = -monto;
            ponCentimos(v[8], monto);
        }
        f.importe = monto;
        ponTexto(v[9], uno);
        break;
    }
    case kPagoCuenta: {
        ValorImportado *v = pago(13);
        qint64 trib = 0;
        for (int i = 0; i < 4; ++i)
            trib += ponMonto(v[5 + i], c.at(4 + i));
        ponCentimos(v[9], trib);
        const qint64 interes = ponMonto(v[10], c.at(8));
        ponCentimos(v[11], trib + interes);
        ponTexto(v[12], uno);
        f.importe = trib;
        break;
    }
    default:
        f.valores.clear();
        break;
    }
}

} // namespace personalizado
