/*
 * Writes a zip of per-number text files for a RUC. escribeArchivoPersonalizado takes the base name
 * and each entry's name from the personalizado functions. It turns each list of lines into CP1252
 * text with CRLF endings through textoArchivo, then hands the entries to escribeZip, which builds
 * the archive with libzip. lineaRegistro turns fields into a pipe-ended line, and
 * datosPersonalizadosDeMuestra uses it to fill sample lines per file number, one list per file.
 */
#include "tools/Personalizado.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "platform/Libreria.h"
#include "platform/cp1252.h"
#include "tools/Entorno.h"

#include <QDir>
#include <QFile>

#include <zip.h>

namespace vuk {

bool escribeZip(const QString &ruta,
                const QList<QPair<QString, QByteArray>> &entradas,
                QString *error)
{
    // Removes any old archive first, so nothing stale is left if creation fails below.
    QFile::remove(ruta);
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!z) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(ruta);
        return false;
    }
    // The contents must live until zip_close.
    QList<QByteArray> datos;
    for (const auto &e : entradas)
        datos << e.second;
    for (int i = 0; i < entradas.size(); ++i) {
        zip_source_t *s
            = zip_source_buffer(z, datos.at(i).constData(), zip_uint64_t(datos.at(i).size()), 0);
        if (!s
            || zip_file_add(z,
                            entradas.at(i).first.toUtf8().constData(),
                            s,
                            ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                   < 0) {
            // A source that zip_file_add did not take is still owned by the caller and must be
            // freed here.
            if (s)
                zip_source_free(s);
            if (error)
                *error = QStringLiteral("cannot add %1: %2")
                             .arg(entradas.at(i).first, QString::fromUtf8(zip_strerror(z)));
            // Discarding closes the archive without writing anything.
            zip_discard(z);
            return false;
        }
    }
    // When zip_close fails, libzip leaves the archive open, so it still has to be discarded.
    if (zip_close(z) != 0) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2")
                         .arg(ruta, QString::fromUtf8(zip_strerror(z)));
        zip_discard(z);
        return false;
    }
    return true;
}

// Every line, the last one included, ends in CRLF after CP1252 encoding. An empty list gives an
// empty file.
QByteArray textoArchivo(const QStringList &lineas)
{
    QByteArray out;
    for (const QString &l : lineas) {
        cp1252::append(out, l);
        out += "\r\n";
    }
    return out;
}

// Every field is followed by a pipe, so {"a", "", "b"} gives "a||b|". Empty fields still keep
// their place.
QString lineaRegistro(const QStringList &campos)
{
    QString out;
    for (const QString &c : campos)
        out += c + QLatin1Char('|');
    return out;
}

QString escribeArchivoPersonalizado(const QString &carpeta,
                                    const QString &ruc,
                                    const QList<QStringList> &lineas,
                                    QString *error)
{
    // An empty base name stands for a RUC that was rejected, and the file is never written.
    const QString base = personalizado::KeyNombreArchivo(ruc, Libreria());
    if (base.isEmpty()) {
        if (error)
            *error = QStringLiteral("a RUC has 11 characters: %1").arg(ruc);
        return QString();
    }
    if (!QDir().mkpath(carpeta)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(carpeta);
        return QString();
    }
    QList<QPair<QString, QByteArray>> entradas;
    for (int k = 1; k <= personalizado::kArchivos; ++k)
        entradas.append({personalizado::NombreArchivo(base, k), textoArchivo(lineas.value(k - 1))});
    const QString ruta = QDir(carpeta).filePath(base + QStringLiteral(".zip"));
    if (!escribeZip(ruta, entradas, error))
        return QString();
    return ruta;
}

QList<QStringList> datosPersonalizadosDeMuestra(const QString &ruc)
{
    // The sample content is the same for any RUC.
    Q_UNUSED(ruc)
    // Payers: RUCs with their check digit, none of them a sample taxpayer.
    const QString pagadorA = rucWithCheckDigit(QStringLiteral("2010012345"));
    const QString pagadorB = rucWithCheckDigit(QStringLiteral("2050067890"));
    const QString banco = rucWithCheckDigit(QStringLiteral("2010004701"));
    QList<QStringList> l(personalizado::kArchivos);
    // File k's lines go to index k - 1, matching the numbering in escribeArchivoPersonalizado.
    auto add = [&l](int k, const QStringList &campos) { l[k - 1] << lineaRegistro(campos); };
    // 01 rent payments, 07 direct payments of second-category tax.
    add(1, {"200501", "8390", "00012345", "20050215", "120.00", ""});
    add(1, {"200502", "8390", "00012346", "20050314", "120.00", "1.50"});
    add(7, {"200506", "4819", "7788", "20050710", "45.00", ""});
    // 02, 04, 05 income by payer and period; 06 tax on transactions; 09-11 withheld.
    add(2, {"06", pagadorA, "INVERSIONES ANDINAS S.A.", "200503", "1500.00"});
    add(4, {"06", pagadorB, "CONSULTORA DEL SUR S.A.C.", "200504", "800.00"});
    add(5, {"06", pagadorB, "CONSULTORA DEL SUR S.A.C.", "200501", "3200.00"});
    add(5, {"06", pagadorB, "CONSULTORA DEL SUR S.A.C.", "200502", "3200.00"});
    add(6, {"06", banco, "BANCO DE LA CIUDAD", "200512", "12.40"});
    add(9, {"06", pagadorA, "INVERSIONES ANDINAS S.A.", "200503", "75.00"});
    add(10, {"06", pagadorB, "CONSULTORA DEL SUR S.A.C.", "200504", "80.00"});
    add(11, {"06", pagadorB, "CONSULTORA DEL SUR S.A.C.", "200501", "160.00"});
    // 03 fee receipts (one credit note), 08 payments on account.
    add(3,
        {"06",
         pagadorA,
         "INVERSIONES ANDINAS S.A.",
         "200505",
         "02",
         "1",
         "123",
         "20050510",
         "2000.00"});
    add(3,
        {"06",
         pagadorA,
         "INVERSIONES ANDINAS S.A.",
         "200506",
         "02",
         "1",
         "150",
         "20050602",
         "1800.00"});
    add(3,
        {"06", pagadorA, "INVERSIONES ANDINAS S.A.", "200506", "07", "1", "9", "20050615", "200.00"});
    add(8, {"200505", "4819", "55501", "20050612", "", "", "", "300.00", ""});
    // The empty trailing fields keep their positions: this row becomes
    // "200506|0948|55502|20050712|50.00|||||".
    add(8, {"200506", "0948", "55502", "20050712", "50.00", "", "", "", ""});
    return l;
}

} // namespace vuk
