// The payment lists and the import opened over a stand-in of the declaration
// form that is nothing but DeclaracionParaAnexos, through what the payments
// library registers: what each writes into the form's boxes on Salir (the
// total with the box's length limit, and box 133 beside box 100), and what
// the import hands back as it closes.
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/ListaAnexo.h"
#include "platform/database.h"
#include "tests/support/DeclaracionFalsa.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>

namespace {

using prueba::AlAbrir;

class PagosSinFormulario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        RegistraPagos();
    }
    static void Ejecuta(const QString &sql, const QVariantList &valores = {})
    {
        ASSERT_TRUE(db::run(gdbDatos, sql, valores)) << sql.toStdString();
    }

    TestEnvironment env;
    DeclaracionFalsa forma;
};

} // namespace

TEST_F(PagosSinFormulario, SalirOfAListWritesItsTotalWithTheBoxLimit)
{
    // Two direct payments of box 100.
    for (const char *v :
         {"'03', '5941', '12', '300', '300', '1000'", "'04', '5941', '13', '200', '200', '500'"})
        Ejecuta(QStringLiteral("INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord,"
                               " mto_trib, mto_tot_pag, mto_gravado, fec_pago, mto_int,"
                               " ind_importa) VALUES ('100', %1, '2005-04-10', '', '0')")
                    .arg(QLatin1String(v)));
    // An agent of box 111 with one withholding: the list's total is its
    // lines'.
    Ejecuta("INSERT INTO TMP_F0762RETCAB VALUES ('111', 6, '20100070970', 'X', '', '', '',"
            " '2200.00', NULL)");
    db::Error e;
    ASSERT_TRUE(retenciones::TablaLineas("111").Inserta({{"tip_doc_ret", 6},
                                                         {"num_RUC", "20100070970"},
                                                         {"per_tri", "200503"},
                                                         {"mto_retenido", "2200"},
                                                         {"ind_importa", "0"}},
                                                        &e))
        << e.text.toStdString();
    struct Caso
    {
        int casilla;
        QStringList registro;
    };
    const QList<Caso> casos{
        // Box 100 also writes the tax paid into box 133, whose limit stays.
        {100, {"100=1,500 limite 18", "133=(500)"}},
        {529, {"529= limite 18"}},
        {111, {"111=2,200 limite 18"}},
        {127, {"127= limite 18"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.casilla);
        forma.registro.clear();
        AlAbrir<anexos::ListaAnexo>([](anexos::ListaAnexo &lista) { lista.boton(3)->click(); });
        formularios::Apertura a;
        a.casilla = QString::number(c.casilla);
        ASSERT_TRUE(formularios::abre(DeclaracionParaAnexos::NombreAsistente(c.casilla), &forma, a));
        EXPECT_EQ(forma.registro, c.registro);
    }
}

TEST_F(PagosSinFormulario, SalirOfTheImportHandsBackItsTotalsAndBox107)
{
    Ejecuta("INSERT INTO TMP_F0762RETCAB VALUES ('107', 6, '20100070970', 'X', '', '', '',"
            " '1500.00', NULL)");
    // Opened by name over the form, as Importar opens it: nothing imported.
    AlAbrir<frmSombra>([](frmSombra &d) { d.CmdCancelar->click(); });
    ASSERT_TRUE(formularios::abre(DeclaracionParaAnexos::kImportacion, &forma));
    EXPECT_EQ(forma.registro, QStringList{"suma 107=1,500"});

    // What a load left in the totals, each with its box (133 after 100).
    forma.registro.clear();
    frmSombra d(&forma, &forma);
    d.TotalesImportacion.casilla[1] = "100";
    d.TotalesImportacion.suma[1] = "1234.50";
    d.TotalesImportacion.suma[12] = "12";
    d.TotalesImportacion.casilla[7] = "529";
    d.TotalesImportacion.suma[7] = "45";
    d.CmdCancelar_Click();
    EXPECT_EQ(forma.registro, QStringList{"suma 100+1234.50 133+12 529+45 107=1,500"});
}
