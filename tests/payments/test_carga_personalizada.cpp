// Loading the eleven files into the working tables: the rows, the agent rows,
// the totals per box and the marker, all in one transaction.
#include "annexes/payments/RegistrosOmitidos.h"
#include "tests/payments/CargaDePrueba.h"

#include <QRegularExpression>

#include <array>

using Carga = CargaDePrueba;

namespace {

// The warning's room in a box of a screen 1024 pixels high, every character
// reckoned 7 pixels wide.
const personalizado::EspacioAviso kEspacio{56, 430, [](const QString &texto) {
                                               return 7 * int(texto.size());
                                           }};

// One good record of every file.
ArchivoDePrueba Completo(const QString &a, const QString &b)
{
    ArchivoDePrueba x(gsRuc);
    x.fila(1, {"200501", "8390", "00012345", "20050215", "12", ""})
        .fila(2, {"06", a, "pagador uno s.a.", "200503", "1500"})
        .fila(3, {"06", a, "PAGADOR UNO S.A.", "200505", "02", "1", "123", "20050510", "2000.00"})
        .fila(3, {"6", a, "PAGADOR UNO S.A.", "200506", "07", "1", "9", "20050615", "250.00"})
        .fila(4, {"06", b, "PAGADOR DOS", "200501", "300"})
        .fila(4, {"06", b, "PAGADOR DOS", "200502", "200"})
        .fila(4, {"06", b, "OTRO NOMBRE", "200502", "999"}) // same key: refused
        .fila(5, {"06", b, "PAGADOR DOS", "200501", "3200.50"})
        .fila(6, {"06", a, "PAGADOR UNO S.A.", "200512", "12.40"})
        .fila(7, {"200506", "4819", "7788", "20050710", "45", "1.5"})
        .fila(8, {"200505", "4819", "55501", "20050612", "10", "20", "30", "300.00", "5"})
        .fila(9, {"06", a, "PAGADOR UNO S.A.", "200503", "75"})
        .fila(10, {"06", b, "PAGADOR DOS", "200504", "80"})
        .fila(11, {"06", b, "PAGADOR DOS", "200501", "160"});
    return x;
}

} // namespace

TEST_F(Carga, ACompleteImportFillsTheTablesAgentsTotalsAndMarker)
{
    // An agent typed by hand keeps its name and mark; its total grows.
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762RETCAB VALUES ('106', 6, ?, 'TECLEADO', '', '', '', '100.00', NULL)",
        {pagadorA}));
    const auto r = Importa(Completo(pagadorA, pagadorB));
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();

    EXPECT_EQ(Filas("TMP_F0762PAGOS"),
              (QStringList{"100|200501|8390|12345|2005-02-15|12.00||12.00|100.00|1",
                           "529|200506|4819|7788|2005-07-10|45.00|1.50|46.50|<null>|1"}));
    EXPECT_EQ(Filas("TMP_F0762PAGCTA"),
              QStringList{"127|200505|4819|55501|2005-06-12||||300.00|300.00|5.00|305.00|1"});
    EXPECT_EQ(Filas("TMP_F0762RETDET"),
              (QStringList{"107|6|" + pagadorA + "|200505|2|0001|00000123|2005-05-10|2000.00|1",
                           "107|6|" + pagadorA + "|200506|7|0001|00000009|2005-06-15|-250.00|1"}));
    EXPECT_EQ(Filas("TMP_F0762DETRTA"),
              (QStringList{"106|6|" + pagadorA + "|200503|1500.00|1",
                           "108|6|" + pagadorB + "|200501|300.00|1",
                           "108|6|" + pagadorB + "|200502|200.00|1",
                           "111|6|" + pagadorB + "|200501|3200.50|1",
                           "129|6|" + pagadorA + "|200503|75.00|1",
                           "130|6|" + pagadorB + "|200504|80.00|1",
                           "131|6|" + pagadorB + "|200501|160.00|1",
                           "522|6|" + pagadorA + "|200512|12.40|1"}));
    EXPECT_EQ(Filas("TMP_F0762RETCAB"),
              (QStringList{"106|6|" + pagadorA + "|TECLEADO||||1600.00|<null>",
                           "107|6|" + pagadorA + "|PAGADOR UNO S.A.||||1750.00|1",
                           "108|6|" + pagadorB + "|PAGADOR DOS||||500.00|1",
                           "111|6|" + pagadorB + "|PAGADOR DOS||||3200.50|1",
                           "129|6|" + pagadorA + "|PAGADOR UNO S.A.||||75.00|1",
                           "130|6|" + pagadorB + "|PAGADOR DOS||||80.00|1",
                           "131|6|" + pagadorB + "|PAGADOR DOS||||160.00|1",
                           "522|6|" + pagadorA + "|PAGADOR UNO S.A.||||12.40|1"}));
    EXPECT_EQ(Filas("TMP_F0762IMPORTA"), QStringList{"6|" + gsRuc + "|2005|0762"});

    const QStringList casillas{
        "", "100", "106", "107", "108", "111", "522", "529", "127", "129", "130", "131", ""};
    // clang-format off
    const QStringList sumas{"", "100.00", "1500.00", "1750.00", "500.00", "3200.50", "12.40", "45.00",
                            "300.00", "75.00", "80.00", "160.00", "12.00"};
    // clang-format on
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(totales.casilla[k], casillas.at(k)) << k;
        EXPECT_EQ(totales.suma[k], sumas.at(k)) << k;
    }
    EXPECT_EQ(r.filas[4], 2);
    EXPECT_EQ(r.repetidas[4], 1);
    EXPECT_EQ(r.rechazadas[4], 0);
}

TEST_F(Carga, ASecondImportOfTheSameArchiveAddsNothing)
{
    ASSERT_TRUE(Importa(Completo(pagadorA, pagadorB)).ok);
    const QStringList antes = anexos::Instantanea(gdbDatos);
    const personalizado::TotalesImportacion totalesAntes = totales;
    // The marker is already there: not an error.
    const auto r = Importa(Completo(pagadorA, pagadorB));
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(anexos::Instantanea(gdbDatos), antes);
    EXPECT_EQ(totales.suma, totalesAntes.suma);
}

TEST_F(Carga, EmptyFilesLoadNothingButSetTheBoxesAndTheMarker)
{
    const auto r = Importa(ArchivoDePrueba(gsRuc));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(Filas("TMP_F0762DETRTA").isEmpty());
    EXPECT_EQ(totales.casilla[8], QStringLiteral("127"));
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(totales.suma[k].isEmpty()) << k;
    EXPECT_EQ(Filas("TMP_F0762IMPORTA").size(), 1);
}

TEST_F(Carga, ARefusedRecordIsLeftOutAndTheRestOfItsFileLoads)
{
    ArchivoDePrueba x(gsRuc);
    x.fila(3, {"06", pagadorA, "PAGADOR", "200505", "02", "1", "1", "20050510", "10"})
        .fila(3,
              {"06", pagadorA, "PAGADOR", "200505", "X", "1", "2", "20050510", "20"}) // type not a number
        .fila(3, {"06", pagadorA, "PAGADOR", "200505", "02", "1", "3", "20050510", "30"})
        .fila(2, {"06", pagadorA, "PAGADOR", "200503", "5"})
        .linea(2, "   ") // a blank line ends the file
        .fila(2, {"06", pagadorA, "PAGADOR", "200504", "7"});
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(Filas("TMP_F0762RETDET").size(), 2);
    EXPECT_EQ(totales.suma[3], QStringLiteral("40.00"));
    EXPECT_EQ(r.rechazadas[3], 1);
    EXPECT_EQ(Filas("TMP_F0762DETRTA").size(), 1);
    EXPECT_EQ(anexos::Filas(gdbDatos, "TMP_F0762RETCAB", "casilla = ?", {"107"})
                  .value(0)
                  .section('|', 7, 7),
              QStringLiteral("40.00"));
}

// The checks dropped records without a word: a payer whose name holds a comma
// lost all its fee receipts, box 107 stayed short and the import said it had
// ended well.  What is stored stays the same; the warning tells each file's
// records left out, and why, naming each by what identifies it in its annex
// (a payer's document and name, a payment's form and order number; the
// period; the amount the user types: a payment's tax, a payment on account's
// payment without interest) as the line holds it.
TEST_F(Carga, TheRecordsLeftOutAreCountedPerFileAndTold)
{
    ArchivoDePrueba aceptados(gsRuc);
    aceptados.fila(2, {"06", pagadorA, "PAGADOR UNO", "200503", "1500"})
        .fila(3, {"06", pagadorA, "PAGADOR UNO", "200505", "02", "1", "123", "20050510", "2000.00"})
        .fila(4, {"06", pagadorB, "PAGADOR DOS", "200501", "300"});
    ArchivoDePrueba conOmitidos = aceptados;
    for (const QString &numero : {"1", "2", "3"})
        conOmitidos.fila(
            3,
            {"06", pagadorB, "EMPRESA, S.A.", "200507", "02", "1", numero, "20050710", "1000.00"});
    conOmitidos
        .fila(2, {"06", pagadorB, "PAGADOR DOS", "200412", "80"})     // a period of 2004
        .fila(7, {"200506", "4819", "7788", "20051340", "45", "1.5"}) // no 40th of December
        .fila(8,
              {"200505", "1234", "55501", "20050612", "10", "20", "30", "300.00", "5"}) // no such form
        .fila(4, {"06", pagadorB, "OTRO NOMBRE", "200501", "999"}); // the same key again

    // Stored: exactly what the accepted records alone store.
    ASSERT_TRUE(Importa(aceptados).ok);
    const QStringList esperadas = anexos::Instantanea(gdbDatos);
    const personalizado::TotalesImportacion totalesEsperados = totales;
    for (const QString &t :
         {"TMP_F0762DETRTA", "TMP_F0762RETDET", "TMP_F0762RETCAB", "TMP_F0762IMPORTA"})
        ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM ") + t));
    totales = {};
    const auto r = Importa(conOmitidos);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(anexos::Instantanea(gdbDatos), esperadas);
    EXPECT_EQ(totales.suma, totalesEsperados.suma);
    EXPECT_EQ(totales.suma[3], QStringLiteral("2000.00"));

    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(r.rechazadas[k], k == 3 ? 3 : k == 2 || k == 7 || k == 8 ? 1 : 0) << k;
        EXPECT_EQ(r.repetidas[k], k == 4 ? 1 : 0) << k;
    }
    const QString b = conOmitidos.base();
    EXPECT_EQ(personalizado::MensajeOmitidos(r, b, kEspacio),
              QString(R"(Se omitieron estos registros porque sus datos no son válidos:

1 registro del archivo %1.002 (casilla 106):
    %2 PAGADOR DOS; 12/2004; 80
3 registros del archivo %1.003 (casilla 107):
    %2 EMPRESA, S.A.; 07/2005; 1000.00
    %2 EMPRESA, S.A.; 07/2005; 1000.00
    %2 EMPRESA, S.A.; 07/2005; 1000.00
1 registro del archivo %1.007 (casilla 529):
    formulario 4819, orden 7788; 06/2005; 45
1 registro del archivo %1.008 (casilla 127):
    formulario 1234, orden 55501; 05/2005; 300.00

Ingréselos en el anexo de su casilla.

Se omitió este registro porque ya figura en el anexo:

1 registro del archivo %1.004 (casilla 108):
    %2 OTRO NOMBRE; 01/2005; 999)")
                  .arg(b, pagadorB));

    // One record left out is told in the singular; none, not at all.
    const auto vacia = [] {
        for (const QString &t : {"TMP_F0762DETRTA", "TMP_F0762RETDET"})
            ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM ") + t));
    };
    vacia();
    ArchivoDePrueba unOmitido = aceptados;
    unOmitido.fila(11, {"06", gsRuc, "EL DECLARANTE", "200501", "160"}); // its own RUC
    const auto uno = Importa(unOmitido);
    ASSERT_TRUE(uno.ok);
    EXPECT_EQ(personalizado::MensajeOmitidos(uno, b, kEspacio),
              QString(R"(Se omitió este registro porque sus datos no son válidos:

1 registro del archivo %1.011 (casilla 131):
    %2 EL DECLARANTE; 01/2005; 160

Ingréselo en el anexo de su casilla.)")
                  .arg(b, gsRuc));
    vacia();
    const auto todo = Importa(aceptados);
    ASSERT_TRUE(todo.ok);
    EXPECT_TRUE(personalizado::Omitidos(todo).isEmpty());
    EXPECT_EQ(personalizado::MensajeOmitidos(todo, b, kEspacio), QString());
}

// The warning names ten records of a file at most, the ones the checks
// refused first, and counts the rest; a refused record's fields are shown as
// the line holds them (trimmed and upper-cased), whatever they hold, and a
// field longer than a record's ever is comes cut.
TEST_F(Carga, TheWarningNamesTenRecordsOfAFileAsTheyCameAndCountsTheRest)
{
    const QString nombreLargo = QStringLiteral("COMERCIAL ") + QString(35, QLatin1Char('X'));
    const QString montoLargo = QString(25, QLatin1Char('9'));
    struct Caso
    {
        QStringList campos;
        QString mostrado;
    };
    // clang-format off
    const QList<Caso> casos{
        {{"06", pagadorA, "PAGADOR", "2005-3", "10"}, pagadorA + " PAGADOR; 2005-3; 10"},
        {{"06", pagadorA, "PAGADOR", "200513", "10"}, pagadorA + " PAGADOR; 200513; 10"},
        {{"06", pagadorA, "PAGADOR", "200412", "10"}, pagadorA + " PAGADOR; 12/2004; 10"},
        {{"06", pagadorA, nombreLargo, "200503", "10"}, pagadorA + " " + nombreLargo.left(40) + "…; 03/2005; 10"},
        {{"06", pagadorA, "  pagador, cinco  ", "200503", "10"}, pagadorA + " PAGADOR, CINCO; 03/2005; 10"},
        {{"06", pagadorA, "PAGADOR", "200503", "12.345"}, pagadorA + " PAGADOR; 03/2005; 12.345"},
        {{"06", pagadorA, "PAGADOR", "200503", montoLargo}, pagadorA + " PAGADOR; 03/2005; " + montoLargo.left(20) + "…"},
        {{"06", "ABC", "PAGADOR", "200503", "10"}, "ABC PAGADOR; 03/2005; 10"},
        {{"06", pagadorA, "", "200503", "10"}, pagadorA + "; 03/2005; 10"},
        {{"06", pagadorA, "PAGADOR\tTRES", "200601", "10"}, pagadorA + " PAGADOR TRES; 01/2006; 10"},
        {{"07", pagadorA, "PAGADOR", "200503", "10"}, QString()},
        {{"06", pagadorA, "PAGADOR", "200503", "0"}, QString()},
        {{"06", pagadorA, "PAGADOR", "200503", "-5"}, QString()},
    };
    // clang-format on
    ArchivoDePrueba x(gsRuc);
    QStringList nombrados;
    for (const Caso &c : casos) {
        x.fila(5, c.campos);
        if (!c.mostrado.isEmpty())
            nombrados << "    " + c.mostrado;
    }
    // File 06: nine records each twice (the second is already in the annex),
    // then three the checks refuse.
    QStringList repetidos;
    for (int mes = 1; mes <= 9; ++mes) {
        const QString periodo = QStringLiteral("20050%1").arg(mes);
        x.fila(6, {"06", pagadorB, "PAGADOR DOS", periodo, "1"})
            .fila(6, {"06", pagadorB, "PAGADOR DOS", periodo, "1"});
        repetidos << QStringLiteral("    %1 PAGADOR DOS; 0%2/2005; 1").arg(pagadorB).arg(mes);
    }
    for (int i = 0; i < 3; ++i)
        x.fila(6, {"06", pagadorB, "PAGADOR DOS", "200601", "5"});
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    ASSERT_EQ(r.rechazadas[5], casos.size());
    ASSERT_EQ(nombrados.size(), personalizado::kOmitidosPorArchivo);

    const QString b = x.base();
    const QString refusedOf6 = "    " + pagadorB + " PAGADOR DOS; 01/2006; 5";
    const QStringList
        esperado{"Se omitieron estos registros porque sus datos no son válidos:",
                 "",
                 QStringLiteral("13 registros del archivo %1.005 (casilla 111):").arg(b),
                 nombrados.join('\n'),
                 "    y 3 registros más",
                 QStringLiteral("3 registros del archivo %1.006 (casilla 522):").arg(b),
                 refusedOf6,
                 refusedOf6,
                 refusedOf6,
                 "",
                 "Ingréselos en el anexo de su casilla.",
                 "",
                 "Se omitieron estos registros porque ya figuran en el anexo:",
                 "",
                 QStringLiteral("9 registros del archivo %1.006 (casilla 522):").arg(b),
                 repetidos.mid(0, 7).join('\n'),
                 "    y 2 registros más"};
    EXPECT_EQ(personalizado::MensajeOmitidos(r, b, kEspacio), esperado.join('\n'));
}

// The room the warning has goes a record of each file in turn: every file
// has its first record named before any file has a second.  The warning takes
// seven lines before it names any record here (its heading, the three files,
// what to do, two blank lines); a file's first record takes two (with the
// line of how many more), each further one a line.
TEST_F(Carga, TheWarningNamesARecordOfEachFileBeforeASecondOfAny)
{
    ArchivoDePrueba x(gsRuc);
    for (int archivo : {2, 4, 5})
        for (int i = 1; i <= 12; ++i) // periods of 2004: refused
            x.fila(archivo, {"06", pagadorA, "PAGADOR", "200412", QString::number(i)});
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    struct Caso
    {
        int renglones;
        std::array<int, 3> nombrados; // of files 2, 4 and 5
    };
    // A line left over that cannot name a file's first record names another
    // file's next one.
    const QList<Caso> casos{{12, {2, 1, 0}}, {13, {1, 1, 1}}, {14, {2, 1, 1}}, {16, {2, 2, 2}}};
    for (const Caso &c : casos) {
        const personalizado::EspacioAviso espacio{c.renglones, kEspacio.ancho, kEspacio.mide};
        const QStringList lineas = personalizado::MensajeOmitidos(r, x.base(), espacio).split('\n');
        EXPECT_LE(lineas.size(), c.renglones);
        std::array<int, 3> nombrados{};
        int archivo = -1;
        for (const QString &l : lineas) {
            if (l.startsWith(QStringLiteral("12 registros del archivo ")))
                ++archivo;
            else if (l.startsWith("    " + pagadorA))
                ++nombrados.at(archivo);
        }
        EXPECT_EQ(archivo, 2) << c.renglones;
        EXPECT_EQ(nombrados, c.nombrados) << c.renglones;
    }
}

// An archive of 65,536 records the checks refuse, every field of them a long
// text: the warning stays a screenful, never longer than its lines and each
// line short, while the count of every file's records left out is still
// whole (the records named and the "more" beside them add up to it).
TEST_F(Carga, AWarningOf65536RefusedRecordsStaysAScreenfulAndCountsThemAll)
{
    constexpr int kRechazados = 65536;
    ArchivoDePrueba x(gsRuc);
    for (const personalizado::ArchivoDeDatos &a : personalizado::Archivos())
        for (int i = 0; i < kRechazados / 11 + (a.numero <= kRechazados % 11 ? 1 : 0); ++i)
            x.fila(a.numero, QStringList(a.separadores, QString(60, QLatin1Char('W'))));
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    const QStringList lineas = personalizado::MensajeOmitidos(r, x.base(), kEspacio).split('\n');
    EXPECT_LE(lineas.size(), kEspacio.renglones);
    for (const QString &l : lineas)
        EXPECT_LE(l.size(), 120) << l.toStdString();

    const QRegularExpression cabecera(
        QStringLiteral(R"(^(\d+) registros? del archivo .*\.0(\d\d) )"));
    const QRegularExpression mas(QStringLiteral(R"(^    y (\d+) registros? más$)"));
    std::array<int, 12> contados{}, nombrados{};
    int archivo = 0, total = 0;
    for (const QString &l : lineas) {
        if (const auto m = cabecera.match(l); m.hasMatch()) {
            archivo = m.captured(2).toInt();
            contados[archivo] = m.captured(1).toInt();
            total += contados[archivo];
        } else if (const auto m = mas.match(l); m.hasMatch()) {
            nombrados[archivo] += m.captured(1).toInt();
        } else if (l.startsWith("    ")) {
            // Every field cut where a record's fields end.
            EXPECT_TRUE(l.endsWith(QStringLiteral("%1…; %1…; %1…").arg(QString(20, 'W'))))
                << l.toStdString();
            ++nombrados[archivo];
        }
    }
    EXPECT_EQ(total, kRechazados);
    for (int k = 1; k <= 11; ++k)
        if (nombrados[k] > 0)
            EXPECT_EQ(nombrados[k], contados[k]) << k;
    // The records of the first file are named.
    EXPECT_GT(nombrados[1], 0);
}

TEST_F(Carga, AMissingFileLoadsNothing)
{
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const QStringList antes = anexos::Instantanea(gdbDatos);
        ArchivoDePrueba x = Completo(pagadorA, pagadorB);
        x.sin(k);
        const auto r = Importa(x);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensaje.section('\n', 0, 0), QStringLiteral("No se encontraron los archivos"));
        EXPECT_EQ(r.titulo, QStringLiteral("Importar"));
        EXPECT_EQ(r.archivo, personalizado::NombreArchivo(x.base(), k));
        EXPECT_EQ(anexos::Instantanea(gdbDatos), antes);
        for (int t = 1; t <= 12; ++t)
            EXPECT_TRUE(totales.suma[t].isEmpty());
    }
}

TEST_F(Carga, AMalformedFileLoadsNothingAndNamesItsLine)
{
    const QStringList antes = anexos::Instantanea(gdbDatos);
    const int separadores[] = {0, 6, 5, 9, 5, 5, 5, 6, 9, 5, 5, 5};
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        ArchivoDePrueba x = Completo(pagadorA, pagadorB);
        // Line 2 (or 3) of file k lacks one separator.
        const int linea = int(x.lineas().at(k - 1).size()) + 1;
        x.linea(k, QString(separadores[k] - 1, '|'));
        const auto r = Importa(x);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensaje.section('\n', 0, 0), QStringLiteral("El Archivo esta dañado"));
        EXPECT_EQ(r.archivo, personalizado::NombreArchivo(x.base(), k));
        EXPECT_EQ(r.linea, linea);
        EXPECT_TRUE(r.mensaje.contains(QStringLiteral("línea %1").arg(linea)));
        EXPECT_EQ(anexos::Instantanea(gdbDatos), antes);
    }
    // Text after the last separator is damage too.
    ArchivoDePrueba x(gsRuc);
    x.linea(5, "06|" + pagadorA + "|P|200501|5|x");
    EXPECT_FALSE(Importa(x).ok);
}

TEST_F(Carga, AFailureInTheNinthFileLeavesTheTablesAsTheyWere)
{
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762RETCAB VALUES ('106', 6, ?, 'TECLEADO', '', '', '', '100.00', NULL)",
        {pagadorA}));
    // The database refuses the rows of box 129 (a full disk, a broken table...).
    ASSERT_TRUE(
        db::run(gdbDatos,
                "CREATE TRIGGER falla129 BEFORE INSERT ON TMP_F0762DETRTA WHEN NEW.casilla = '129'"
                " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    const QStringList antes = anexos::Instantanea(gdbDatos);
    ArchivoDePrueba x = Completo(pagadorA, pagadorB);
    const auto r = Importa(x);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.archivo, personalizado::NombreArchivo(x.base(), 9));
    EXPECT_EQ(r.linea, 1);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("disco lleno"))) << r.mensaje.toStdString();
    EXPECT_EQ(anexos::Instantanea(gdbDatos), antes);
    for (int t = 1; t <= 12; ++t)
        EXPECT_TRUE(totales.suma[t].isEmpty());
    // The work folder keeps none of the eleven files.
    for (const QString &n : personalizado::NombresArchivos(x.base()))
        EXPECT_FALSE(QFile::exists(QDir(localPath(gsRutaTmp)).filePath(n)));
}

TEST_F(Carga, TheDemoArchiveOfVukLoadsEveryRecord)
{
    ArchivoDePrueba x(gsRuc);
    const QList<QStringList> muestra = vuk::datosPersonalizadosDeMuestra(gsRuc);
    int registros = 0;
    for (int k = 1; k <= 11; ++k)
        for (const QString &l : muestra.at(k - 1)) {
            x.linea(k, l);
            ++registros;
        }
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    int filas = 0;
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(r.rechazadas[k], 0) << k;
        filas += r.filas[k];
    }
    EXPECT_EQ(filas, registros);
}

TEST_F(Carga, LargeFilesKeepTheirLineNumbersCountsAndTotals)
{
    // 20,000 records in file 02 (box 106), every 997th with a period of 2006.
    constexpr int kRegistros = 20000;
    ArchivoDePrueba x(gsRuc);
    int refusadas = 0;
    for (int i = 0; i < kRegistros; ++i) {
        const bool mala = i % 997 == 500;
        refusadas += mala;
        const QString pagador = vuk::rucWithCheckDigit(
            QStringLiteral("20%1").arg(i / 12, 8, 10, QLatin1Char('0')));
        x.fila(2,
               {"06",
                pagador,
                "PAGADOR",
                QStringLiteral("%1%2")
                    .arg(mala ? 2006 : 2005)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0')),
                "1.25"});
    }
    // The database refuses line 15,001 (a full disk...): the load stops there,
    // with thousands of records still being prepared.
    const QString pagador15001 = vuk::rucWithCheckDigit(
        QStringLiteral("20%1").arg(15000 / 12, 8, 10, QLatin1Char('0')));
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER falla BEFORE INSERT ON TMP_F0762DETRTA WHEN NEW.num_RUC = '"
                            + pagador15001 + "' AND NEW.per_tri = '2005"
                            + QStringLiteral("%1").arg(1 + 15000 % 12, 2, 10, QLatin1Char('0'))
                            + "' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    auto r = Importa(x);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.archivo, personalizado::NombreArchivo(x.base(), 2));
    EXPECT_EQ(r.linea, 15001);
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM TMP_F0762DETRTA").toInt(), 0);

    ASSERT_TRUE(db::run(gdbDatos, "DROP TRIGGER falla"));
    r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(r.filas[2], kRegistros - refusadas);
    EXPECT_EQ(r.rechazadas[2], refusadas);
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM TMP_F0762DETRTA").toInt(),
              kRegistros - refusadas);
    EXPECT_EQ(totales.Centimos(2), 125LL * (kRegistros - refusadas));
    // One agent row per payer, each with the total of its records.
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM TMP_F0762RETCAB").toInt(),
              (kRegistros + 11) / 12);
    EXPECT_EQ(db::scalar(gdbDatos,
                         "SELECT mto_total FROM TMP_F0762RETCAB WHERE num_doc_ret = ?",
                         {vuk::rucWithCheckDigit(QStringLiteral("2000000000"))})
                  .toString(),
              QStringLiteral("15.00"));
}

TEST_F(Carga, AccentedNamesArriveWholeInTheAgentRow)
{
    ArchivoDePrueba x(gsRuc);
    x.fila(2, {"06", pagadorA, "peña y cía s.a.", "200503", "10"})
        .fila(9, {"06", pagadorB, "ÑUÑEZ ÁVILA", "200504", "20"});
    const auto r = Importa(x);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(Filas("TMP_F0762RETCAB"),
              (QStringList{"106|6|" + pagadorA + "|PEÑA Y CÍA S.A.||||10.00|1",
                           "129|6|" + pagadorB + "|ÑUÑEZ ÁVILA||||20.00|1"}));
}
