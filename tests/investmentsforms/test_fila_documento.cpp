// The document-type row as every window that asks for a document has it: the
// chosen type's name shown locked and readable beside the list (it was grey
// on grey), and the number taking the keys its window's rule gives the type.
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/ItemsDocumento.h"
#include "core/forms/CajaFiltrada.h"
#include "tests/investmentsforms/InversionesPrueba.h"
#include "tests/support/Legibilidad.h"
#include "tests/support/Pegados.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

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
            EXPECT_EQ(static_cast<campos::CajaFiltrada *>(numero)->Limite(),
                      documentos::LargoDocumento(tipo->currentText()))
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

// The number box's limit holds from the moment the window opens, and a
// limit only stops typing: choosing a type with a shorter number leaves the
// number typed whole (the check at Aceptar refuses a wrong length), except in
// the windows whose type change empties the number.  The type change once
// cut "AB1234567890" to "AB123456789", and the limits given at load were
// lost when the list was filled.
TEST_F(FilaDocumentoTest, TheLimitHoldsFromTheOpeningAndATypeChangeNeverCutsTheNumber)
{
    struct Caso
    {
        const char *ventana;
        std::function<QDialog *(const anexos::Apertura &, QWidget *)> crea;
        const char *tipo, *numero;
        int alAbrir;             // the limit before a type is chosen
        const char *largo;       // typed into a passport's number
        bool vaciaAlCambiarTipo; // choosing another type empties the number
    };
    const QList<Caso> casos{
        {"agent editor",
         [](const anexos::Apertura &a, QWidget *p) { return new frmRetCab(a, p); },
         "CboTipo",
         "txtrucdes",
         11,
         "AB1234567890",
         false},
        {"rental payment",
         [](const anexos::Apertura &a, QWidget *p) { return new frmPrediosdet(a, p); },
         "CboFideicomitente",
         "TxtNumDoc1",
         8,
         "123456789012",
         false},
        {"co-owner",
         [](const anexos::Apertura &a, QWidget *p) { return new frmCondominio(a, p); },
         "CboTipo",
         "TxtNumRUC",
         15,
         "AB1234567890",
         true},
        {"trust, fiduciary",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFide762(a, p); },
         "cboFiduciario",
         "TxtNumDoc",
         8,
         "AB1234567890",
         true},
        {"older trust, settlor",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFideicomiso(a, p); },
         "CboFideicomitente",
         "TxtNumDoc1",
         8,
         "AB1234567890",
         true},
    };
    anexos::Apertura apertura;
    apertura.modo = anexos::Modo::Nuevo;
    apertura.casilla = QStringLiteral("107");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ventana);
        std::unique_ptr<QDialog> v(c.crea(apertura, ventana.get()));
        v->show();
        auto *tipo = v->findChild<QComboBox *>(QString::fromLatin1(c.tipo));
        auto *numero = v->findChild<campos::CajaFiltrada *>(QString::fromLatin1(c.numero));
        ASSERT_TRUE(tipo && numero);
        ASSERT_EQ(tipo->currentIndex(), -1);
        EXPECT_EQ(numero->Limite(), c.alAbrir);
        Escribe(numero, QStringLiteral("12345678901234567"));
        EXPECT_EQ(numero->text(), QStringLiteral("12345678901234567").left(c.alAbrir));

        // A passport's number of 12, then a RUC chosen as the user does.
        for (const char *codigo : {"07", "06"}) {
            Elige(tipo, QString::fromLatin1(codigo));
            Q_EMIT tipo->activated(tipo->currentIndex());
            if (QLatin1String(codigo) == QLatin1String("07"))
                Escribe(numero, QString::fromLatin1(c.largo));
        }
        EXPECT_EQ(numero->Limite(), 11);
        EXPECT_EQ(numero->text(), c.vaciaAlCambiarTipo ? QString() : QString::fromLatin1(c.largo));
        gbModificado = false;
        v->hide();
    }
}

// The agent editor refuses at Aceptar the number the type change kept.
TEST_F(FilaDocumentoTest, TheAgentsCheckRefusesTheNumberKeptAcrossATypeChange)
{
    anexos::Apertura apertura;
    apertura.modo = anexos::Modo::Nuevo;
    apertura.casilla = QStringLiteral("107");
    frmRetCab v(apertura, ventana.get());
    v.show();
    Elige(v.CboTipo, QStringLiteral("07"));
    Q_EMIT v.CboTipo->activated(v.CboTipo->currentIndex());
    Escribe(v.txtrucdes, QStringLiteral("AB1234567890"));
    Elige(v.CboTipo, QStringLiteral("06"));
    Q_EMIT v.CboTipo->activated(v.CboTipo->currentIndex());
    env.messages.clear();
    v.cmdDetalle_Click(3);
    ASSERT_FALSE(env.messages.texts().isEmpty());
    EXPECT_EQ(env.messages.texts().first(), "La longitud del RUC no es válida");
    EXPECT_EQ(v.txtrucdes->text(), "AB1234567890");
    gbModificado = false;
    v.Modificado = false;
}

// Undo and redo bring back no number the type chosen now refuses: a
// passport's number typed and replaced, then a RUC chosen, came back whole
// into the RUC's box on Ctrl+Z (and again on Ctrl+Y).  Choosing a type starts
// the number's history again, so no sequence of steps reaches back past it.
// Every window with the row, also those whose type change empties the
// number.
TEST_F(FilaDocumentoTest, UndoAndRedoAfterATypeChangeBringBackNothingTheNewTypeRefuses)
{
    struct Caso
    {
        const char *ventana;
        std::function<QDialog *(const anexos::Apertura &, QWidget *)> crea;
        const char *tipo, *numero;
        const char *pasaporte; // a passport's number the window's rule takes
    };
    const QList<Caso> casos{
        {"agent editor",
         [](const anexos::Apertura &a, QWidget *p) { return new frmRetCab(a, p); },
         "CboTipo",
         "txtrucdes",
         "AB12CD34EF56"},
        {"rental payment",
         [](const anexos::Apertura &a, QWidget *p) { return new frmPrediosdet(a, p); },
         "CboFideicomitente",
         "TxtNumDoc1",
         "123456789012"},
        {"co-owner",
         [](const anexos::Apertura &a, QWidget *p) { return new frmCondominio(a, p); },
         "CboTipo",
         "TxtNumRUC",
         "AB12CD34EF56"},
        {"trust, fiduciary",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFide762(a, p); },
         "cboFiduciario",
         "TxtNumDoc",
         "AB12CD34EF56"},
        {"older trust, settlor",
         [](const anexos::Apertura &a, QWidget *p) { return new FrmFideicomiso(a, p); },
         "CboFideicomitente",
         "TxtNumDoc1",
         "AB12CD34EF56"},
    };
    anexos::Apertura apertura;
    apertura.modo = anexos::Modo::Nuevo;
    apertura.casilla = QStringLiteral("107");
    // What a RUC's box takes.
    const QRegularExpression ruc(QStringLiteral("^[0-9]{0,11}$"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ventana);
        std::unique_ptr<QDialog> v(c.crea(apertura, ventana.get()));
        v->show();
        auto *tipo = v->findChild<QComboBox *>(QString::fromLatin1(c.tipo));
        auto *numero = v->findChild<QLineEdit *>(QString::fromLatin1(c.numero));
        ASSERT_TRUE(tipo && numero);
        const auto eligeTipo = [tipo](const char *codigo) {
            Elige(tipo, QString::fromLatin1(codigo));
            Q_EMIT tipo->activated(tipo->currentIndex());
        };
        // The edit menu offers undo only where it brings something back:
        // after a passport's number, the type changed to a RUC (the
        // co-owner's window empties the number there; its Deshacer stood
        // enabled and did nothing), and after a "1" typed over it.
        const auto deshacerOfrecidoSiActua = [&] {
            const QString antes = numero->text();
            const bool ofrecido = prueba::EligeDelMenu(numero, QStringLiteral("Deshacer"));
            EXPECT_EQ(ofrecido, numero->text() != antes) << antes.toStdString();
            EXPECT_TRUE(ruc.match(numero->text()).hasMatch() || !ofrecido);
        };
        eligeTipo("07");
        Escribe(numero, QString::fromLatin1(c.pasaporte));
        ASSERT_EQ(numero->text(), QString::fromLatin1(c.pasaporte));
        eligeTipo("06");
        deshacerOfrecidoSiActua();
        eligeTipo("07");
        Escribe(numero, QString::fromLatin1(c.pasaporte));
        ASSERT_EQ(numero->text(), QString::fromLatin1(c.pasaporte));
        numero->selectAll();
        QTest::keyClicks(numero, "1");
        eligeTipo("06");
        deshacerOfrecidoSiActua();
        // Every sequence of three undo and redo keys, each after the
        // passport's number typed in three edits and the type changed.
        const QList<std::pair<const char *, Qt::KeyboardModifiers>>
            teclas{{"Ctrl+Z", Qt::ControlModifier},
                   {"Ctrl+Y", Qt::ControlModifier},
                   {"Ctrl+Shift+Z", Qt::ControlModifier | Qt::ShiftModifier}};
        for (int secuencia = 0; secuencia < 27; ++secuencia) {
            eligeTipo("07");
            numero->clear();
            const QString pasaporte = QString::fromLatin1(c.pasaporte);
            Escribe(numero, pasaporte.left(4));
            numero->setCursorPosition(0);
            QTest::keyClicks(numero, pasaporte.mid(4, 4));
            numero->end(false);
            QTest::keyClicks(numero, pasaporte.mid(8));
            eligeTipo("06");
            // What the type change left (the agent editor keeps the number
            // for its check to refuse): no step changes it.
            const QString alElegir = numero->text();
            numero->setFocus();
            std::string hechas;
            for (int paso = 0, resto = secuencia; paso < 3; ++paso, resto /= 3) {
                const auto &[nombre, modificadores] = teclas.at(resto % 3);
                hechas += std::string(nombre) + " ";
                QTest::keyClick(numero, nombre[5] == 'Y' ? Qt::Key_Y : Qt::Key_Z, modificadores);
                EXPECT_EQ(numero->text(), alElegir) << hechas;
            }
        }
        gbModificado = false;
        v->hide();
    }
}

} // namespace
