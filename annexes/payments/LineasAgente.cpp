/*
 * Converts an agent editor's context row into an Agente, adds that agent to a line's key, and
 * converts periods, dates and receipt amounts between their box form and their stored form. It
 * also loads the receipt types from the Param table and picks the period window's texts by box.
 * AgenteDe fills the fields that codigo, nombre and ClaveConAgente read, and its type decides the
 * number it stores. FormatoImporte, TeclaImporte and ImporteCabe all take their integer count from
 * EnterosImporte, so the box length, the automatic point and the fit check change together.
 */
#include "annexes/payments/LineasAgente.h"

#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include "core/Globales.h"

#include <QDate>
#include <QSqlQuery>

namespace lineasagente {

using anexos::ValorDeFila;

QString Agente::codigo() const
{
    // When the listed type starts with two digits, those two digits are the code (" 06 ..." gives
    // "06"). Otherwise the numeric type is formatted with the code mask, and a type still at -1
    // gives an empty code.
    const QString dos = tipoTexto.trimmed().left(2);
    if (dos.size() == 2 && dos.at(0).isDigit() && dos.at(1).isDigit())
        return dos;
    return tipo < 0 ? QString() : vb::Format(double(tipo), vb::kMascaraCodigo);
}

QString Agente::nombre() const
{
    // Only code 06 shows razon. Any other code, an empty one included, joins the surname fields,
    // so empty surnames still give " ,  nombres".
    if (codigo() == QLatin1String("06"))
        return razon;
    return apePat + QLatin1Char(' ') + apeMat + QStringLiteral(",  ") + nombres;
}

Agente AgenteDe(const anexos::Fila &contexto)
{
    Agente a;
    const QVariant tipo = ValorDeFila(contexto, QStringLiteral("tip_doc_ret"));
    a.tipoTexto = ValorDeFila(contexto, QStringLiteral("tipo")).toString();
    // tip_doc_ret wins when the context has it. Otherwise the type is the number in tipoTexto's
    // first two characters, so a listed "99 ..." gives 99 and consolidado holds.
    a.tipo = tipo.isValid() ? tipo.toInt() : int(vb::Val(a.tipoTexto.trimmed().left(2)));
    QVariant numero = ValorDeFila(contexto, QStringLiteral("numero"));
    // The number falls back from numero to num_doc_ret. It is read after the type because a type
    // 99 agent stores "0" whatever the context holds.
    if (!numero.isValid())
        numero = ValorDeFila(contexto, QStringLiteral("num_doc_ret"));
    a.numero = a.consolidado() ? QStringLiteral("0") : numero.toString().trimmed();
    a.razon = ValorDeFila(contexto, QStringLiteral("des_razon")).toString();
    a.apePat = ValorDeFila(contexto, QStringLiteral("des_ape_pat")).toString();
    a.apeMat = ValorDeFila(contexto, QStringLiteral("des_ape_mat")).toString();
    a.nombres = ValorDeFila(contexto, QStringLiteral("des_nombres")).toString();
    return a;
}

// The key arrives by value, and the type and number go in under the table's own field names only
// where absent, so a key that already carries them is returned unchanged.
anexos::Fila ClaveConAgente(anexos::Fila clave,
                            const anexos::TablaAnexo &tabla,
                            const Agente &agente)
{
    const QString tipo = tabla.campo(QStringLiteral("tip_doc_ret"));
    QString numero = tabla.campo(QStringLiteral("num_doc_ret"));
    // When the table has no num_doc_ret field, the number goes under num_ruc instead.
    if (numero.isEmpty())
        numero = tabla.campo(QStringLiteral("num_ruc"));
    if (anexos::BuscaEnFila(clave, tipo) == clave.cend())
        clave.insert(tipo, agente.tipo);
    if (anexos::BuscaEnFila(clave, numero) == clave.cend())
        clave.insert(numero, agente.numero);
    return clave;
}

QString PeriodoGrabado(const QString &caja)
{
    const QString t = caja.trimmed();
    // Takes the last four and first two characters of the trimmed box: "03/2005" gives "2005" +
    // "03" = "200503".
    return t.right(4) + t.left(2);
}

QString PeriodoEnCaja(const anexos::Fila &linea)
{
    const QString grabado = ValorDeFila(linea, QStringLiteral("per_tri")).toString().trimmed();
    // The stored per_tri (yyyymm) is tried before the listed periodo (mmyyyy). "200503" and
    // "032005" both give "03/2005", and any other length gives an empty box.
    if (grabado.size() == 6)
        return grabado.mid(4, 2) + QLatin1Char('/') + grabado.left(4);
    const QString listado = ValorDeFila(linea, QStringLiteral("periodo")).toString().trimmed();
    if (listado.size() == 6)
        return listado.left(2) + QLatin1Char('/') + listado.mid(2, 4);
    return {};
}

QDate FechaDeCaja(const QString &texto)
{
    const QString t = texto.trimmed();
    // Slashes must sit at indexes 2 and 5 of a 10-character text. QDate then yields an invalid
    // date for impossible numbers such as 31/02/2005.
    if (t.size() != 10 || t.at(2) != QLatin1Char('/') || t.at(5) != QLatin1Char('/'))
        return {};
    bool okDia, okMes, okAnio;
    const int dia = t.left(2).toInt(&okDia), mes = t.mid(3, 2).toInt(&okMes),
              anio = t.right(4).toInt(&okAnio);
    if (!okDia || !okMes || !okAnio)
        return {};
    return QDate(anio, mes, dia);
}

bool FechaPosteriorAlPeriodo(const QString &fecha, const QString &periodo)
{
    const QDate d = FechaDeCaja(fecha);
    bool okAnio, okMes;
    const int anio = periodo.left(4).toInt(&okAnio), mes = periodo.mid(4, 2).toInt(&okMes);
    if (!d.isValid() || !okAnio || !okMes)
        return false;
    // Compares year*100+month: an issue date of 05/04/2005 gives 200504 against the period
    // "200503", so it is later. An unparsable date or period never gets here and yields false.
    return d.year() * 100 + d.month() > anio * 100 + mes;
}

QList<ItemCombo> TiposComprobante(db::Error *err)
{
    QList<ItemCombo> items;
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT Argumento, Funcion FROM Param WHERE Numero = ?"),
                            {QStringLiteral("233")},
                            err);
    while (q.next()) {
        const QString funcion = q.value(1).toString();
        // A row is offered only when Funcion has '1' at index 67. The description is the first 40
        // characters of Funcion, or empty when its first 15 are blank.
        if (funcion.mid(67, 1) != QLatin1String("1"))
            continue;
        const QString codigo = libreria().CompletaBlancos(q.value(0).toString(), 2);
        const QString descripcion = funcion.left(15).trimmed().isEmpty() ? QString()
                                                                         : funcion.left(40);
        items.append({codigo + QString(5, QLatin1Char(' ')) + descripcion, codigo});
    }
    return items;
}

namespace {

// The integer digits of a receipt's amount.
int EnterosImporte(bool notaCredito)
{
    // Both the box length in FormatoImporte and the automatic point in TeclaImporte read this
    // count, so a credit note is one digit shorter in each.
    return notaCredito ? 11 : 12;
}

} // namespace

montos::FormatoMonto FormatoImporte(bool notaCredito)
{
    montos::FormatoMonto f = montos::ConDecimales();
    // Digit checks are off and the focused mask is cleared, so the box takes typing as it comes.
    // largo ends at 15 for a receipt and 14 for a credit note.
    f.compruebaDigitos = false;
    f.enteros = EnterosImporte(notaCredito);
    // The digits, the point and two decimals.
    f.largo = f.enteros + 3;
    f.enfocada.clear();
    f.mayor = QStringLiteral("999,999,999,999.99");
    return f;
}

QString ImporteGrabado(const QString &texto, int tipoComprobante)
{
    QString t = texto;
    const double v = vb::Val(QuitaComas(t));
    // Separators are removed before parsing. Type 7 negates the value, so "1,250.50" on a credit
    // note is stored as the negative of 1250.50.
    return vb::Format(tipoComprobante == 7 ? -v : v, vb::kMascaraDecimalPlanaSinCeroInicial);
}

int TeclaImporte(const QString &texto, int tecla, bool notaCredito, qsizetype cursor)
{
    const bool punto = texto.contains(QLatin1Char('.'));
    // Once the integer part is full and has no point, any key but Backspace (8) becomes the point:
    // with 12 digits typed, a '5' turns into '.'.
    if (!punto && texto.size() == EnterosImporte(notaCredito) && tecla != 8)
        tecla = '.';
    // A second point is dropped, including one produced by the rule above.
    if (tecla == '.' && punto)
        return 0;
    tecla = libreria().FiltraTeclaNumero(tecla, true, false, false);
    // The library filter may turn the key into 0. A dropped key, Backspace and Enter (13) all
    // return before the decimals check.
    if (tecla == 0 || tecla == 8 || tecla == 13)
        return tecla;
    // Two decimals at most, wherever the key goes.
    QString queda = texto;
    // The key is tried at the cursor, or at the end when the cursor is out of range. With "12.34",
    // a '5' at the end leaves three decimals and is dropped, but the same key before the point is
    // kept.
    queda.insert(cursor < 0 || cursor > queda.size() ? queda.size() : cursor, QChar(tecla));
    const qsizetype enPunto = queda.indexOf(QLatin1Char('.'));
    return enPunto >= 0 && queda.size() - enPunto - 1 > 2 ? 0 : tecla;
}

bool ImporteCabe(const QString &texto, bool notaCredito)
{
    QString t = texto;
    // The plain two-decimal form is measured, not the typed text, so separators do not count:
    // "1,234,567,890,123" becomes 16 characters and does not fit 15.
    return vb::Format(vb::Val(QuitaComas(t)), vb::kMascaraDecimalPlana).size()
           <= FormatoImporte(notaCredito).largo;
}

QString MovimientoBancario(const QString &monto)
{
    if (monto.trimmed().isEmpty())
        return {};
    QString t = monto;
    // The amount is first rounded through the two-decimal mask, so the division works on the value
    // as shown: 8.00 gives 10,000.00.
    const double v = vb::Val(vb::Format(vb::Val(QuitaComas(t)), vb::kMascaraDecimalPlana));
    return vb::Format(v / 0.0008, vb::kMascaraDecimal);
}

TextosPeriodo TextosDePeriodo(const QString &casilla, const Agente &agente)
{
    const QString razonSocial = QStringLiteral("Apellidos y nombres, denominación o razón social");
    const QString retenido = QStringLiteral("Monto retenido");
    const QString agenteRet = QStringLiteral("Datos de Identificación del Agente de Retención");
    const QString ruc = QStringLiteral("RUC");
    const QString nombreSegun = agente.codigo() == QLatin1String("06") ? razonSocial : QString();
    // The box's integer value selects the case. Any unlisted box, including text that is not a
    // number (toInt gives 0), gets the box 522 texts. For 106 and 108, the name caption is set
    // only when the agent's code is 06.
    switch (casilla.trimmed().toInt()) {
    case 106:
        return {QStringLiteral("Detalle de la Casilla 106 - Otras Rentas de Segunda Categoría"),
                QStringLiteral("Número de documento"),
                nombreSegun,
                QStringLiteral("Ingreso atribuido"),
                QStringLiteral("Detalle de otras rentas de segunda categoría"),
                {},
                true,
                1067};
    case 108:
        // The design caption names the second category; this box is the fourth.
        return {QStringLiteral("Detalle de la casilla 108 - Otras rentas de cuarta categoría"),
                {},
                nombreSegun,
                QStringLiteral("Ingreso atribuido"),
                QStringLiteral("Detalle de otras rentas de cuarta categoría"),
                {},
                true,
                1065};
    case 111:
        return {QStringLiteral("Detalle de la Casilla 111 - Total Rentas de Quinta Categoría"),
                ruc,
                razonSocial,
                QStringLiteral("Remuneración Mensual."),
                QStringLiteral("Detalle de rentas de quinta categoría"),
                {},
                true,
                1065};
    // clang-format off
    case 129:
        return {QStringLiteral("Detalle de la Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría"), ruc,
                razonSocial, retenido, {}, agenteRet, true, 1043};
    // Boxes 130, 131 and the default hide the type (muestraTipo false); 106, 108, 111 and 129 show
    // it.
    case 130:
        return {QStringLiteral("Detalle de la Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría"), ruc,
                razonSocial, retenido,
                QStringLiteral("Detalle de Impuesto Retenido sobre rentas de cuarta categoría"), {}, false, 1043};
    case 131:
        return {QStringLiteral("Detalle de la Casilla 131 - Impuesto retenido sobre Rentas de Quinta categoría"), ruc,
                razonSocial, retenido,
                QStringLiteral("Detalle de Impuesto Retenido sobre rentas de quinta categoría"), {}, false, 1043};
    default:
        return {QStringLiteral("Detalle de la Casilla 522 - ITF (Impuesto a las Transacciones Financieras)"), ruc,
                QStringLiteral("Razón Social"), retenido, QStringLiteral("Detalle de la Entidad Bancaria/Financiera"),
                {}, false, 1064};
        // clang-format on
    }
}

} // namespace lineasagente
