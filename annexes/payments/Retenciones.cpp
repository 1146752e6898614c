#include "annexes/payments/Retenciones.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/listadetalle/Centimos.h"
#include "platform/vbformat.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace retenciones {

namespace {
const QString kAgentes = QStringLiteral("TMP_F0762RETCAB");
const QString kRecibos = QStringLiteral("TMP_F0762RETDET");
const QString kPeriodos = QStringLiteral("TMP_F0762DETRTA");

bool esRecibos(const QString &casilla)
{
    return casilla.trimmed() == QLatin1String("107");
}

void fija(db::Error *err, const db::Error &e)
{
    if (err)
        *err = e;
}
// Runs `pasos` in one transaction of its own: false, with the error, when it
// cannot open, a step fails (its error in the argument) or the commit fails.
bool EnTransaccion(db::Error *err, const std::function<bool(db::Error &)> &pasos)
{
    db::Transaction t(gdbDatos);
    if (!t.isActive()) {
        fija(err, t.error());
        return false;
    }
    db::Error e;
    if (!pasos(e)) {
        fija(err, e);
        return false;
    }
    if (!t.commit()) {
        fija(err, t.error());
        return false;
    }
    return true;
}

} // namespace

const QList<int> &Casillas()
{
    static const QList<int> c{106, 107, 108, 111, 129, 130, 131, 522};
    return c;
}

anexos::TablaAnexo TablaAgentes(const QString &casilla)
{
    return anexos::TablaAnexo(kAgentes, QStringLiteral("mto_total"), casilla);
}

anexos::TablaAnexo TablaLineas(const QString &casilla)
{
    return esRecibos(casilla)
               ? anexos::TablaAnexo(kRecibos, QStringLiteral("mto_imp_cp"), casilla)
               : anexos::TablaAnexo(kPeriodos, QStringLiteral("mto_retenido"), casilla);
}

QString CampoNumeroLinea(const QString &casilla)
{
    return TablaLineas(casilla).campo(esRecibos(casilla) ? QStringLiteral("num_doc_ret")
                                                         : QStringLiteral("num_ruc"));
}

QString NumeroAgente(int tipo, const QString &numero)
{
    return tipo == 99 ? QStringLiteral("0") : numero.trimmed();
}

anexos::Fila ClaveAgente(int tipo, const QString &numero)
{
    return {{QStringLiteral("tip_doc_ret"), tipo},
            {QStringLiteral("num_doc_ret"), NumeroAgente(tipo, numero)}};
}

anexos::Fila FiltroLineas(const QString &casilla, int tipo, const QString &numero)
{
    return {{QStringLiteral("tip_doc_ret"), tipo},
            {CampoNumeroLinea(casilla), NumeroAgente(tipo, numero)}};
}

anexos::Sentencia SentenciaAgentes(const QString &casilla)
{
    const anexos::TablaAnexo t = TablaAgentes(casilla);
    auto c = [&t](const char *n) { return t.campo(QLatin1String(n)); };
    auto texto = [&c](const char *n) {
        return QStringLiteral("ifnull(") + c(n) + QStringLiteral(", '')");
    };
    const QStringList expresiones{texto("des_razon") + QStringLiteral(" || ") + texto("des_ape_pat")
                                      + QStringLiteral(" || ' ' || ") + texto("des_ape_mat")
                                      + QStringLiteral(" || ' ' || ") + texto("des_nombres")
                                      + QStringLiteral(" AS describe"),
                                  c("mto_total"),
                                  c("des_razon"),
                                  c("des_ape_pat"),
                                  c("des_ape_mat"),
                                  c("des_nombres"),
                                  c("tip_doc_ret"),
                                  // The bank movement is shown for box 522 only.
                                  casilla.trimmed() == QLatin1String("522")
                                      ? QStringLiteral("(") + c("mto_total")
                                            + QStringLiteral("*1)/0.0008 AS movimiento")
                                      : QStringLiteral("NULL AS movimiento"),
                                  c("casilla")};
    return t.Seleccion({QStringLiteral("num_doc_ret")}, {}, expresiones);
}

anexos::Sentencia SentenciaLineas(const QString &casilla, int tipo, const QString &numero)
{
    const anexos::TablaAnexo t = TablaLineas(casilla);
    auto c = [&t](const char *n) { return t.campo(QLatin1String(n)); };
    const QString periodo = QStringLiteral("mid(") + c("per_tri") + QStringLiteral(",5,2) || mid(")
                            + c("per_tri") + QStringLiteral(",1,4) AS periodo");
    QStringList campos, expresiones;
    if (esRecibos(casilla)) {
        campos = {QStringLiteral("tip_cp"),
                  QStringLiteral("num_serie_cp"),
                  QStringLiteral("num_cp"),
                  QStringLiteral("fec_emision_cp"),
                  QStringLiteral("mto_imp_cp")};
        expresiones << periodo;
    } else {
        campos = {QStringLiteral("mto_retenido")};
        expresiones << periodo
                    << QStringLiteral("(") + c("mto_retenido")
                           + QStringLiteral("*1)/0.0008 AS montoitf");
    }
    for (const QString &k : t.camposClave())
        expresiones << k;
    return t.Seleccion(campos, FiltroLineas(casilla, tipo, numero), expresiones);
}

long CuentaLineas(const QString &casilla, int tipo, const QString &numero, db::Error *err)
{
    return TablaLineas(casilla).Cuenta(FiltroLineas(casilla, tipo, numero), err);
}

std::optional<qint64> SumaLineas(const QString &casilla,
                                 int tipo,
                                 const QString &numero,
                                 db::Error *err)
{
    return TablaLineas(casilla).Suma(FiltroLineas(casilla, tipo, numero), err);
}

bool GrabaAgente(const Agente &a, db::Error *err)
{
    fija(err, {});
    db::Error e;
    const std::optional<qint64> suma = SumaLineas(a.casilla, a.tipo, a.numero, &e);
    if (e.isError()) {
        fija(err, e);
        return false;
    }
    anexos::Fila datos{{QStringLiteral("mto_total"),
                        suma ? vb::Format(anexos::TextoCentimos(*suma), vb::kMascaraDecimalPlana)
                             : QString()},
                       {QStringLiteral("ind_importa"), QStringLiteral("0")}};
    if (a.tipo == 6 || a.tipo == 0) {
        datos.insert(QStringLiteral("des_razon"), a.razon.trimmed());
    } else {
        datos.insert(QStringLiteral("des_ape_pat"), a.apePat.trimmed());
        datos.insert(QStringLiteral("des_ape_mat"), a.apeMat.trimmed());
        datos.insert(QStringLiteral("des_nombres"), a.nombres.trimmed());
    }
    return EnTransaccion(err, [&](db::Error &fallo) {
        return TablaAgentes(a.casilla).Graba(ClaveAgente(a.tipo, a.numero), datos, &fallo);
    });
}

bool EliminaAgente(const QString &casilla, int tipo, const QString &numero, db::Error *err)
{
    fija(err, {});
    return EnTransaccion(err, [&](db::Error &fallo) {
        return TablaAgentes(casilla).Elimina(ClaveAgente(tipo, numero), &fallo)
               && TablaLineas(casilla).EliminaDonde(FiltroLineas(casilla, tipo, numero), &fallo)
                      >= 0;
    });
}

bool EliminaLinea(const QString &casilla, const anexos::Fila &linea, db::Error *err)
{
    return TablaLineas(casilla).EliminaFila(linea, err);
}

QList<ItemCombo> TiposDocumento(const QString &casilla, db::Error *err)
{
    const QString c = casilla.trimmed();
    const int columna = (c == QLatin1String("108") || c == QLatin1String("111")) ? 96 : 95;
    QList<ItemCombo> items = ItemsComboTipoDoc(columna, err);
    if (c != QLatin1String("107"))
        return items;
    // Box 107 also lists type 00 (other documents), in its list order.
    for (const ItemCombo &i : std::as_const(items))
        if (i.codigo.trimmed() == QLatin1String("0"))
            return items;
    QSqlQuery q = db::query(
        gdbDatos,
        QStringLiteral(
            "SELECT trim(Argumento), mid(Funcion,1,30), mid(Funcion,46,2), mid(Funcion,128,1),"
            " mid(Funcion,130,1), mid(Funcion,56,2) FROM Param"
            " WHERE Numero = '044' AND trim(Argumento) IN ('0', '00')"),
        {},
        err);
    if (!q.next())
        return items;
    const ItemCombo otros = ItemTipoDoc(q.value(0).toString(),
                                        q.value(1).toString(),
                                        q.value(2).toString(),
                                        q.value(3).toString(),
                                        q.value(4).toString());
    const QString orden = q.value(5).toString();
    qsizetype donde = items.size();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (BuscaParam(QStringLiteral("044"), items.at(i).codigo, 2, 56) > orden) {
            donde = i;
            break;
        }
    items.insert(donde, otros);
    return items;
}

} // namespace retenciones
