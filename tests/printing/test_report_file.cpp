// The report-file writers: exact lines, line counting and page breaks, the
// Windows-1252 bytes, and data text that must never break the grammar.
#include "printing/ReportFile.h"
#include "tests/support/ReporteLineas.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using report::HeadLine;
using report::ReportWriter;

namespace {

// A writer over a memory buffer.
struct Salida
{
    QBuffer buffer;
    ReportWriter w;
    // Declared before the writer because members are built in declaration order and the writer is
    // given the buffer's address.
    explicit Salida(ReportWriter::PageLength paginas = ReportWriter::kDeclaracion)
        : w(&buffer, paginas)
    {
        // Opened write-only after the writer is built, so every test starts from an empty open
        // buffer; WriteFailuresReachTheCaller closes it again to make writes fail.
        buffer.open(QIODevice::WriteOnly);
        // Width 104 with kDeclaracion gives 83 lines to a page, as PageBreaksAtThePageLength
        // shows; tests that need another width set it afresh.
        w.giAnchoPagina = 104;
    }
    QByteArray bytes() const { return buffer.data(); }
    QStringList lines() const
    {
        QString all = report::decodeAnsi(buffer.data());
        EXPECT_TRUE(all.isEmpty() || all.endsWith(QLatin1String("\r\n")));
        // Drops the final CR LF so split gives no empty last element: "a\r\nb\r\n" becomes
        // "a\r\nb" and then two lines; an empty buffer stays empty and yields no lines.
        all.chop(2);
        return all.isEmpty() ? QStringList() : all.split(QStringLiteral("\r\n"));
    }
};

} // namespace

TEST(ReportWriter, PositionedWritersWriteExactLines)
{
    struct Case
    {
        std::function<void(ReportWriter &)> call;
        const char *line;
    };
    // Each case writes one command and compares the whole byte output, CR LF included.
    const Case cases[] = {
        {[](ReportWriter &w) {
             w.ImprimePos(9275, 2880, QStringLiteral("          1,234"), false, 8, 0);
         },
         "pPos|9275|2880|          1,234|False|8|0|"},
        {[](ReportWriter &w) { w.ImprimePos(-60, 100, QString(), true, 9, 2); },
         "pPos|-60|100||True|9|2|"},
        {[](ReportWriter &w) {
             // This overload takes the size as text and writes it as given;
             // CoordinatesOutsideSixteenBitsOverflow shows that a size that is not a number
             // throws.
             w.ImprimePos(300, 350, QStringLiteral("ORVAL"), true, QStringLiteral("16"), 0);
         },
         "pPos|300|350|ORVAL|True|16|0|"},
        {[](ReportWriter &w) { w.ImprimeCuadro(150, 300, 1700, 1640, 0); },
         "pCuadro|150|300|1700|1640|0|"},
        {[](ReportWriter &w) { w.ImprimeCuadro(-32768, 32767, 20000, 10005, 0); },
         "pCuadro|-32768|32767|20000|10005|0|"},
        {[](ReportWriter &w) { w.ImprimeNuevaHoja(); }, "pNuevaHoja"},
        {[](ReportWriter &w) { w.ImprimePos(HeadLine::orientacion()); },
         "<!Orientacion!>V<!/Orientacion!>"},
        {[](ReportWriter &w) {
             w.ImprimePos(HeadLine::orientacion(HeadLine::Orientacion::Horizontal));
         },
         "<!Orientacion!>H<!/Orientacion!>"},
        {[](ReportWriter &w) { w.ImprimePos(HeadLine::colorFormulario()); },
         "<!Color!>&H00FFFFC0&<!/Color!>"},
        {[](ReportWriter &w) { w.ImprimePos(HeadLine::nHojas(3)); }, "<!nHojas!>3<!/nHojas!>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Salida s;
        // A count of 5 that is neither reset nor raised shows the positioned writers leave line
        // counting alone.
        s.w.giLinea = 5;
        c.call(s.w);
        EXPECT_EQ(s.bytes(), QByteArray(c.line) + "\r\n");
        // The positioned writers count nothing.
        EXPECT_EQ(s.w.giLinea, 5);
        // Even the pNuevaHoja case leaves the page at 1: ImprimeNuevaHoja writes the command but
        // does not advance giPagina.
        EXPECT_EQ(s.w.giPagina, 1);
    }
}

TEST(ReportWriter, HeadLinesAreLeftOutFromTheSecondPage)
{
    Salida s;
    // From page 2 on, head lines are dropped whether they go through ImprimeLinea or ImprimePos,
    // and the line count stays where it was.
    s.w.giPagina = 2;
    s.w.giLinea = 7;
    s.w.ImprimeLinea(HeadLine::orientacion());
    s.w.ImprimePos(HeadLine::font());
    EXPECT_TRUE(s.bytes().isEmpty());
    EXPECT_EQ(s.w.giLinea, 7);

    // On the first page a head line through ImprimeLinea is written and counted.
    Salida t;
    t.w.ImprimeLinea(HeadLine::font());
    EXPECT_EQ(t.bytes(), QByteArray("<!font!>Courier New<!/font!>\r\n"));
    EXPECT_EQ(t.w.giLinea, 1);
    // The head line is counted as a line but does not move the pen, so giPosY stays at 0.
    EXPECT_EQ(t.w.giPosY, 0);
}

TEST(ReportWriter, FreeTextLinesRunDownThePage)
{
    Salida s;
    s.w.ImprimeLinea(QStringLiteral("TOTAL"));
    s.w.ImprimeLinea(QString());
    // Free text goes at x 10, and the pen moves down 175 before each line, so the first line is at
    // y 175. An empty text still takes a line. The last field is page index 0.
    EXPECT_EQ(s.lines(),
              (QStringList{QStringLiteral("pPos|10|175|TOTAL|False|8|0|"),
                           QStringLiteral("pPos|10|350||False|8|0|")}));
    EXPECT_EQ(s.w.giPosY, 350);
    EXPECT_EQ(s.w.giLinea, 2);
}

TEST(ReportWriter, PageBreaksAtThePageLength)
{
    struct Case
    {
        ReportWriter::PageLength paginas;
        int ancho;
        int lineasPorPagina;
    };
    // Lines per page depend on both the page length and the width: kDeclaracion gives 83 at widths
    // 104 and 83 but 85 at 82; kResumen gives 80 at width 80 but 44 at 104.
    const Case cases[] = {
        {ReportWriter::kDeclaracion, 104, 83},
        {ReportWriter::kDeclaracion, 82, 85},
        {ReportWriter::kDeclaracion, 83, 83},
        {ReportWriter::kResumen, 80, 80},
        {ReportWriter::kResumen, 104, 44},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lineasPorPagina);
        Salida s(c.paginas);
        s.w.giAnchoPagina = c.ancho;
        // One line short of a full page, so no break may appear yet.
        for (int i = 0; i < c.lineasPorPagina - 1; ++i)
            s.w.ImprimeLinea(QStringLiteral("x"));
        EXPECT_FALSE(s.lines().contains(QStringLiteral("pNuevaHoja")));
        s.w.ImprimeLinea(QStringLiteral("ultima"));
        QStringList lines = s.lines();
        // The line that fills the page is written first and pNuevaHoja follows it, so the output
        // holds one more entry than the page holds lines; giLinea restarts at 0 and giPagina
        // becomes 2.
        ASSERT_EQ(lines.size(), c.lineasPorPagina + 1);
        EXPECT_TRUE(lines.at(c.lineasPorPagina - 1).contains(QLatin1String("|ultima|False|8|0|")));
        EXPECT_EQ(lines.last(), QStringLiteral("pNuevaHoja"));
        EXPECT_EQ(s.w.giLinea, 0);
        EXPECT_EQ(s.w.giPagina, 2);
        // The next line belongs to page index 1; y runs on.
        s.w.ImprimeLinea(QStringLiteral("siguiente"));
        // y is not reset at the break. With 83 lines a page, the 84th line lands at 175 × 84 =
        // 14700, with page index 1.
        EXPECT_EQ(s.lines().last(),
                  QStringLiteral("pPos|10|%1|siguiente|False|8|1|")
                      .arg(175 * (c.lineasPorPagina + 1)));
    }
}

TEST(ReportWriter, HeadLinesCountTowardThePage)
{
    // 82 lines counted so far (head lines among them): the next head line is
    // the 83rd and breaks the page; head lines after it are left out.
    Salida s;
    s.w.giLinea = 82;
    // As the 83rd line this head line is still written, since the page is 1, and the break follows
    // it.
    s.w.ImprimeLinea(HeadLine::orientacion());
    EXPECT_EQ(s.lines(),
              (QStringList{QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
                           QStringLiteral("pNuevaHoja")}));
    EXPECT_EQ(s.w.giPagina, 2);
    // Now on page 2, so this head line is dropped: no new output and no count.
    s.w.ImprimeLinea(HeadLine::orientacion());
    EXPECT_EQ(s.lines().size(), 2);
    EXPECT_EQ(s.w.giLinea, 0);
}

TEST(ReportWriter, IncrementaOverflowsOutsideSixteenBits)
{
    // 32592 + 175 is exactly 32767, the largest qint16, so the sum is accepted.
    qint16 v = 32592;
    EXPECT_EQ(report::Incrementa(v, 175), QStringLiteral("32767"));
    EXPECT_EQ(v, 32767);
    try {
        // One more would pass 16 bits: Error 6 is thrown and v keeps its last good value.
        report::Incrementa(v, 1);
        FAIL() << "no overflow";
    } catch (const report::Error &e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(v, 32767);
    qint16 n = -5;
    EXPECT_EQ(report::Incrementa(n, 3), QStringLiteral("-2"));
}

TEST(ReportWriter, FreeTextBeyondTheLastTwipFailsWithoutWriting)
{
    // 187 lines reach y 32725; the 188th would need 32900.
    Salida s(ReportWriter::PageLength{1000, 1000});
    for (int i = 0; i < 187; ++i)
        s.w.ImprimeLinea(QStringLiteral("linea"));
    EXPECT_EQ(s.w.giPosY, 32725);
    // A snapshot before the failing call, to show that an overflow writes nothing.
    const QByteArray before = s.bytes();
    try {
        s.w.ImprimeLinea(QStringLiteral("linea"));
        FAIL() << "no overflow";
    } catch (const report::Error &e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(s.bytes(), before);
    EXPECT_EQ(s.w.giPosY, 32725);
}

TEST(ReportWriter, CoordinatesOutsideSixteenBitsOverflow)
{
    Salida s;
    // 40000 is above 32767 and -40000 is below -32768; each call throws before anything reaches
    // the buffer.
    EXPECT_THROW(s.w.ImprimePos(40000, 0, QStringLiteral("x"), false, 8, 0), report::Error);
    EXPECT_THROW(s.w.ImprimeCuadro(0, 0, 0, -40000, 0), report::Error);
    EXPECT_THROW(s.w.ImprimePos(0, 0, QStringLiteral("x"), false, QStringLiteral("ocho"), 0),
                 report::Error);
    EXPECT_TRUE(s.bytes().isEmpty());
}

TEST(ReportWriter, TextIsOneWindows1252ByteACharacter)
{
    Salida s;
    // In Windows-1252, Ó is D3, Ñ is D1 and € is 80, one byte each.
    s.w.ImprimePos(0, 0, QStringLiteral("DECLARACIÓN Ñ €"), false, 8, 0);
    // A character with no Windows-1252 byte is written as "?".
    s.w.ImprimePos(0, 0, QStringLiteral("日"), false, 8, 0);
    // After a character beyond Latin-1 the rest is still made safe, and a
    // character outside the basic plane is one replacement.
    s.w.ImprimePos(0, 0, QStringLiteral("a€|b\r\U0001F600c|"), true, 8, 0);
    // In the third line "|" becomes A6 (the broken bar) and CR becomes a blank, both after the €
    // that Latin-1 lacks; the emoji is one "?".
    EXPECT_EQ(s.bytes(),
              QByteArray("pPos|0|0|DECLARACI\xD3N \xD1 \x80|False|8|0|\r\n"
                         "pPos|0|0|?|False|8|0|\r\n"
                         "pPos|0|0|a\x80\xA6"
                         "b ?c\xA6|True|8|0|\r\n"));
    // decodeAnsi maps the same bytes back, € included.
    EXPECT_EQ(report::decodeAnsi(QByteArray("DECLARACI\xD3N \x80")),
              QStringLiteral("DECLARACIÓN €"));
}

// Data text is drawn, never taken as a command: a "|" would end the text
// field early, a leading "<!" would turn the line into a head line, a line
// end would split the command.
TEST(ReportWriter, DataTextNeverBreaksALine)
{
    // Each text imitates part of the grammar: extra fields, a head line, the page command, a line
    // break, a bare separator.
    const QStringList textos = {
        QStringLiteral("A|B|True|8|0|"),
        QStringLiteral("<!font!>Arial<!/font!>"),
        QStringLiteral("<!Orientacion!>H<!/Orientacion!>"),
        QStringLiteral("pNuevaHoja"),
        QStringLiteral("dos\r\nlineas"),
        QStringLiteral("|"),
    };
    Salida s;
    for (const QString &t : textos) {
        // Each text is written by both writers, hence two lines per text and the index i / 2
        // below.
        s.w.ImprimeLinea(t);
        s.w.ImprimePos(100, 200, t, true, 9, 0);
    }
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 2 * textos.size());
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines.at(i).toStdString());
        const auto c = prueba::parseReportLine(lines.at(i));
        ASSERT_TRUE(c.has_value()) << lines.at(i).toStdString();
        EXPECT_EQ(c->kind, report::ReportCommand::Kind::Text) << lines.at(i).toStdString();
        // Twelve lines stay far below a page, so every command carries page 0.
        EXPECT_EQ(c->page, 0);
        EXPECT_EQ(c->text, report::textoSeguro(textos.at(i / 2)));
    }
    // A worked case: "|" becomes U+00A6, and CR and LF each become a blank, so the length is kept.
    EXPECT_EQ(report::textoSeguro(QStringLiteral("A|B\r\n")), QStringLiteral("A\u00A6B  "));
    // The head lines were not counted as such: every line moved the pen.
    EXPECT_EQ(s.w.giPosY, 175 * textos.size());
}

TEST(ReportWriter, ParserKnowsTheGrammar)
{
    using Kind = report::ReportCommand::Kind;
    // The last field of a box is its page index.
    const auto box = prueba::parseReportLine(QStringLiteral("pCuadro|150|300|1700|1640|2|"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->kind, Kind::Box);
    EXPECT_EQ(box->x2, 1700);
    EXPECT_EQ(box->page, 2);
    const auto head = prueba::parseReportLine(QStringLiteral("<!Color!>&H80000005&<!/Color!>"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->tag, QStringLiteral("Color"));
    EXPECT_EQ(head->value, QStringLiteral("&H80000005&"));
    const auto vert = prueba::parseReportLine(QStringLiteral("pPosVerti|1|2|ABC|False|8|0|"));
    ASSERT_TRUE(vert);
    EXPECT_EQ(vert->kind, Kind::VerticalText);

    // The strict parser rejects each of these: an extra field, a missing final "|", a box short of
    // a field, mismatched tags, an empty line, a y beyond 16 bits, and a bold flag that is neither
    // True nor False.
    for (const char *bad : {"pPos|10|175|A|B|False|8|0|",
                            "pPos|10|175|A|False|8|0",
                            "pCuadro|1|2|3|4|",
                            "<!font!>x<!/Color!>",
                            "",
                            "pPos|10|99999|A|False|8|0|",
                            "pPos|1|2|X|bold|8|0|"})
        EXPECT_FALSE(prueba::parseReportLine(QString::fromLatin1(bad)).has_value()) << bad;
}

// The reader takes what the writers of other programs may have written: blanks
// in numbers and around the command word, decimals, any letter case.
TEST(ReportWriter, ReaderToleratesLooseFields)
{
    using Kind = report::ReportCommand::Kind;
    using Status = report::ReportLine::Status;
    struct Caso
    {
        const char *linea;
        Status status;
        Kind kind;
        int x, y, size, page;
        bool bold;
    };
    // Blanks inside a number are dropped (" 1 0" is 10), and decimals round half to even (2.5
    // gives 2, 3.5 gives 4). Any nonzero bold is true (-1), a size that is not a number reads as
    // 0, and 32767.6 is malformed because it rounds past 16 bits.
    const Caso casos[] = {
        {"pPos|10|0175|A|false|8|0|", Status::Command, Kind::Text, 10, 175, 8, 0, false},
        {"  pPos| 1 0|2.5|A| TRUE |8|3|", Status::Command, Kind::Text, 10, 2, 8, 3, true},
        {"pPos|3.5|-7|A|-1|x9|0|", Status::Command, Kind::Text, 4, -7, 0, 0, true},
        {"pPos|1|2|A|0|8|0|", Status::Command, Kind::Text, 1, 2, 8, 0, false},
        {"pNuevaHoja|", Status::Command, Kind::NewPage, 0, 0, 0, 0, false},
        {"pNuevaHoja", Status::Command, Kind::NewPage, 0, 0, 0, 0, false},
        {"pLinea|1|2|3|", Status::Skipped, Kind::NewPage, 0, 0, 0, 0, false},
        {"<!Otro!>x<!/Otro!>", Status::Skipped, Kind::NewPage, 0, 0, 0, 0, false},
        // "<!" and "!>" sharing the "!" make a word of no command (once read
        // as a tag of length -1, which aborted a build with assertions).
        {"<!>", Status::Skipped, Kind::NewPage, 0, 0, 0, 0, false},
        {"<!>x<!/font!>", Status::Skipped, Kind::NewPage, 0, 0, 0, 0, false},
        {"<!!>|1|", Status::Skipped, Kind::NewPage, 0, 0, 0, 0, false},
        {"TOTAL GENERAL", Status::Malformed, Kind::NewPage, 0, 0, 0, 0, false},
        {"", Status::Malformed, Kind::NewPage, 0, 0, 0, 0, false},
        {"pPos|32767.6|0|A|False|8|0|", Status::Malformed, Kind::Text, 0, 0, 0, 0, false},
        // The bounds of 16 bits, and numbers longer than any the writers write
        // (2^32 + 5 is no 5).
        {"pPos|-32768|32767|A|FALSE|8|0|", Status::Command, Kind::Text, -32768, 32767, 8, 0, false},
        {"pPos|0000000175|-0|A|True|8|0|", Status::Command, Kind::Text, 175, 0, 8, 0, true},
        {"pPos|-32769|0|A|False|8|0|", Status::Malformed, Kind::Text, 0, 0, 0, 0, false},
        {"pPos|4294967301|0|A|False|8|0|", Status::Malformed, Kind::Text, 0, 0, 0, 0, false},
    };
    for (const Caso &c : casos) {
        const report::ReportLine r = prueba::readReportLine(QString::fromLatin1(c.linea));
        EXPECT_EQ(r.status, c.status) << c.linea;
        // Lines that are skipped or malformed carry no command, so only their status is compared.
        if (r.status != Status::Command)
            continue;
        EXPECT_EQ(r.command.kind, c.kind) << c.linea;
        EXPECT_EQ(r.command.x, c.x) << c.linea;
        EXPECT_EQ(r.command.y, c.y) << c.linea;
        EXPECT_EQ(r.command.size, c.size) << c.linea;
        EXPECT_EQ(r.command.page, c.page) << c.linea;
        EXPECT_EQ(r.command.bold, c.bold) << c.linea;
    }
    // A head line without its closing tag is still accepted, marked as not closed.
    const report::ReportLine abierta = prueba::readReportLine(
        QStringLiteral("<!font!>Courier New"));
    EXPECT_EQ(abierta.status, Status::Command);
    EXPECT_FALSE(abierta.command.closed);
    // Leading blanks of a text are kept, as right-justified amounts need them.
    EXPECT_EQ(prueba::readReportLine(QStringLiteral("pPos|9275|2880|          1,234|False|8|0|"))
                  .command.text,
              QStringLiteral("          1,234"));
}

TEST(ReportWriter, WriteFailuresReachTheCaller)
{
    Salida s;
    // Writing to a closed device must raise ErrBadFileNumber, not pass silently.
    s.buffer.close();
    try {
        s.w.ImprimePos(0, 0, QStringLiteral("x"), false, 8, 0);
        FAIL() << "wrote to a closed file";
    } catch (const report::Error &e) {
        EXPECT_EQ(e.number, report::ErrBadFileNumber);
    }

    QFile full(QStringLiteral("/dev/full"));
    // /dev/full opens, but every write to it fails for lack of space. Unbuffered makes the failure
    // show up at the write rather than at a later flush.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    ReportWriter w(&full);
    try {
        w.ImprimeLinea(QStringLiteral("x"));
        FAIL() << "a full disk went unnoticed";
    } catch (const report::Error &e) {
        EXPECT_EQ(e.number, report::ErrDeviceIo);
    }
}

TEST(ReportWriter, GatheredLinesReachTheFileInOrderAndTheirFailuresTheCaller)
{
    // More than one block of lines, gathered, then line by line again: the
    // same bytes as a writer that never gathers.
    Salida directa, juntada;
    const auto escribe = [](ReportWriter &w, int desde, int hasta) {
        for (int i = desde; i < hasta; ++i) {
            // y cycles below 14000, the page index rises every 50 lines, and a box every 97th line
            // mixes both command kinds.
            w.ImprimePos(300, i % 14000, QStringLiteral("línea %1").arg(i), false, 8, i / 50);
            if (i % 97 == 0)
                w.ImprimeCuadro(290, 2160, 11150, 2530, i / 50);
        }
    };
    escribe(directa.w, 0, 4100);
    juntada.w.Acumula();
    escribe(juntada.w, 0, 4000);
    // While gathering, part of the lines is still held back from the buffer, so fewer bytes have
    // arrived than from the direct writer.
    EXPECT_LT(juntada.bytes().size(), directa.bytes().size());
    juntada.w.Vacia();
    escribe(juntada.w, 4000, 4100);
    // After Vacia and 100 more direct lines, the bytes match the direct writer's 4100 lines
    // exactly, so gathering keeps the order.
    EXPECT_EQ(juntada.bytes(), directa.bytes());

    // A full disk under gathered lines fails no later than Vacia().
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    ReportWriter w(&full);
    try {
        // The failure may come at ImprimePos or at Vacia; both are inside the try, so either one
        // satisfies the test.
        w.Acumula();
        w.ImprimePos(0, 0, QStringLiteral("x"), false, 8, 0);
        w.Vacia();
        FAIL() << "a full disk went unnoticed";
    } catch (const report::Error &e) {
        EXPECT_EQ(e.number, report::ErrDeviceIo);
    }
}
