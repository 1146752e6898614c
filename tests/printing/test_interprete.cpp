// The report interpreter over hand-written report files: what the printer
// receives (texts with positions, fonts and sheets, rectangles, sheets
// started), what the preview surfaces hold, page ranges, and the lines and
// printer failures that must stop a print.
#include "printing/Interprete.h"
#include "tests/support/ImpresoraDePrueba.h"
#include "tests/support/RecordingPresenter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Fixture for the interpreter tests: report files go into a temporary directory that is removed
// with the fixture, and the message boxes the code shows are read back through mensajes.
class Interprete : public ::testing::Test
{
protected:
    // Writes each line through encodeAnsi with a "\r\n" end and returns the path; ++n gives every
    // call in a test a new file (r1.PRN, then r2.PRN), so a test can write several reports without
    // one overwriting another.
    QString archivo(const QStringList &lineas)
    {
        const QString ruta = dir.filePath(QStringLiteral("r%1.PRN").arg(++n));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : lineas)
            f.write(encodeAnsi(l) + "\r\n");
        return ruta;
    }

    // A report of `paginas` pages: on each page a title "Página k" and a box.
    QString paginas(int total)
    {
        // The head lines come once, before page 1, whatever the total; nHojas stays 3 even for a
        // four- or six-page report.
        QStringList l{QStringLiteral("<!font!>Courier New<!/font!>"),
                      QStringLiteral("<!nHojas!>3<!/nHojas!>"),
                      QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
                      QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>")};
        // Every page after the first opens with pNuevaHoja and its orientation again, and the last
        // field of pPos and pCuadro is the page index from 0; for total 3 the titles are "Página
        // 1" to "Página 3" with indices 0 to 2.
        for (int p = 0; p < total; ++p) {
            if (p > 0)
                l << QStringLiteral("pNuevaHoja")
                  << QStringLiteral("<!Orientacion!>V<!/Orientacion!>");
            l << QStringLiteral("pPos|300|350|Página %1|True|16|%2|").arg(p + 1).arg(p)
              << QStringLiteral("pCuadro|150|300|1700|1640|%1|").arg(p);
        }
        return archivo(l);
    }

    // Keeps only the text drawings of a surface, in order, dropping the box lines, so a surface
    // compares with its title alone.
    static QStringList textos(const Superficie &s)
    {
        QStringList out;
        for (const Trazo &t : s.trazos)
            if (t.tipo == Trazo::Tipo::Texto)
                out << t.texto;
        return out;
    }

    QTemporaryDir dir;
    int n = 0;
    RecordingPresenter mensajes;
};

} // namespace

// One file read twice, by the printer and by the preview, must give the same drawings on the same
// sheets.
TEST_F(Interprete, PrinterAndPreviewReceiveTheSameDrawings)
{
    // The file mixes accepted forms (a leading blank before pCuadro, bold as "true" or "False",
    // "pNuevaHoja|" with a bar) with a word outside the grammar, and ends with two page breaks
    // after the last drawing.
    const QString ruta = archivo({
        QStringLiteral("<!font!>Courier New<!/font!>"),
        QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"),
        QStringLiteral("pPos|9275|2880|          1,234|False|8|0|"),
        QStringLiteral("  pCuadro|150|300|1700|1640|0|"),
        QStringLiteral("pLinea|1|2|3|4|0|"), // not a command of the grammar: skipped
        QStringLiteral("pNuevaHoja"),
        QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
        QStringLiteral("pPosVerti|500|1000|ABC|false|8|1|"),
        QStringLiteral("pPos|100|100|DECLARACIÓN|true|9|1|"),
        QStringLiteral("pNuevaHoja|"),
        QStringLiteral("pNuevaHoja"), // an empty page is no sheet at the end
    });

    ImpresoraDePrueba impresora;
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, impresora).ok());
    // pCuadro 150|300|1700|1640 becomes four lines: left, right, top and bottom. pPosVerti "ABC"
    // at y 1000 becomes one text per letter, 190 apart: 1000, 1190, 1380.
    const QList<std::pair<int, Trazo>> esperado{
        {0, TrazoTexto(9275, 2880, QStringLiteral("          1,234"), false, 8)},
        {0, TrazoLinea(150, 300, 150, 1640)},
        {0, TrazoLinea(1700, 300, 1700, 1640)},
        {0, TrazoLinea(150, 300, 1700, 300)},
        {0, TrazoLinea(150, 1640, 1700, 1640)},
        {1, TrazoTexto(500, 1000, QStringLiteral("A"), false, 8)},
        {1, TrazoTexto(500, 1190, QStringLiteral("B"), false, 8)},
        {1, TrazoTexto(500, 1380, QStringLiteral("C"), false, 8)},
        {1, TrazoTexto(100, 100, QStringLiteral("DECLARACIÓN"), true, 9)},
    };
    ASSERT_EQ(impresora.dibujos.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(impresora.dibujos.at(i).hoja, esperado.at(i).first) << i;
        EXPECT_EQ(impresora.dibujos.at(i).trazo, esperado.at(i).second) << i;
    }
    // Four page breaks, yet only two sheets start: the two breaks at the end are followed by
    // nothing to draw.
    EXPECT_EQ(impresora.hojasIniciadas(), 2);
    EXPECT_EQ(impresora.documentos, 1);
    EXPECT_TRUE(impresora.terminado);
    EXPECT_FALSE(impresora.abandonado);

    VistaPrevia vista;
    ASSERT_TRUE(LeePrevia(ruta, RangoHojas{1, 2}, &vista).ok());
    ASSERT_EQ(vista.superficies.size(), 2);
    // Each expected drawing appears exactly once on its sheet's surface, and the total count
    // matching rules out any extra drawing.
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(vista.superficies.at(esperado.at(i).first).trazos.count(esperado.at(i).second), 1)
            << i;
    EXPECT_EQ(vista.superficies.at(0).trazos.size() + vista.superficies.at(1).trazos.size(),
              esperado.size());
    // The colour &H00FFFFC0& of the file gives the preview's own background, ColorPrevia().
    EXPECT_EQ(vista.superficies.at(0).fondo, ColorPrevia());
    EXPECT_TRUE(mensajes.boxes.isEmpty());
}

TEST_F(Interprete, MalformedLinesStopThePrintAndAbandonTheDocument)
{
    struct Caso
    {
        const char *linea;
        bool malaEnPrevia;
    };
    // Each bad line is placed second, between a good line before and a good line after, so the
    // reported line number and what was drawn show where reading stopped.
    const Caso casos[] = {
        {"TOTAL GENERAL", true},                      // no command word ends
        {"", true},                                   // an empty line
        {"pPos|10|20|abc|False|8|0", true},           // the last "|" missing
        {"pCuadro|1|2|3|", true},                     // a field missing
        {"pPos|100|100|X|bold|8|0|", true},           // bold neither Boolean nor number
        {"pPos|40000|100|X|False|8|0|", true},        // a number beyond 16 bits
        {"pPosVerti|500|32700|ABC|False|8|0|", true}, // a vertical text past the page
        {"<!font!>Courier New", true},                // no closing tag
        {"<!Color!>&H00FFFFC0&<!/font!>", true},
        {"<!Orientacion!>H", false}, // the preview does not read it
    };
    for (const Caso &c : casos) {
        const QString ruta = archivo({QStringLiteral("pPos|300|350|ANTES|True|16|0|"),
                                      QString::fromLatin1(c.linea),
                                      QStringLiteral("pPos|300|750|DESPUES|False|8|0|")});
        ImpresoraDePrueba impresora;
        const Lectura l = LeeImpresion(ruta, std::nullopt, impresora);
        // Line numbers count from 1, so the bad line is 2; the document is abandoned, not
        // finished, and "DESPUES" is never drawn.
        EXPECT_EQ(l.estado, Lectura::Estado::Malformada) << c.linea;
        EXPECT_EQ(l.linea, 2) << c.linea;
        EXPECT_TRUE(impresora.abandonado) << c.linea;
        EXPECT_FALSE(impresora.terminado) << c.linea;
        EXPECT_EQ(impresora.textosDe(0), QStringList{QStringLiteral("ANTES")}) << c.linea;

        VistaPrevia vista;
        // The orientation line is malformed for the printer, yet the preview reads the whole file,
        // because it does not read orientation.
        EXPECT_EQ(LeePrevia(ruta, RangoHojas{1, 1}, &vista).estado,
                  c.malaEnPrevia ? Lectura::Estado::Malformada : Lectura::Estado::Completa)
            << c.linea;
    }

    // Cleared so that only the box of this call is counted; the box names the line number given in
    // the Lectura.
    mensajes.clear();
    MuestraFalloLectura({Lectura::Estado::Malformada, 7, {}});
    ASSERT_EQ(mensajes.boxes.size(), 1);
    EXPECT_TRUE(mensajes.last().text.contains(QStringLiteral("línea 7")));
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Error al Imprimir"));
    EXPECT_EQ(mensajes.last().icon, msg::Icon::Critical);
}

TEST_F(Interprete, PrinterFailureStopsAndAbandons)
{
    const QString ruta = paginas(3);
    ImpresoraDePrueba impresora;
    // The printer's failure text comes back in detalle and is what the box shows.
    impresora.fallaEnDibujo = 3; // on the second page
    const Lectura l = LeeImpresion(ruta, std::nullopt, impresora);
    EXPECT_EQ(l.estado, Lectura::Estado::FalloImpresora);
    EXPECT_EQ(l.detalle, QStringLiteral("sin papel"));
    EXPECT_TRUE(impresora.abandonado);
    EXPECT_FALSE(impresora.terminado);

    ImpresoraDePrueba sinDocumento;
    // A printer that cannot open the document fails the same way as one that fails while drawing.
    sinDocumento.fallaAlAbrir = true;
    EXPECT_EQ(LeeImpresion(ruta, std::nullopt, sinDocumento).estado,
              Lectura::Estado::FalloImpresora);

    MuestraFalloLectura(l);
    ASSERT_EQ(mensajes.boxes.size(), 1);
    EXPECT_TRUE(mensajes.last().text.contains(QStringLiteral("sin papel")));
}

TEST_F(Interprete, PageRanges)
{
    struct Caso
    {
        int total, desde, hasta;
        QList<int> impresas; // pages (from 1) on the sheets, in order
    };
    // A range that ends past the last page stops at it: 2 to 9 of 3 pages gives pages 2 and 3.
    const QList<Caso> casos{
        {4, 2, 3, {2, 3}},
        {6, 3, 5, {3, 4, 5}},
        {3, 2, 9, {2, 3}},
        {3, 1, 1, {1}},
        {3, 3, 3, {3}},
    };
    for (const Caso &c : casos) {
        const QString ruta = paginas(c.total);
        const RangoHojas rango{c.desde, c.hasta};
        ImpresoraDePrueba impresora;
        ASSERT_TRUE(LeeImpresion(ruta, rango, impresora).ok());
        VistaPrevia vista;
        ASSERT_TRUE(LeePrevia(ruta, rango, &vista).ok());
        // Printer sheets and preview surfaces are both counted from 0, so sheet i holds page desde
        // + i.
        EXPECT_EQ(impresora.hojasIniciadas(), c.impresas.size()) << c.desde << "-" << c.hasta;
        ASSERT_EQ(vista.superficies.size(), c.impresas.size()) << c.desde << "-" << c.hasta;
        for (int i = 0; i < c.impresas.size(); ++i) {
            const QStringList t{QStringLiteral("Página %1").arg(c.impresas.at(i))};
            EXPECT_EQ(impresora.textosDe(i), t);
            EXPECT_EQ(textos(vista.superficies.at(i)), t);
            EXPECT_EQ(vista.superficies.at(i).trazos.size(),
                      5); // the title and the box's four lines
        }
    }
    // A direct print takes every page whatever range was previewed last.
    ImpresoraDePrueba impresora;
    ASSERT_TRUE(LeeImpresion(paginas(4), std::nullopt, impresora).ok());
    EXPECT_EQ(impresora.hojasIniciadas(), 4);

    // So does a preview without a range: the range's first page once made
    // a preview after one that began past page 1 draw pages 1 and 2 on one
    // surface.
    VistaPrevia vista;
    ASSERT_TRUE(LeePrevia(paginas(3), std::nullopt, &vista).ok());
    ASSERT_EQ(vista.superficies.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(textos(vista.superficies.at(i)),
                  QStringList{QStringLiteral("Página %1").arg(i + 1)});
}

TEST_F(Interprete, OrientationChangesOnlyBetweenSheets)
{
    // An "H" before anything is drawn turns the first sheet; " V " with blanks is not "H" and
    // changes nothing, so the second sheet stays landscape.
    const QString ruta = archivo({
        QStringLiteral("<!Orientacion!>H<!/Orientacion!>"),
        QStringLiteral("pPos|1|1|A|False|8|0|"),
        QStringLiteral("<!Orientacion!> V <!/Orientacion!>"), // not "H": no change
        QStringLiteral("pNuevaHoja"),
        QStringLiteral("pPos|1|1|B|False|8|1|"),
    });
    ImpresoraDePrueba impresora;
    ASSERT_TRUE(LeeImpresion(ruta, std::nullopt, impresora).ok());
    // horizontales records the orientation of each sheet started.
    EXPECT_EQ(impresora.horizontales, (QList<bool>{true, true}));
    EXPECT_FALSE(impresora.horizontal()); // portrait again after the document

    // Refused while the sheet has drawings: the line is ignored.
    const QString tarde = archivo({QStringLiteral("pPos|1|1|A|False|8|0|"),
                                   QStringLiteral("<!Orientacion!>H<!/Orientacion!>"),
                                   QStringLiteral("pPos|1|1|B|False|8|0|")});
    ImpresoraDePrueba otra;
    ASSERT_TRUE(LeeImpresion(tarde, std::nullopt, otra).ok());
    EXPECT_EQ(otra.horizontales, QList<bool>{false});
    EXPECT_EQ(otra.textosDe(0), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(Interprete, MissingFileAndBackgroundColour)
{
    ImpresoraDePrueba impresora;
    const Lectura l = LeeImpresion(dir.filePath(QStringLiteral("NOHAY.PRN")),
                                   std::nullopt,
                                   impresora);
    // A missing file opens no document on the printer, and the preview still holds one surface.
    EXPECT_EQ(l.estado, Lectura::Estado::SinArchivo);
    EXPECT_EQ(impresora.documentos, 0);
    VistaPrevia vista;
    EXPECT_EQ(LeePrevia(dir.filePath(QStringLiteral("NOHAY.PRN")), RangoHojas{1, 1}, &vista).estado,
              Lectura::Estado::SinArchivo);
    EXPECT_EQ(vista.superficies.size(), 1);
    MuestraFalloLectura(l);
    ASSERT_EQ(mensajes.boxes.size(), 1);
    EXPECT_EQ(mensajes.last().text, QStringLiteral("Archivo Físico del Reporte no Existe"));

    // The same vista is read again; each read leaves its own page at surface 0. &H80000005& takes
    // the palette's Base colour, and in &H000000FF& the low byte is red, as QColor(255, 0, 0)
    // shows.
    ASSERT_TRUE(LeePrevia(archivo({QStringLiteral("<!Color!>&H80000005&<!/Color!>"),
                                   QStringLiteral("pPos|1|1|A|False|8|0|")}),
                          RangoHojas{1, 1},
                          &vista)
                    .ok());
    EXPECT_EQ(vista.superficies.at(0).fondo, QGuiApplication::palette().color(QPalette::Base));
    ASSERT_TRUE(LeePrevia(archivo({QStringLiteral("<!Color!>&H000000FF&<!/Color!>")}),
                          RangoHojas{1, 1},
                          &vista)
                    .ok());
    EXPECT_EQ(vista.superficies.at(0).fondo, QColor(255, 0, 0));
}

// A page painted command after command (its font and pen kept while they do
// not change) comes out as each command painted alone does.
TEST(PintorTrazos, APageComesOutAsEachDrawingPaintedAlone)
{
    // Consecutive drawings change one thing at a time: bold on and off, size 14 to 8, the family
    // to Arial and back, and lines between texts, so every case of a kept or changed font and pen
    // is painted.
    const QList<Trazo> trazos{
        TrazoTexto(300, 300, QStringLiteral("Título"), true, 14),
        TrazoTexto(300, 700, QStringLiteral("Renta"), true, 14),
        TrazoTexto(300, 1100, QStringLiteral("Renta"), false, 14),
        TrazoLinea(200, 1500, 6000, 1500),
        TrazoLinea(200, 1500, 200, 4000),
        TrazoTexto(300, 1700, QStringLiteral("1,234.50"), false, 14),
        TrazoTexto(300, 2100, QStringLiteral("1,234.50"), false, 8),
        TrazoTexto(300, 2500, QStringLiteral("Arial"), false, 8, QStringLiteral("Arial")),
        TrazoLinea(200, 4000, 6000, 4000),
        TrazoTexto(300, 2900, QStringLiteral("fin"), false, 8),
    };
    // PreparaPagina is given the 600 by 400 image and a 9000 by 6000 page size, the same for both
    // paintings.
    QImage blanca(600, 400, QImage::Format_RGB32);
    blanca.fill(Qt::white);
    // With seguidos one PintorTrazos paints the whole list; otherwise PintaTrazo paints each
    // drawing alone.
    const auto pagina = [&](bool seguidos) {
        QImage imagen = blanca.copy();
        QPainter p(&imagen);
        PreparaPagina(p, imagen.rect(), QSizeF(9000, 6000));
        PintorTrazos pintor(p);
        for (const Trazo &t : trazos) {
            if (seguidos)
                pintor.pinta(t);
            else
                PintaTrazo(p, t);
        }
        return imagen;
    };
    const QImage seguidos = pagina(true);
    const QImage solos = pagina(false);
    // The page must differ from a blank one, otherwise two empty images would compare equal and
    // prove nothing.
    EXPECT_NE(solos, blanca);
    EXPECT_EQ(seguidos, solos);
}
