#include "platform/Libreria.h"

#include "platform/messages.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool esDigito(int c)
{
    return c >= '0' && c <= '9';
}
bool esLetraAscii(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool esLetraEspanola(int c)
{
    static const QString letras = QStringLiteral("ÁÉÍÓÚÜÑáéíóúüñ");
    return c > 127 && c <= 0xFFFF && letras.contains(QChar(c));
}

bool esLetra(int c)
{
    return esLetraAscii(c) || esLetraEspanola(c);
}

bool esCaracterNombre(int c, bool digitos)
{
    return esLetra(c) || c == ' ' || c == '\'' || c == '.' || c == '-' || c == '&'
           || (digitos && esDigito(c));
}

bool esCaracterAlfanum(int c, bool separadores, bool letrasEspanolas)
{
    if (esLetraAscii(c) || esDigito(c))
        return true;
    if (separadores && (c == ' ' || c == '-' || c == '/' || c == '.'))
        return true;
    return letrasEspanolas && esLetraEspanola(c);
}

// dd/mm/yyyy, strictly two, two and four digits.
// The number the ASCII digits texto[desde, desde + n) spell; -1 when one is no digit.
int digitos(const QString &texto, int desde, int n)
{
    int v = 0;
    for (int i = desde; i < desde + n; ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// dd/mm/yyyy (read without a pattern matcher: the imports check it for every
// record).
QDate leeFecha(const QString &texto)
{
    if (texto.size() != 10 || texto.at(2) != QLatin1Char('/') || texto.at(5) != QLatin1Char('/'))
        return {};
    const int d = digitos(texto, 0, 2), m = digitos(texto, 3, 2), a = digitos(texto, 6, 4);
    if (d < 0 || m < 0 || a < 0)
        return {};
    return QDate(a, m, d);
}

// mm/yyyy as the first day of that month.
QDate leePeriodo(const QString &texto)
{
    if (texto.size() != 7 || texto.at(2) != QLatin1Char('/'))
        return {};
    const int m = digitos(texto, 0, 2), a = digitos(texto, 3, 4);
    if (m < 0 || a < 0)
        return {};
    return QDate(a, m, 1);
}

QChar caracterRelleno(const QString &relleno)
{
    return relleno.isEmpty() ? QLatin1Char(' ') : relleno.at(0);
}

} // namespace

bool Libreria::ExisteArchivo(const QString &ruta) const
{
    if (ruta.trimmed().isEmpty())
        return false;
    const QFileInfo info(localPath(ruta));
    return info.exists() && !info.isDir();
}

bool Libreria::EsRucValido(const QString &ruc) const
{
    if (ruc.size() != 11)
        return false;
    for (const QChar c : ruc)
        if (!esDigito(c.unicode()))
            return false;
    static const QStringList prefijos = {QStringLiteral("10"),
                                         QStringLiteral("15"),
                                         QStringLiteral("16"),
                                         QStringLiteral("17"),
                                         QStringLiteral("20")};
    if (!prefijos.contains(QStringView(ruc).left(2)))
        return false;
    static const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += pesos[i] * (ruc.at(i).unicode() - '0');
    int d = 11 - suma % 11;
    if (d == 10)
        d = 0;
    else if (d == 11)
        d = 1;
    return ruc.at(10).unicode() - '0' == d;
}

QString Libreria::DigitoChequeo(const QString &texto) const
{
    if (texto.isEmpty())
        return QString();
    int suma = 0;
    int peso = 2;
    for (int i = texto.size() - 1; i >= 0; --i) {
        const int c = texto.at(i).unicode();
        if (esDigito(c))
            suma += peso * (c - '0');
        peso = peso == 7 ? 2 : peso + 1;
    }
    int d = 11 - suma % 11;
    if (d == 10)
        d = 0;
    else if (d == 11)
        d = 1;
    return texto + QString::number(d);
}

QString Libreria::CompletaBlancos(const QString &texto, int ancho) const
{
    if (ancho <= 0)
        return QString();
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

bool Libreria::EsFechaValida(const QString &fecha, const QString &desde, const QString &hasta) const
{
    const QDate f = leeFecha(fecha);
    const QDate d = leeFecha(desde);
    const QDate h = leeFecha(hasta);
    if (!f.isValid() || !d.isValid() || !h.isValid())
        return false;
    return f >= d && f <= h;
}

bool Libreria::EsAlfanumerico(const QString &texto, bool separadores, bool letrasEspanolas) const
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (!esCaracterAlfanum(c.unicode(), separadores, letrasEspanolas))
            return false;
    return true;
}

int Libreria::FiltraTeclaNumero(int tecla, bool punto, bool signo, bool miles) const
{
    if (esDigito(tecla) || tecla == kBackspace)
        return tecla;
    if ((punto && tecla == '.') || (signo && tecla == '-') || (miles && tecla == ','))
        return tecla;
    return 0;
}

int Libreria::FiltraTeclaAlfanum(int tecla, bool separadores, bool letrasEspanolas) const
{
    if (tecla == kBackspace)
        return tecla;
    if (tecla == kEnter)
        return 0;
    return esCaracterAlfanum(tecla, separadores, letrasEspanolas) ? tecla : 0;
}

bool Libreria::EsNumerico(const QString &texto, bool punto, bool signo, bool miles) const
{
    int i = 0;
    const int n = texto.size();
    if (signo && i < n && texto.at(i) == QLatin1Char('-'))
        ++i;
    bool digito = false;
    bool enDecimales = false;
    for (; i < n; ++i) {
        const int c = texto.at(i).unicode();
        if (esDigito(c)) {
            digito = true;
        } else if (c == '.' && punto && !enDecimales) {
            enDecimales = true;
        } else if (c == ',' && miles && !enDecimales && i > 0 && esDigito(texto.at(i - 1).unicode())
                   && i + 1 < n && esDigito(texto.at(i + 1).unicode())) {
            // a thousands separator between two digits
        } else {
            return false;
        }
    }
    return digito;
}

QString Libreria::RellenaDerecha(const QString &texto, int ancho, const QString &relleno) const
{
    return texto.leftJustified(ancho, caracterRelleno(relleno), false);
}

QString Libreria::RellenaIzquierda(const QString &texto, int ancho, const QString &relleno) const
{
    return texto.rightJustified(ancho, caracterRelleno(relleno), false);
}

int Libreria::TeclaMayuscula(int &tecla) const
{
    if (tecla > 0 && tecla <= 0xFFFF) {
        const QChar mayuscula = QChar(tecla).toUpper();
        // stays within the single-byte character set of the family's files
        if (mayuscula.unicode() <= 0xFF)
            tecla = mayuscula.unicode();
    }
    return tecla;
}

int Libreria::MuestraMensaje(
    const QString &mensaje, const QString &titulo, int tipo, int n1, int n2) const
{
    Q_UNUSED(n1);
    Q_UNUSED(n2);
    msg::Icon icono = msg::Icon::None;
    switch (tipo) {
    case 1:
        icono = msg::Icon::Critical;
        break;
    case 2:
        icono = msg::Icon::Exclamation;
        break;
    case 3:
        icono = msg::Icon::Question;
        break;
    case 4:
        icono = msg::Icon::Information;
        break;
    default:
        break;
    }
    return int(msg::show(mensaje, titulo, icono, msg::Buttons::Ok));
}

bool Libreria::EsPeriodoValido(const QString &periodo,
                               const QString &desde,
                               const QDate &hasta) const
{
    const QDate p = leePeriodo(periodo);
    const QDate d = leePeriodo(desde);
    if (!p.isValid() || !d.isValid() || !hasta.isValid())
        return false;
    return p >= d && p <= hasta;
}

bool Libreria::EsPeriodoValido(const QString &periodo,
                               const QString &desde,
                               const QString &hasta) const
{
    return EsPeriodoValido(periodo, desde, leeFecha(hasta));
}

bool Libreria::EsNombreValido(const QString &texto, bool digitos) const
{
    for (const QChar c : texto)
        if (!esCaracterNombre(c.unicode(), digitos))
            return false;
    return true;
}

int Libreria::FiltraTeclaNombre(int tecla, bool digitos) const
{
    if (tecla == kBackspace)
        return tecla;
    return esCaracterNombre(tecla, digitos) ? tecla : 0;
}
