// The document-type row as every window that asks for a document has it: the
// chosen type's name shown locked and readable beside the list (it was grey
// on grey), and the number taking the keys its window's rule gives the type.
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "core/ItemsDocumento.h"
#include "tests/investmentsforms/InversionesPrueba.h"
#include "tests/support/Legibilidad.h"

#include <QComboBox>

#include <memory>

namespace {

class FilaDocumentoTest : public InversionesPrueba
{};

TEST_F(FilaDocumentoTest, TheTypesNameIsReadableAndTheNumberTakesTheKeysOfItsRule)
{
    struct Caso
    {
        const char *ventana;
        std::function<QDialog *(const anexos::Apertura &, QWidget *)> crea;
        const char *tipo, *nombre, *numero;
        // What "a1" becomes in the number for a passport (data kind "0") and
        // for a RUC (data kind "5").
        const char *pasaporte, *ruc;
    };
    const QList<Caso> casos{
        {"co-owner",
         [](const anexos::Apertura &a, QWidget *p) { return new frmCondominio(a, p); },
         "CboTipo",
         "txtDescDoc1",
         "TxtNumRUC",
         "A1",
         "1"},
        {"rental payment",
         [](const anexos::Apertura &a, QWidget *p) { return new frmPrediosdet(a, p); },
         "CboFideicomitente",
         "txtDescDoc1",
         "TxtNumDoc1",
         "1",
         "1"},
        {"trust, fiduciary",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFide762(a, p); },
         "cboFiduciario",
         "txtDescDoc",
         "TxtNumDoc",
         "A1",
         "1"},
        {"older trust, settlor",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFideicomiso(a, p); },
         "CboFideicomitente",
         "txtDescDoc1",
         "TxtNumDoc1",
         "A1",
         "1"},
    };
    anexos::Apertura apertura;
    apertura.modo = anexos::Modo::Nuevo;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ventana);
        std::unique_ptr<QDialog> v(c.crea(apertura, ventana.get()));
        v->show();
        auto *tipo = v->findChild<QComboBox *>(QString::fromLatin1(c.tipo));
        auto *nombre = v->findChild<QLineEdit *>(QString::fromLatin1(c.nombre));
        auto *numero = v->findChild<QLineEdit *>(QString::fromLatin1(c.numero));
        ASSERT_TRUE(tipo && nombre && numero);
        EXPECT_EQ(tipo->currentIndex(), -1);
        for (const auto &[codigo, esperado] :
             {std::pair{"07", c.pasaporte}, std::pair{"06", c.ruc}}) {
            Elige(tipo, QString::fromLatin1(codigo));
            EXPECT_EQ(nombre->text(), documentos::NombreDocumento(tipo->currentText())) << codigo;
            EXPECT_FALSE(nombre->text().isEmpty()) << codigo;
            EXPECT_EQ(numero->maxLength(), documentos::LargoDocumento(tipo->currentText()))
                << codigo;
            Escribe(numero, QStringLiteral("a1"));
            EXPECT_EQ(numero->text(), QString::fromLatin1(esperado)) << codigo;
        }
        EXPECT_FALSE(nombre->isEnabled());
        EXPECT_EQ(prueba::FondoDeValor(nombre), QColor(192, 192, 192));
        EXPECT_TRUE(prueba::ValorLegible(nombre)) << prueba::ContrasteDelValor(nombre);
        gbModificado = false;
        v->hide();
    }
}

} // namespace
