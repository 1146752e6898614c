// Opening a new return on the declaration form.
#include "core/Globales.h"
#include "declaration/forms/Frm0782.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(Frm0782Apertura, EveryBoxAndNamedControlIsThere)
{
    Frm0782 f;
    for (int c : {100, 102, 105, 107, 113, 115, 120, 140, 141, 142, 180, 200, 201, 518, 525, 535, 811, 825, 827,
                  840, 853, 890, 892})
        EXPECT_NE(f.findChild<QLineEdit *>(QStringLiteral("TxtValor_%1").arg(c)), nullptr) << c;
    for (const char *nombre : {"tab0795", "SSTab2", "SSTab3", "SSTab5", "CmbRuc", "TxtNumRUC", "TxtTelefono",
                               "cboProfesion", "cmbtipdoc_204", "cmbtipdoc_301", "optSom_1", "optPor_2",
                               "optInmueble_2", "OptRectifica_0", "optExonera_1", "optInafecta_0", "OptGeneral_1",
                               "optCondomino_0", "OptElabora_2", "fraDeuda_3", "hsDeuda", "FormaDePagoVUK1",
                               "fraAmazonia", "fraCondominios", "fraDoc", "Cmdgeneral_3", "CmdDividendos_2",
                               "cmdFideicomisos_5", "cmdFideicomisos_0", "Grid_Dividendos", "TDBGrid1", "dbGridCon",
                               "TxtTotal", "MkeFecNac", "txtOrden", "txtVerifica", "frmOrden", "Frame5", "FraLegal",
                               "VScroll_Patrimonial", "fraPatrimonial1", "LblTotalFid", "lblNumSum"})
        EXPECT_NE(f.findChild<QObject *>(QString::fromLatin1(nombre)), nullptr) << nombre;
}
