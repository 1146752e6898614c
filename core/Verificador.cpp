#include "core/Verificador.h"

#include "platform/Libreria.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>

#include <cmath>

// ---- order-number verifier -------------------------------------------------

namespace {

// Trims blanks only (tabs and line ends stay).
QString quitaBlancos(const QString &texto)
{
    int inicio = 0;
    int fin = texto.size();
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QString reduce(const QString &numero)
{
    return quitaBlancos(numero.left(17));
}

} // namespace

QString DigitoVerificador(const QString &numero)
{
    // The family's modulus-11 check digit of the reduced number.
    const QString texto = reduce(numero);
    if (texto.isEmpty())
        return QString();
    return Libreria().DigitoChequeo(texto);
}

QString CalculaVerificador(const QString &control, const QString &orden)
{
    const QString primero = DigitoVerificador(control).mid(8, 1);
    const QString unido = reduce(control) + orden + primero;
    return primero + DigitoVerificador(unido).right(1);
}

bool ValidaVerificador(const QString &control, const QString &orden, const QString &verificador)
{
    return verificador == CalculaVerificador(control, orden);
}

// ---- record control code ---------------------------------------------------
//
// Every field but cNumero, in field order, is written into one canonical text,
// preceded by the record-control setting:
//     "S" setting "|"  then per field  "N"  for a null value (also a null
//                                           text, null bytes or an invalid
//                                           date: the engine stores NULL), or
//                                      length ":" text  for any other value
// where the text of a value is
//   - a number (integer, floating, boolean): its plain decimal form: whole
//     values as integers (6, 6.0 and true-as-1 alike), others in the shortest
//     form that reads back as the same double (0.1, 1234.5);
//   - a text: the text as it stands (no trimming, case kept; "" is distinct
//     from null).  In a column the record reports as numeric, a text that
//     spells a plain number ("6", " 6.0 ", "-1.5e2") counts as that number, as
//     the engine stores it so;
//   - a date: yyyy-MM-dd, a date and time: yyyy-MM-ddThh:mm:ss.zzz, a time
//     hh:mm:ss.zzz (the texts the engine stores);
//   - bytes: their hexadecimal digits.
// So the code of a row is the same whether it is computed from the values a
// writer set or from the row read back.  The canonical text, as UTF-8, is
// hashed with 64-bit FNV-1a and the hash taken modulo 1 000 000, written as six
// digits with leading zeros.

namespace {

struct Campo
{
    QString nombre;
    QVariant valor;
    bool columnaNumerica = false;
};

bool esTipoNumerico(int tipo)
{
    switch (tipo) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Null as the database stores it: besides a null variant, a null QString, null
// bytes and an invalid date or time are bound as NULL.
bool esNulo(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    case QMetaType::QTime:
        return !v.toTime().isValid();
    default:
        return false;
    }
}

QString textoNumero(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e18)
        return QString::number(qlonglong(v));
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString textoValor(const QVariant &valor, bool columnaNumerica)
{
    const int tipo = valor.typeId();
    switch (tipo) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QString::number(valor.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return QString::number(valor.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return textoNumero(valor.toDouble());
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(valor.toByteArray().toHex());
    default:
        break;
    }
    const QString texto = valor.toString();
    if (columnaNumerica) {
        static const QRegularExpression numero(
            QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
        if (numero.match(texto).hasMatch()) {
            const QString t = texto.trimmed();
            bool entero = false;
            const qlonglong n = t.toLongLong(&entero);
            if (entero)
                return QString::number(n);
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok && std::isfinite(d))
                return textoNumero(d);
        }
    }
    return texto;
}

QString calcula(const QList<Campo> &campos, int configuracion)
{
    QString canonico = QLatin1Char('S') + QString::number(configuracion) + QLatin1Char('|');
    for (const Campo &c : campos) {
        if (c.nombre.compare(QLatin1String("cNumero"), Qt::CaseInsensitive) == 0)
            continue;
        if (esNulo(c.valor)) {
            canonico += QLatin1Char('N');
            continue;
        }
        const QString texto = textoValor(c.valor, c.columnaNumerica);
        canonico += QString::number(texto.size()) + QLatin1Char(':') + texto;
    }
    quint64 hash = 14695981039346656037ULL;
    const QByteArray bytes = canonico.toUtf8();
    for (const char b : bytes) {
        hash ^= quint8(b);
        hash *= 1099511628211ULL;
    }
    return QStringLiteral("%1").arg(hash % 1000000ULL, 6, 10, QLatin1Char('0'));
}

} // namespace

QString CalculaControl(const QSqlRecord &registro, int configuracion)
{
    QList<Campo> campos;
    campos.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField f = registro.field(i);
        campos.append({f.name(), f.value(), esTipoNumerico(f.metaType().id())});
    }
    return calcula(campos, configuracion);
}

QString CalculaControl(const QList<QPair<QString, QVariant>> &campos, int configuracion)
{
    QList<Campo> lista;
    lista.reserve(campos.size());
    for (const auto &p : campos)
        lista.append({p.first, p.second, false});
    return calcula(lista, configuracion);
}
