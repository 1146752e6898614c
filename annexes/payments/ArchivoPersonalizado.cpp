/*
 * Reads and checks the eleven text files of a personalised archive. Archivos gives the fixed
 * layout per file, and KeyNombreArchivo and NombreArchivo build the names. Lineas decodes a file's
 * bytes and indexes its records as views over one string. CuentaPye and SeparaCampos then work on
 * those views.
 */
#include "annexes/payments/ArchivoPersonalizado.h"

#include "platform/Libreria.h"
#include "platform/cp1252.h"

namespace personalizado {

namespace {

// The blanks the family's text files pad with.
bool esBlanco(QChar c)
{
    return c == QLatin1Char(' ');
}

QStringView recorta(QStringView texto)
{
    // Only spaces are trimmed; a tab or a stray line feed stays in the view.
    qsizetype i = 0, j = texto.size();
    while (i < j && esBlanco(texto.at(i)))
        ++i;
    while (j > i && esBlanco(texto.at(j - 1)))
        --j;
    return texto.mid(i, j - i);
}

bool esBlancaOVacia(QStringView linea)
{
    for (const QChar c : linea)
        if (!esBlanco(c))
            return false;
    return true;
}

} // namespace

const QList<ArchivoDeDatos> &Archivos()
{
    // Entry k - 1 is file k. Files 1 and 7 share the payment table, and the seven
    // amount-per-period files share TMP_F0762DETRTA and its five '|'.
    static const QList<ArchivoDeDatos> archivos{
        {1, kPago, "TMP_F0762PAGOS", "100", 6},
        {2, kMontoPeriodo, "TMP_F0762DETRTA", "106", 5},
        {3, kRecibo, "TMP_F0762RETDET", "107", 9},
        {4, kMontoPeriodo, "TMP_F0762DETRTA", "108", 5},
        {5, kMontoPeriodo, "TMP_F0762DETRTA", "111", 5},
        {6, kMontoPeriodo, "TMP_F0762DETRTA", "522", 5},
        {7, kPago, "TMP_F0762PAGOS", "529", 6},
        {8, kPagoCuenta, "TMP_F0762PAGCTA", "127", 9},
        {9, kMontoPeriodo, "TMP_F0762DETRTA", "129", 5},
        {10, kMontoPeriodo, "TMP_F0762DETRTA", "130", 5},
        {11, kMontoPeriodo, "TMP_F0762DETRTA", "131", 5},
    };
    return archivos;
}

QString SustituyeDigitos(const QString &ruc)
{
    // Digit d becomes kTabla[d].
    static constexpr char kTabla[] = "7390518624";
    QString out = ruc;
    for (QChar &c : out)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QLatin1Char(kTabla[c.unicode() - '0']);
    return out;
}

QString KeyNombreArchivo(const QString &ruc, const Libreria &libreria)
{
    if (ruc.size() != 11)
        return QString();
    const QString cuerpo = QStringLiteral("762") + SustituyeDigitos(ruc);
    const QString chequeo = libreria.DigitoChequeo(cuerpo);
    // The body is "762" plus the 11 substituted characters, 14 in all. The last character of the
    // check result goes in front, giving 15.
    return chequeo.right(1) + cuerpo;
}

QString NombreArchivo(const QString &base, int numero)
{
    // Example: base "X" gives "X.003" for file 3 and "X.011" for file 11.
    return base + QStringLiteral(".0") + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

QStringList NombresArchivos(const QString &base)
{
    QStringList out;
    for (int k = 1; k <= kArchivos; ++k)
        out << NombreArchivo(base, k);
    return out;
}

LineasArchivo::LineasArchivo(const QStringList &lineas)
{
    for (const QString &l : lineas) {
        // Lines are joined with no separator, and each start and length is kept so at(i) returns
        // exactly line i.
        m_inicio.append(m_texto.size());
        m_largo.append(l.size());
        m_texto += l;
    }
}

LineasArchivo Lineas(const QByteArray &contenido)
{
    LineasArchivo out;
    out.m_texto = cp1252::decode(contenido);
    const QStringView texto(out.m_texto);
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    while (inicio < n) {
        qsizetype fin = texto.indexOf(QLatin1Char('\r'), inicio);
        if (fin < 0)
            fin = n;
        // The first empty or all-space line ends the records and anything after it is ignored, so
        // "a|\r\n\r\nb|" yields one record.
        if (esBlancaOVacia(texto.mid(inicio, fin - inicio)))
            break;
        out.m_inicio.append(inicio);
        out.m_largo.append(fin - inicio);
        inicio = fin + 1;
        if (inicio < n && texto.at(inicio) == QLatin1Char('\n'))
            ++inicio;
    }
    return out;
}

bool CuentaPye(const LineasArchivo &lineas, int separadores, int *lineaFallida)
{
    bool bien = true;
    int primera = 0;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QStringView linea = recorta(lineas.at(i));
        if (!linea.endsWith(QLatin1Char('|'))) {
            if (bien)
                primera = int(i + 1);
            bien = false;
            break;
        }
        if (linea.count(QLatin1Char('|')) != separadores && bien) {
            bien = false;
            primera = int(i + 1);
        }
    }
    if (lineaFallida)
        *lineaFallida = primera;
    return bien;
}

QStringList SeparaCampos(const QString &linea)
{
    QStringList campos;
    SeparaCampos(linea, campos);
    return campos;
}

void SeparaCampos(QStringView linea, QStringList &campos)
{
    qsizetype n = 0;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype p = linea.indexOf(QLatin1Char('|'), inicio);
        if (p < 0)
            break;
        const QStringView campo = recorta(linea.mid(inicio, p - inicio));
        // Strings left from a previous line are refilled in place, and the final resize drops
        // extra ones. For example, " a |b|c" gives ["A", "B"].
        if (n < campos.size()) {
            QString &c = campos[n];
            c.resize(0);
            c.append(campo);
            c = std::move(c).toUpper(); // in place
        } else {
            campos.append(campo.toString().toUpper());
        }
        ++n;
        inicio = p + 1;
    }
    campos.resize(n);
}

} // namespace personalizado
