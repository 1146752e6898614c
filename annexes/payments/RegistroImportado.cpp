#include "annexes/payments/RegistroImportado.h"

#include "platform/vbformat.h"

#include <QDate>

namespace personalizado {

namespace {

QString mascara() { return QString::fromLatin1(kMascaraMonto); }

// YYYYMMDD as the date the working tables hold.
// (The checks have made sure it is a real date written with eight digits.)
QVariant fecha(const QString &aaaammdd)
{
    QString iso;
    iso.reserve(10);
    iso += QStringView(aaaammdd).left(4);
    iso += QLatin1Char('-');
    iso += QStringView(aaaammdd).mid(4, 2);
    iso += QLatin1Char('-');
    iso += QStringView(aaaammdd).mid(6, 2);
    return iso;
}

QString sinCeros(const QString &numero) { return QString::number(numero.toLongLong()); }

} // namespace

const QStringList &CamposDestino(int clase)
{
    static const QStringList pago{"casilla", "per_tri", "num_for", "num_ord", "fec_pago", "mto_trib",
                                  "mto_int", "mto_tot_pag", "mto_gravado", "ind_importa"};
    static const QStringList monto{"casilla", "tip_doc_ret", "num_RUC", "per_tri", "mto_retenido", "ind_importa"};
    static const QStringList recibo{"casilla", "tip_doc_ret", "num_doc_ret", "per_tri", "tip_cp",
                                    "num_serie_cp", "num_cp", "fec_emision_cp", "mto_imp_cp", "ind_importa"};
    static const QStringList cuenta{"casilla", "per_tri", "num_for", "num_ord", "fec_pago", "mto_sal", "mto_com",
                                    "mto_otr", "mto_sin_int", "mto_trib", "mto_int", "mto_tot_pag", "ind_importa"};
    static const QStringList ninguno;
    switch (clase) {
    case kPago: return pago;
    case kMontoPeriodo: return monto;
    case kRecibo: return recibo;
    case kPagoCuenta: return cuenta;
    default: return ninguno;
    }
}

QString MontoGrabado(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QStringLiteral(""); // stored as an empty text, not null
    // Checked amounts (digits, one point, two decimals at most) are written
    // digit for digit; anything else goes through the mask itself.
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const qsizetype enteros = p < 0 ? t.size() : p;
    const qsizetype decimales = p < 0 ? 0 : t.size() - p - 1;
    bool digitos = decimales <= 2 && enteros <= 12;
    for (qsizetype i = 0; digitos && i < t.size(); ++i)
        digitos = i == p || (t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'));
    if (!digitos)
        return vb::Format(t, mascara());
    qint64 centimos = 0;
    for (qsizetype i = 0; i < enteros; ++i)
        centimos = centimos * 10 + (t.at(i).unicode() - '0');
    for (qsizetype i = 0; i < 2; ++i)
        centimos = centimos * 10 + (i < decimales ? t.at(p + 1 + i).unicode() - '0' : 0);
    return TextoCentimos(centimos);
}

qint64 Centimos(const QString &montoGrabado)
{
    if (montoGrabado.isEmpty())
        return 0;
    const bool negativo = montoGrabado.startsWith(QLatin1Char('-'));
    QString t = negativo ? montoGrabado.mid(1) : montoGrabado;
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const QString enteros = p < 0 ? t : t.left(p);
    QString decimales = p < 0 ? QString() : t.mid(p + 1);
    decimales = (decimales + QStringLiteral("00")).left(2);
    const qint64 v = enteros.toLongLong() * 100 + decimales.toLongLong();
    return negativo ? -v : v;
}

QString TextoCentimos(qint64 centimos)
{
    const bool negativo = centimos < 0;
    const qint64 a = negativo ? -centimos : centimos;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

FilaImportada ArmaFila(const ArchivoDeDatos &archivo, const QStringList &c)
{
    FilaImportada f;
    const QString casilla = QString::fromLatin1(archivo.casilla);
    const QString uno = QStringLiteral("1");
    switch (archivo.clase) {
    case kPago: {
        const QString trib = MontoGrabado(c.at(4));
        const QString interes = MontoGrabado(c.at(5));
        const qint64 total = Centimos(trib) + Centimos(interes);
        QVariant gravado; // stays null for the direct payments of box 529
        if (archivo.numero == 1) {
            // The tax divided by 0.12, to the cent, halves away from zero
            // (a tax in cents never falls on a half).
            const qint64 t = Centimos(trib);
            const qint64 g = (t * 200 + (t < 0 ? -12 : 12)) / 24;
            gravado = TextoCentimos(g);
            f.importe = g;
            f.tributo = Centimos(trib);
        } else {
            f.importe = Centimos(trib);
        }
        f.valores = {casilla, c.at(0), c.at(1), sinCeros(c.at(2)), fecha(c.at(3)), trib, interes,
                     TextoCentimos(total), gravado, uno};
        break;
    }
    case kMontoPeriodo: {
        const QString monto = MontoGrabado(c.at(4));
        f.importe = Centimos(monto);
        f.valores = {casilla, c.at(0).toInt(), c.at(1), c.at(3), monto, uno};
        f.agente = true;
        f.tipoAgente = c.at(0).toInt();
        f.numeroAgente = c.at(1);
        f.nombreAgente = c.at(2);
        break;
    }
    case kRecibo: {
        const int tipoCp = c.at(4).toInt();
        QString monto = MontoGrabado(c.at(8));
        if (tipoCp == 7)
            monto = TextoCentimos(-Centimos(monto));
        f.importe = Centimos(monto);
        f.valores = {casilla,
                     c.at(0).toInt(),
                     c.at(1),
                     c.at(3),
                     tipoCp,
                     c.at(5).rightJustified(4, QLatin1Char('0')),
                     c.at(6).rightJustified(8, QLatin1Char('0')),
                     fecha(c.at(7)),
                     monto,
                     uno};
        f.agente = true;
        f.tipoAgente = c.at(0).toInt();
        f.numeroAgente = c.at(1);
        f.nombreAgente = c.at(2);
        break;
    }
    case kPagoCuenta: {
        const QString sal = MontoGrabado(c.at(4));
        const QString com = MontoGrabado(c.at(5));
        const QString otr = MontoGrabado(c.at(6));
        const QString sinInt = MontoGrabado(c.at(7));
        const QString interes = MontoGrabado(c.at(8));
        const qint64 trib = Centimos(sal) + Centimos(com) + Centimos(otr) + Centimos(sinInt);
        f.importe = trib;
        f.valores = {casilla, c.at(0), c.at(1), sinCeros(c.at(2)), fecha(c.at(3)), sal, com, otr, sinInt,
                     TextoCentimos(trib), interes, TextoCentimos(trib + Centimos(interes)), uno};
        break;
    }
    default:
        break;
    }
    return f;
}

} // namespace personalizado
