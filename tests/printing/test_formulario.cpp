// The printed return form, pages 1 to 4: whole report files of small saved
// returns, loaded as the print selection loads them and written by the job,
// compared byte for byte with the expected files under data/formulario.
#include "core/Globales.h"
#include "platform/database.h"
#include "printing/CasillasImpresas.h"
#include "printing/Descripciones.h"
#include "printing/FormularioImpreso.h"
#include "printing/ReporteDeclaracion.h"
#include "tests/printing/ReporteDePrueba.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace report;

namespace {

struct Caja
{
    const char *casilla;
    const char *valor;
};

class Formulario : public ReporteDePrueba
{
protected:
    void SetUp() override
    {
        ReporteDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        grabaDeclaracion();
        ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM DET")));
        // The listings are not part of the form: here they write nothing.
        prueba::ReemplazaEscritor(filas, ListaAnexo, [](TrabajoReporte &, const FilaReporte &) {});
    }

    void guarda(std::initializer_list<Caja> cajas)
    {
        for (const Caja &c : cajas) {
            db::Error e;
            ASSERT_TRUE(
                db::run(gdbDatos,
                        QStringLiteral(
                            "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA,"
                            " CASILLA, I_VALOR) VALUES (6, ?, '2005', '0762', 0, ?, ?)"),
                        {ruc, QString::fromUtf8(c.casilla), QString::fromUtf8(c.valor)},
                        &e))
                << qPrintable(e.text);
        }
    }
    void pago(const QString &banco, const QString &cheque, const QString &rectifica)
    {
        ASSERT_TRUE(db::run(
            gdbDatos,
            QStringLiteral(
                "UPDATE CAB SET bcolibrad = ?, nrocheque = ?, rectifica = ? WHERE DOC_ID_D = ?"),
            {banco, cheque, rectifica, ruc}));
    }

    // Loads the saved return and writes its report into memory.
    QByteArray escribe(const SeleccionImpresion &sel)
    {
        EXPECT_FALSE(CargarCasillas(gdbDatos, &valores).isError());
        return EscribeReporte(sel);
    }

    // Compares with the expected file; a difference leaves the file written
    // beside the build for a look.
    void comparaCon(const char *nombre, const QByteArray &escrito)
    {
        QFile f(QStringLiteral(TEST_DATA_DIR "/formulario/") + QString::fromLatin1(nombre)
                + QStringLiteral(".prn"));
        const QByteArray esperado = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (escrito != esperado) {
            QDir().mkpath(QStringLiteral(BUILD_DIR "/formulario"));
            QFile o(QStringLiteral(BUILD_DIR "/formulario/") + QString::fromLatin1(nombre)
                    + QStringLiteral(".prn"));
            if (o.open(QIODevice::WriteOnly))
                o.write(escrito);
        }
        EXPECT_EQ(escrito.toStdString(), esperado.toStdString()) << nombre;
    }
};

QList<QByteArray> lineas(const QByteArray &archivo)
{
    QList<QByteArray> l = archivo.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// An empty return still draws every rectangle, label and box number; its
// values are blanks, its answers "NO", its document texts "-", and page 2
// has no losses section.
TEST_F(Formulario, EmptyReturn)
{
    pago(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("0"));
    comparaCon("vacia", escribe(Seleccion(true, {})));
}

// Amounts under the mask: thousands, zero, negatives in parentheses one place
// further right, thirteen digits wider than the column, a text that is not a
// number, and a leading zero dropped.  A bank and a profession code that the
// table does not hold (one with a quote, bound as a value) print as blanks.
TEST_F(Formulario, AmountsOnThePages)
{
    pago(QStringLiteral("7'7"), QStringLiteral(" "), QStringLiteral("0"));
    guarda({{"025", "ZZ"},
            {"100", "1000000"},
            {"102", "0"},
            {"502", "-250"},
            {"503", "999999"},
            {"505", "-1234567"},
            {"515", "1234567890123"},
            {"513", "-1234567890123"},
            {"557", "ABC"},
            {"120", "18000"},
            {"015", "02"},
            {"180", "-5"},
            {"118", "-40"},
            {"518", "40"}});
    comparaCon("montos", escribe(Seleccion(true, {})));
}

// A return paid by cheque: the mark, the cheque number as stored, the bank's
// short name, the profession, the answers and the losses section; on page 3
// the second landlord's name runs on into box 830 when box 892 is empty.
TEST_F(Formulario, ChequePage)
{
    pago(QStringLiteral("02"), QStringLiteral("00456789"), QStringLiteral("1"));
    guarda({{"599", "C"},
            {"015", "02"},
            {"025", "01"},
            {"027", "1"},
            {"552", "2"},
            {"554", "1"},
            {"140", "1"},
            {"141", "300"},
            {"180", "1500"},
            {"115", "0"},
            {"525", "1200"},
            {"555", "-80"},
            {"820", "SOLO EL PRIMERO"},
            {"830", " Y EL RESTO"}});
    comparaCon("cheque", escribe(Seleccion(true, {})));
}

// The legal representative, the spouse, the other income and the landlords;
// the second landlord's name runs on into box 892, the third's document type
// has a twelve-character short name, and the representative's type is a code
// the table does not hold (with a quote, which the look-up binds).
TEST_F(Formulario, SpouseAndRentSections)
{
    pago(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("0"));
    guarda({{"556", "2"},
            {"811", "RAMOS"},
            {"812", "VEGA"},
            {"813", "LUIS ALBERTO"},
            {"301", "9'"},
            {"302", "07654321"},
            {"814", "QUISPE"},
            {"815", "MAMANI"},
            {"890", "ROSA"},
            {"235", " 1 "},
            {"236", "08765432"},
            {"234", "12/05/1970"},
            {"560", "1"},
            {"561", "0"},
            {"559", "2"},
            {"200", "3500"},
            {"201", "-700"},
            {"203", "12000"},
            {"118", "250"},
            {"518", "15750"},
            {"819", "INMOBILIARIA SA"},
            {"829", "C"},
            {"820", "FERNANDEZ DE LA"},
            {"892", " CRUZ"},
            {"830", "NO SE USA"},
            {"821", "TORRES"},
            {"831", ""},
            {"204", "6"},
            {"205", "1"},
            {"206", "10"},
            {"208", "20100000001"},
            {"209", "09876543"},
            {"211", "X123"},
            {"212", "12000"},
            {"213", "6000"},
            {"214", "-100"}});
    comparaCon("conyuge_alquiler", escribe(Seleccion(true, {})));
}

// Page 4 after pages 1 to 3: page index 3, its legal texts and every category.
TEST_F(Formulario, ExemptIncomePage)
{
    pago(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("0"));
    guarda({{"535", "100"},
            {"536", "2000"},
            {"537", "30000"},
            {"538", "-250"},
            {"539", "5"},
            {"200", "31855"},
            {"530", "1"},
            {"531", "22"},
            {"532", "333"},
            {"533", "4444"},
            {"534", "55555"},
            {"540", "1234567890123"},
            {"201", "1234567950478"}});
    const QByteArray archivo = escribe(Seleccion(true, {5}));
    comparaCon("exoneradas", archivo);
}

// Page 4 alone opens the report: page index 0, no break before it and no page
// count; after a listing has moved the line writer's page on, its head lines
// are left out.
TEST_F(Formulario, ExemptIncomePagePlacesItself)
{
    const QList<QByteArray> sola = lineas(escribe(Seleccion(false, {5})));
    ASSERT_GE(sola.size(), 4);
    EXPECT_EQ(sola.at(0), "<!font!>Courier New<!/font!>\r");
    EXPECT_EQ(sola.at(1), "<!Orientacion!>V<!/Orientacion!>\r");
    EXPECT_FALSE(sola.contains("pNuevaHoja\r"));
    for (const QByteArray &l : sola)
        if (l.startsWith("pPos") || l.startsWith("pCuadro"))
            EXPECT_TRUE(l.endsWith("|0|\r")) << l.constData();

    // A listing before it that ran to many pages.
    prueba::ReemplazaEscritor(filas, ListaAnexo, [](TrabajoReporte &t, const FilaReporte &f) {
        t.CabeceraHoja(150, f.tabla);
        t.w.giPagina = 2;
    });
    const QList<QByteArray> tras = lineas(escribe(Seleccion(false, {4, 5})));
    const qsizetype i = tras.indexOf("pPos|300|2540|CASILLA 200 - RENTAS EXONERADAS |True|10|8|\r");
    ASSERT_GT(i, 0);
    EXPECT_FALSE(tras.contains("<!font!>Courier New<!/font!>\r"));
    const qsizetype marco = tras.indexOf("pPos|300|350|ORVAL|True|16|8|\r");
    ASSERT_GT(marco, 0);
    EXPECT_EQ(tras.at(marco - 1), "pNuevaHoja\r");
}

// The document-type look-up: long and short names, a code trimmed for the
// look-up, a short name cut to eleven characters, and codes the table does
// not hold (a quote among them) give an empty name.
TEST_F(Formulario, DescDocumento)
{
    struct Caso
    {
        const char *tipo;
        int forma;
        const char *nombre;
    };
    const Caso casos[] = {
        {"1", 2, "DNI"},
        {" 1 ", 2, "DNI"},
        {"1", 1, "DOC. NACIONAL DE IDENTIDAD"},
        {"10", 2, "AUTOGENERAD"},
        {"", 2, ""},
        {"77", 1, ""},
        {"1' OR '1'='1", 2, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DescDocumento(gdbDatos, QString::fromUtf8(c.tipo), c.forma),
                  QString::fromUtf8(c.nombre))
            << c.tipo;
}
