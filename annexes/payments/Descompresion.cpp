#include "annexes/payments/Descompresion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <sys/stat.h>

#include <memory>

namespace personalizado {

namespace {

struct CierraZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct CierraEntrada
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

bool esEnlace(zip_t *z, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) != 0)
        return false;
    if (sistema != ZIP_OPSYS_UNIX)
        return false;
    return ((atributos >> 16) & S_IFMT) == S_IFLNK;
}

const QString kNoValido = QStringLiteral("El archivo no es un archivo zip válido.");

// The name an entry stands for: its last path component, after a slash or a
// backslash; a folder entry stands for its own last component.
QString ultimoComponente(const QString &nombre)
{
    QString n = QString(nombre).replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.endsWith(QLatin1Char('/')))
        n.chop(1);
    return n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
}

bool esCarpeta(const QString &nombre)
{
    return nombre.endsWith(QLatin1Char('/')) || nombre.endsWith(QLatin1Char('\\'));
}

ResultadoDescompresion falla(const QString &carpeta,
                             const QStringList &nombres,
                             const QString &motivo)
{
    BorraArchivos(carpeta, nombres);
    ResultadoDescompresion r;
    r.motivo = motivo;
    return r;
}

} // namespace

void BorraArchivos(const QString &carpeta, const QStringList &nombres)
{
    const QDir dir(carpeta);
    for (const QString &n : nombres) {
        const QString ruta = dir.filePath(n);
        // QFile::remove removes a link itself; exists() would follow it.
        if (QFileInfo(ruta).isSymLink() || QFileInfo::exists(ruta))
            QFile::remove(ruta);
    }
}

ResultadoDescompresion Descomprime(const QString &archivo,
                                   const QString &carpeta,
                                   const QStringList &nombres,
                                   const LimitesDescompresion &limites)
{
    BorraArchivos(carpeta, nombres);
    int error = 0;
    std::unique_ptr<zip_t, CierraZip> z(
        zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &error));
    if (!z)
        return falla(carpeta, nombres, kNoValido);

    const zip_int64_t entradas = zip_get_num_entries(z.get(), 0);
    // Every entry is checked before anything is written.
    struct Extraccion
    {
        zip_uint64_t indice;
        QString nombre;
    };
    QList<Extraccion> plan;
    QStringList vistos;
    qint64 declarado = 0;
    for (zip_int64_t i = 0; i < entradas; ++i) {
        const char *bruto = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString nombre = bruto ? QString::fromUtf8(bruto) : QString();
        // The stored path decides nothing: an expected file is taken by its
        // last component wherever it is stored, under our own name in the
        // case we expect; any other entry is passed over unread.
        const QString ultimo = ultimoComponente(nombre);
        QString propio;
        for (const QString &n : nombres)
            if (n.compare(ultimo, Qt::CaseInsensitive) == 0)
                propio = n;
        if (propio.isEmpty())
            continue;
        // A delivery names each of its files once, as a file.  One that names
        // a file twice (a stray copy under another path, a folder of that
        // name) does not say which copy is meant: it is refused as a damaged
        // archive is, and nothing of it is loaded.
        if (esCarpeta(nombre) || vistos.contains(propio))
            return falla(carpeta, nombres, kNoValido);
        vistos << propio;
        if (esEnlace(z.get(), zip_uint64_t(i)))
            return falla(carpeta,
                         nombres,
                         QStringLiteral("El archivo contiene un enlace: ") + nombre);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return falla(carpeta, nombres, QStringLiteral("No se puede leer la entrada ") + nombre);
        if (qint64(st.size) > limites.porEntrada || st.size > zip_uint64_t(limites.porEntrada))
            return falla(carpeta,
                         nombres,
                         QStringLiteral("La entrada excede el tamaño permitido: ") + nombre);
        declarado += qint64(st.size);
        if (declarado > limites.total)
            return falla(carpeta, nombres, QStringLiteral("El archivo excede el tamaño permitido."));
        plan.append({zip_uint64_t(i), propio});
    }

    ResultadoDescompresion r;
    const QDir dir(carpeta);
    qint64 escrito = 0;
    char buffer[65536];
    for (const Extraccion &e : plan) {
        std::unique_ptr<zip_file_t, CierraEntrada> f(zip_fopen_index(z.get(), e.indice, 0));
        if (!f)
            return falla(carpeta,
                         nombres,
                         QStringLiteral("No se puede leer la entrada ") + e.nombre);
        const QString ruta = dir.filePath(e.nombre);
        QFile salida(ruta);
        // NewOnly: never through a link or onto a file someone put there meanwhile.
        if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return falla(carpeta, nombres, QStringLiteral("No se puede escribir ") + ruta);
        qint64 deEntrada = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(f.get(), buffer, sizeof buffer);
            if (n < 0)
                return falla(carpeta,
                             nombres,
                             QStringLiteral("La entrada está dañada: ") + e.nombre);
            if (n == 0)
                break;
            deEntrada += n;
            escrito += n;
            // The sizes the archive declares are not trusted.
            if (deEntrada > limites.porEntrada)
                return falla(carpeta,
                             nombres,
                             QStringLiteral("La entrada excede el tamaño permitido: ") + e.nombre);
            if (escrito > limites.total)
                return falla(carpeta,
                             nombres,
                             QStringLiteral("El archivo excede el tamaño permitido."));
            if (salida.write(buffer, n) != n)
                return falla(carpeta, nombres, QStringLiteral("No se puede escribir ") + ruta);
        }
        if (!salida.flush())
            return falla(carpeta, nombres, QStringLiteral("No se puede escribir ") + ruta);
        salida.close();
        r.escritos << ruta;
    }
    r.ok = true;
    return r;
}

} // namespace personalizado
