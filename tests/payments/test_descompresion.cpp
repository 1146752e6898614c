// Extracting the personalised data archive: only the eleven names, each by its
// last path component, never outside the work folder, and nothing of them left
// after a refused archive.
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/Descompresion.h"
#include "platform/Libreria.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

using namespace personalizado;

namespace {

// Every archive in these tests is built from this value, so the fixture's eleven names and every
// copied or fresh ArchivoDePrueba agree on the same base.
const QString kRuc = vuk::rucWithCheckDigit(QStringLiteral("1007654321"));

// Returns an empty array when the file cannot be opened, so a missing file never matches any of
// the non-empty contents the tests expect.
QByteArray Lee(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with one entry marked as a symbolic link (its content the target).
bool ZipConEnlace(const QString &ruta, const QString &nombre, const QByteArray &destino)
{
    int e = 0;
    // ZIP_TRUNCATE replaces any file already at ruta instead of adding to it, so the archive holds
    // exactly the one entry added below.
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    if (!z)
        return false;
    // With freep 0, libzip neither copies nor frees destino, and it reads sources only when the
    // archive is closed, so destino must outlive the zip_close call below.
    zip_source_t *s = zip_source_buffer(z, destino.constData(), zip_uint64_t(destino.size()), 0);
    const zip_int64_t i = zip_file_add(z, nombre.toUtf8().constData(), s, 0);
    // On Unix the upper 16 bits of the external attributes hold the file mode, so shifting S_IFLNK
    // | 0777 there marks the entry as a symbolic link with full permissions.
    zip_file_set_external_attributes(z,
                                     zip_uint64_t(i),
                                     0,
                                     ZIP_OPSYS_UNIX,
                                     zip_uint32_t(S_IFLNK | 0777) << 16);
    // The archive is written only at close, so success is judged here rather than at open or add.
    return zip_close(z) == 0;
}

class Descompresion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        // The work folder sits one level below afuera, so an entry that climbs a single ".." lands
        // where Fuera() can see it.
        trabajo = raiz.filePath("VUK/TMP");
        afuera = raiz.filePath("VUK");
        ASSERT_TRUE(QDir().mkpath(trabajo));
        archivo.fila(2, {"06", "20100123451", "PAGADOR", "200503", "1.00"});
        // The loops below index nombres from 0 to 10, so the tests rely on this list holding
        // eleven names.
        nombres = NombresArchivos(archivo.base());
    }
    // Only the eleven expected names are checked, in the order of nombres, so comparing its result
    // with a list also checks that order.
    QStringList Presentes() const
    {
        QStringList out;
        for (const QString &n : nombres)
            if (QFile::exists(QDir(trabajo).filePath(n)))
                out << n;
        return out;
    }
    // Lists only plain files directly in VUK; the TMP work folder is a directory and never shows
    // up here.
    QStringList Fuera() const { return QDir(afuera).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QTemporaryDir raiz;
    QString trabajo, afuera;
    ArchivoDePrueba archivo{kRuc};
    QStringList nombres;
};

} // namespace

TEST_F(Descompresion, ExtractsTheElevenFilesByTheirLastPathComponentAndNothingElse)
{
    // Left by an earlier import: replaced, never loaded again.
    QFile viejo(QDir(trabajo).filePath(nombres.at(4)));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("OLD|");
    viejo.close();

    ArchivoDePrueba a(kRuc);
    // sin(k) drops the k-th of the eleven, here the second and the fifth, and the second then
    // comes back under nested folders beside an unlisted file and a bare folder entry.
    a.sin(2)
        .sin(5)
        .entrada("carpeta/sub/" + nombres.at(1), "06|20100123451|PAGADOR|200503|1.00|\r\n")
        .entrada("LEEME.TXT", "other")
        .entrada("carpeta/", QByteArray());
    const ResultadoDescompresion r = Descomprime(a.escribe(raiz.filePath("in")), trabajo, nombres);
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    QStringList esperados = nombres;
    // Index 4 is the fifth name: it is absent from the archive, and the stale "OLD|" copy is
    // expected to be gone too.
    esperados.removeAt(4);
    EXPECT_EQ(Presentes(), esperados);
    EXPECT_EQ(Lee(QDir(trabajo).filePath(nombres.at(1))),
              QByteArray("06|20100123451|PAGADOR|200503|1.00|\r\n"));
    // Neither the unlisted entry nor the folder entry may appear in the work folder.
    EXPECT_FALSE(QFile::exists(QDir(trabajo).filePath("LEEME.TXT")));
    EXPECT_FALSE(QFileInfo::exists(QDir(trabajo).filePath("carpeta")));
}

// However the archive stores its paths, each of the eleven files lands under
// its own name in the work folder and nothing anywhere else.  Archives stored
// under "/datos/" or beside a stray "../escape.txt" were refused as a whole.
struct CasoRuta
{
    const char *nombre;
    const char *carpeta; // put before each of the eleven names ("ABS" the folder above the work folder)
    const char *extra; // one more entry ("" none)
};
void PrintTo(const CasoRuta &c, std::ostream *os)
{
    *os << c.nombre;
}

class RutaGuardada : public Descompresion, public ::testing::WithParamInterface<CasoRuta>
{};

TEST_P(RutaGuardada, TheElevenFilesLandInTheWorkFolderAndNothingElseIsWritten)
{
    const CasoRuta &c = GetParam();
    // "ABS/" becomes the absolute path of VUK plus a slash, so the stored name points at the
    // folder just above the work folder.
    const QString carpetaGuardada = QString::fromLatin1(c.carpeta).replace("ABS", afuera);
    // A copy, so the fixture's archive stays intact for Presentes and for the expected contents.
    ArchivoDePrueba a = archivo;
    for (int k = 1; k <= 11; ++k)
        a.sin(k);
    // Line k-1 of the fixture belongs to name k-1, which lets each extracted file be checked
    // against the text it was written from.
    const QList<QStringList> &lineas = archivo.lineas();
    for (int k = 1; k <= 11; ++k)
        a.entrada(carpetaGuardada + nombres.at(k - 1), vuk::textoArchivo(lineas.at(k - 1)));
    if (*c.extra)
        a.entrada(QString::fromLatin1(c.extra).replace("ABS", afuera), "X|");
    const ResultadoDescompresion r = Descomprime(a.escribe(raiz.filePath("in")), trabajo, nombres);
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    EXPECT_EQ(Presentes(), nombres);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(Lee(QDir(trabajo).filePath(nombres.at(k - 1))), vuk::textoArchivo(lineas.at(k - 1)))
            << k;
    // Exactly eleven entries, hidden ones included, so no "sub" folder, escape file or leftover is
    // allowed in the work folder.
    EXPECT_EQ(QDir(trabajo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              11);
    EXPECT_TRUE(Fuera().isEmpty()) << Fuera().join(' ').toStdString();
    // Only VUK and the input folder may exist under the root, which catches "../../" entries that
    // climb past VUK.
    EXPECT_EQ(QDir(raiz.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"VUK", "in"}));
}

INSTANTIATE_TEST_SUITE_P(Personalizado,
                         RutaGuardada,
                         ::testing::Values(CasoRuta{"Plano", "", ""},
                                           CasoRuta{"EnCarpeta", "sub/", ""},
                                           CasoRuta{"Absoluta", "/datos/", ""},
                                           CasoRuta{"AbsolutaReal", "ABS/", ""},
                                           CasoRuta{"Unidad", "C:\\datos\\", ""},
                                           CasoRuta{"Sube", "../../", ""},
                                           CasoRuta{"ExtraQueSube", "", "../escape.txt"},
                                           CasoRuta{"ExtraAbsoluto", "", "ABS/evil.001"},
                                           CasoRuta{"ExtraEnUnidad", "", "C:evil.001"},
                                           CasoRuta{"ExtraEnMedio", "sub/", "a/../../x.txt"}),
                         [](const ::testing::TestParamInfo<CasoRuta> &i) {
                             // Each instance is named after its case, for example
                             // Personalizado/RutaGuardada/Plano.
                             return std::string(i.param.nombre);
                         });

struct CasoRechazo
{
    const char *nombre;
    bool enlace;
    // Each size-limit case sets one member to a small value (20 or 30) and the other to 1 << 20,
    // that is 1048576, so the refusal depends on the small one.
    LimitesDescompresion limites;
};
void PrintTo(const CasoRechazo &c, std::ostream *os)
{
    *os << c.nombre;
}

class ArchivoRechazado : public Descompresion, public ::testing::WithParamInterface<CasoRechazo>
{};

TEST_P(ArchivoRechazado, WritesNothingOutsideAndLeavesNoneOfTheElevenNames)
{
    const CasoRechazo &c = GetParam();
    // The path that escribe is expected to return, which the else branch asserts.
    const QString zip = raiz.filePath("in/" + archivo.base() + ".zip");
    // ZipConEnlace writes to this path directly, so the folder has to exist first.
    QDir().mkpath(raiz.filePath("in"));
    if (c.enlace) {
        // One of the eleven stored as a link, under a folder.
        ASSERT_TRUE(
            ZipConEnlace(zip, "sub/" + nombres.at(0), QFile::encodeName(raiz.filePath("secreto"))));
    } else {
        ASSERT_EQ(archivo.escribe(raiz.filePath("in")), zip);
    }
    const ResultadoDescompresion r = Descomprime(zip, trabajo, nombres, c.limites);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.motivo.isEmpty());
    // Nothing written for this archive may remain, whichever entry triggered the refusal.
    EXPECT_TRUE(Presentes().isEmpty()) << Presentes().join(' ').toStdString();
    EXPECT_TRUE(Fuera().isEmpty()) << Fuera().join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("secreto")));
}

INSTANTIATE_TEST_SUITE_P(Personalizado,
                         ArchivoRechazado,
                         ::testing::Values(CasoRechazo{"Enlace", true, {}},
                                           CasoRechazo{"EntradaGrande", false, {20, 1 << 20}},
                                           CasoRechazo{"TotalGrande", false, {1 << 20, 30}}),
                         [](const ::testing::TestParamInfo<CasoRechazo> &i) {
                             return std::string(i.param.nombre);
                         });

// A link among the entries that are not the eleven is never read or written.
TEST_F(Descompresion, AStrayLinkEntryIsPassedOver)
{
    const QString zip = raiz.filePath("in/enlace.zip");
    QDir().mkpath(raiz.filePath("in"));
    // LEEME is not one of the eleven names, so the link entry should be skipped without failing
    // the whole archive.
    ASSERT_TRUE(ZipConEnlace(zip, "LEEME", QFile::encodeName(raiz.filePath("secreto"))));
    const ResultadoDescompresion r = Descomprime(zip, trabajo, nombres);
    EXPECT_TRUE(r.ok) << r.motivo.toStdString();
    EXPECT_TRUE(Presentes().isEmpty());
    // The work folder stays empty, not just free of the eleven names.
    EXPECT_TRUE(QDir(trabajo).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("secreto")));
}

TEST_F(Descompresion, RefusesAFileThatIsNoZipArchive)
{
    const QString falso = raiz.filePath("falso.zip");
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("06|20100123451|PAGADOR|200503|1.00|\r\n");
    f.close();
    // Both plain text under a .zip name and a path that does not exist must fail.
    EXPECT_FALSE(Descomprime(falso, trabajo, nombres).ok);
    EXPECT_FALSE(Descomprime(raiz.filePath("no-existe.zip"), trabajo, nombres).ok);
    EXPECT_TRUE(Presentes().isEmpty());
}

TEST_F(Descompresion, NeverWritesThroughALinkLeftInTheWorkFolder)
{
    const QString secreto = raiz.filePath("secreto");
    QFile s(secreto);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("keep");
    s.close();
    // Makes the work folder's copy of the second name a symbolic link to secreto before
    // extraction.
    ASSERT_TRUE(QFile::link(secreto, QDir(trabajo).filePath(nombres.at(1))));
    const ResultadoDescompresion r = Descomprime(archivo.escribe(raiz.filePath("in")),
                                                 trabajo,
                                                 nombres);
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    // The target keeps its bytes, so the extracted file was not written through the link.
    EXPECT_EQ(Lee(secreto), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(QDir(trabajo).filePath(nombres.at(1))).isSymLink());
}

// An archive that names one of the eleven files twice used to import
// whichever copy came last: a stray "../N.002" after the real one loaded the
// stray's records without a word.  Such a delivery is refused whole, with the
// reason a truncated archive gets, and none of the eleven names is left.
TEST_F(Descompresion, AnArchiveThatNamesAFileTwiceIsRefusedWhole)
{
    // The reason of a truncated archive, to compare with.
    const QString bueno = archivo.escribe(raiz.filePath("in"));
    QByteArray bytes = Lee(bueno);
    // Halving the file cuts off the end of the archive, which yields the reason used for a damaged
    // archive.
    bytes.truncate(bytes.size() / 2);
    const QString cortado = raiz.filePath("cortado.zip");
    QFile f(cortado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const QString motivoCortado = Descomprime(cortado, trabajo, nombres).motivo;
    ASSERT_FALSE(motivoCortado.isEmpty());

    const QString n2 = nombres.at(1);
    const QByteArray extrano = "06|20100999991|EXTRANO|200503|999.00|\r\n";
    const struct
    {
        const char *caso;
        QString entrada;
    } casos[] = {
        {"stray above", "../" + n2},
        {"stray on a drive", "C:\\x\\" + n2},
        {"stray in a folder, other case", "sub/" + n2.toLower()},
        {"folder of that name", n2 + "/"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from the complete fixture archive and adds one stray entry, so exactly
        // one name occurs twice.
        ArchivoDePrueba a = archivo;
        a.entrada(c.entrada, c.entrada.endsWith('/') ? QByteArray() : extrano);
        const ResultadoDescompresion r = Descomprime(a.escribe(raiz.filePath("in")),
                                                     trabajo,
                                                     nombres);
        EXPECT_FALSE(r.ok);
        // The duplicate is reported with the same reason as the truncated archive.
        EXPECT_EQ(r.motivo, motivoCortado);
        EXPECT_TRUE(Presentes().isEmpty()) << Presentes().join(' ').toStdString();
        EXPECT_TRUE(Fuera().isEmpty()) << Fuera().join(' ').toStdString();
    }
    // Each name once still goes through.
    EXPECT_TRUE(Descomprime(archivo.escribe(raiz.filePath("in")), trabajo, nombres).ok);
    EXPECT_EQ(Presentes(), nombres);
}
