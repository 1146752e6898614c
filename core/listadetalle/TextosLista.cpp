/*
 * Builds the texts and value lists an annex list shows: a row-count label that is blank for zero
 * rows, a formatted total that is blank when it reads as the empty value, and a PARAM group's
 * items sorted by their numeric argument. It also builds the text of a failed database call, which
 * CuentaFilas shows before answering 0.
 */
#include "core/listadetalle/TextosLista.h"

#include "core/Globales.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QSqlQuery>

#include <algorithm>

namespace anexos {

QString TextoCuenta(long filas, const QString &formato)
{
    // Zero rows gives the empty text rather than the format with 0; any other count, negative
    // included, fills %1.
    return filas == 0 ? QString() : formato.arg(filas);
}

QString TextoTotal(const TablaAnexo &tabla, const QString &mascara, const QString &vacio)
{
    const QString t = vb::Format(tabla.SumaTexto(), mascara);
    // The comparison ignores the padding the mask adds, but the returned text keeps that padding.
    return t.trimmed() == vacio ? QString() : t;
}

QList<QPair<int, QString>> ValoresDeGrupo(const QString &numero, db::Error *err, int ancho)
{
    QList<QPair<double, QPair<int, QString>>> filas;
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT funcion, argumento FROM param WHERE numero = ?"),
                            {numero},
                            err);
    while (q.next()) {
        const double v = vb::Val(q.value(1).toString());
        // int(v) truncates, so an argument "3.7" becomes item value 3 while it still sorts as 3.7.
        filas.append({v, {int(v), q.value(0).toString().left(ancho)}});
    }
    std::stable_sort(filas.begin(), filas.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    QList<QPair<int, QString>> out;
    for (const auto &f : filas)
        out << f.second;
    return out;
}

QString TextoError(const db::Error &e)
{
    return QStringLiteral("Error : ") + QString::number(e.number)
           + QStringLiteral(" Descripción : ") + e.text + QLatin1Char(' ');
}

long CuentaFilas(const TablaAnexo &tabla)
{
    db::Error e;
    const long n = tabla.Cuenta({}, &e);
    if (e.isError()) {
        msg::show(TextoError(e), QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
        return 0;
    }
    return n > 0 ? n : 0;
}

} // namespace anexos
