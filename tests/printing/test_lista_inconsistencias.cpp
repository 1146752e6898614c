// The printed list of inconsistencies through the recording printer: rows,
// page breaks, long findings cut without losing a character, the count line
// and the frame, and a failed printout that is abandoned.
#include "printing/ListaInconsistencias.h"
#include "tests/support/ImpresoraDePrueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

struct Fila
{
    int hoja;
    int y;
    QString texto;
    bool operator==(const Fila &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Fila &f)
{
    return os << "{" << f.hoja << ", " << f.y << ", \"" << f.texto.toStdString() << "\"}";
}

class ListaInconsistencias : public ::testing::Test
{
protected:
    // Writes the findings (Windows-1252, CR LF after each) and prints them.
    Error imprime(const QStringList &hallazgos)
    {
        QFile f(archivo());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &h : hallazgos)
            f.write(encodeAnsi(h) + "\r\n");
        f.close();
        return ImprimeInconsistencias(archivo(),
                                      impresora,
                                      QDateTime(QDate(2006, 3, 15), QTime(9, 5, 7)));
    }
    QString archivo() const { return dir.filePath(QStringLiteral("Mens.txt")); }

    // The texts not bold (the rows and the count line), with sheet and y.
    QList<Fila> filas() const
    {
        QList<Fila> out;
        for (const auto &d : impresora.dibujos)
            if (d.trazo.tipo == Trazo::Tipo::Texto && !d.trazo.negrita)
                out << Fila{d.hoja, d.trazo.y, d.trazo.texto};
        return out;
    }
    // The frame's lines: sheet, then x1 y1 x2 y2 of each.
    QList<QList<int>> lineas() const
    {
        QList<QList<int>> out;
        for (const auto &d : impresora.dibujos)
            if (d.trazo.tipo == Trazo::Tipo::Linea)
                out << QList<int>{d.hoja, d.trazo.x, d.trazo.y, d.trazo.x2, d.trazo.y2};
        return out;
    }

    QTemporaryDir dir;
    ImpresoraDePrueba impresora;
};

QStringList hallazgos(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Hallazgo %1").arg(i);
    return out;
}

} // namespace

TEST_F(ListaInconsistencias, HeaderRowsCountAndFrame)
{
    ASSERT_EQ(imprime({QStringLiteral("La casilla 100 no cuadra con su anexo"), QString()}).number,
              0);
    EXPECT_TRUE(impresora.terminado);
    EXPECT_EQ(impresora.hojasIniciadas(), 1);
    QStringList cabecera;
    for (const auto &d : impresora.dibujos)
        if (d.trazo.negrita)
            cabecera << QStringLiteral("%1,%2:%3").arg(d.trazo.x).arg(d.trazo.y).arg(d.trazo.texto);
    EXPECT_EQ(cabecera,
              (QStringList{"400,30:ORVAL",
                           "400,300:15/03/2006",
                           "9000,300:PAG. 1 ",
                           "4000,300:INCONSISTENCIAS DETECTADAS ",
                           "400,570:09:05:07",
                           "3000,570:" + kTituloListaInconsistencias}));
    // An empty line is numbered all the same.
    EXPECT_EQ(filas(),
              (QList<Fila>{{0, 1000, " 1. La casilla 100 no cuadra con su anexo"},
                           {0, 1270, " 2. "},
                           {0, 1540, " Inconsistencias Detectadas :  2"}}));
    EXPECT_EQ(lineas(),
              (QList<QList<int>>{{0, 300, 900, 300, 1810},
                                 {0, 10000, 900, 10000, 1810},
                                 {0, 300, 900, 10000, 900},
                                 {0, 300, 1810, 10000, 1810}}));
    for (const auto &d : impresora.dibujos) {
        EXPECT_EQ(d.trazo.fuente, QStringLiteral("Courier new"));
        if (d.trazo.tipo == Trazo::Tipo::Texto)
            EXPECT_EQ(d.trazo.tamano, 8);
    }
}

// Long findings: measured and cut on the same text, so that every character
// is printed once, in order.
TEST_F(ListaInconsistencias, LongFindingsLoseNoCharacter)
{
    const QString noventa(90, 'a');
    const QString noventaYUno = QString(89, 'b') + QStringLiteral("XY");
    // Leading blanks count in the measure and are printed.
    const QString conBlancos = QStringLiteral("   ") + QString(86, 'c') + QStringLiteral("DEF")
                               + QStringLiteral("   ");
    // Beyond 178 characters the rest goes on in rows of 89.
    QString largo;
    for (int i = 0; i < 200; ++i)
        largo += QChar(u'0' + i % 10);
    ASSERT_EQ(imprime({noventa, noventaYUno, conBlancos, largo}).number, 0);
    EXPECT_EQ(filas(),
              (QList<Fila>{{0, 1000, " 1. " + noventa},
                           {0, 1270, " 2. " + QString(89, 'b') + "-"},
                           {0, 1540, "    XY"},
                           {0, 1810, " 3.    " + QString(86, 'c') + "-"},
                           {0, 2080, "    DEF"},
                           {0, 2350, " 4. " + largo.left(89) + "-"},
                           {0, 2620, "    " + largo.mid(89, 89) + "-"},
                           {0, 2890, "    " + largo.mid(178)},
                           {0, 3160, " Inconsistencias Detectadas :  4"}}));
}

// Where the pages break: after the row that reaches 40 rows, the count line
// and the frame on the page they fall on.
TEST_F(ListaInconsistencias, PagesBreakAfterFortyRows)
{
    struct Caso
    {
        const char *nombre;
        QStringList hallazgos;
        int hojas;
        Fila cuenta;
        int finMarco;
        Fila primeraDeLaHoja2;
    };
    const QList<Caso> casos{
        {"40 rows fill page 1",
         hallazgos(40),
         2,
         {1, 1000, " Inconsistencias Detectadas :  40"},
         1270,
         {1, 1000, " Inconsistencias Detectadas :  40"}},
        {"39 rows and a two-row finding",
         hallazgos(39) << QString(95, 'z'),
         2,
         {1, 1000, " Inconsistencias Detectadas :  40"},
         1270,
         {1, 1000, " Inconsistencias Detectadas :  40"}},
        {"41 findings",
         hallazgos(41),
         2,
         {1, 1270, " Inconsistencias Detectadas :  41"},
         1540,
         {1, 1000, " 41. Hallazgo 41"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        impresora = ImpresoraDePrueba();
        ASSERT_EQ(imprime(c.hallazgos).number, 0);
        EXPECT_EQ(impresora.hojasIniciadas(), c.hojas);
        const QList<Fila> f = filas();
        EXPECT_EQ(f.last(), c.cuenta);
        const auto hoja2 = std::find_if(f.begin(), f.end(), [](const Fila &x) {
            return x.hoja == 1;
        });
        ASSERT_NE(hoja2, f.end());
        EXPECT_EQ(*hoja2, c.primeraDeLaHoja2);
        // The header stands on page 1 only; the frame on the last page.
        for (const auto &d : impresora.dibujos)
            if (d.trazo.negrita)
                EXPECT_EQ(d.hoja, 0);
        EXPECT_EQ(lineas().first(), (QList<int>{1, 300, 900, 300, c.finMarco}));
    }
}

// A printer that fails half-way leaves no half printout: the document is
// abandoned and the failure returned; a missing file prints nothing.
TEST_F(ListaInconsistencias, FailedPrintoutIsAbandoned)
{
    impresora.fallaEnDibujo = 8;
    const Error e = imprime(hallazgos(5));
    EXPECT_EQ(e.number, 482);
    EXPECT_TRUE(impresora.abandonado);
    EXPECT_FALSE(impresora.terminado);

    impresora = ImpresoraDePrueba();
    impresora.fallaAlAbrir = true;
    EXPECT_EQ(imprime(hallazgos(1)).number, 482);
    EXPECT_FALSE(impresora.terminado);

    impresora = ImpresoraDePrueba();
    ASSERT_TRUE(QFile::remove(archivo()));
    EXPECT_EQ(ImprimeInconsistencias(archivo(), impresora, QDateTime::currentDateTime()).number, 53);
    EXPECT_EQ(impresora.documentos, 0);
    EXPECT_TRUE(impresora.dibujos.isEmpty());
}
