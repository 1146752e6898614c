// Where each box of the investment windows empties the clipboard: on the
// roads its guard names and nowhere else (the paste shortcut, a key the
// filters drop, once emptied it everywhere).  Some boxes guard every road,
// some the keys only, a few none; the co-owner window's buttons empty it on
// a right click.
#include "tests/investmentsforms/InversionesPrueba.h"
#include "tests/support/Pegados.h"

#include <QClipboard>

namespace {

using prueba::Efecto;
using prueba::GuardaEsperada;

// Fixture for the clipboard-guard checks. It shares the investment-form setup through
// InversionesPrueba and adds only the way each checked window is opened.
class Guardas : public InversionesPrueba
{
protected:
    // Each window checked through CompruebaGuardas is opened as a new entry. No row is loaded, so
    // every box starts empty.
    static formularios::Apertura Nueva()
    {
        formularios::Apertura a;
        a.modo = formularios::Modo::Nuevo;
        return a;
    }
};

// The four factories below differ only in the last three effects; the first slot is Nada in all of
// them. Detalle expects Vacia, Pega, Vacia.
GuardaEsperada Detalle(const QString &caja)
{
    return {caja, Efecto::Nada, Efecto::Vacia, Efecto::Pega, Efecto::Vacia};
}
// Completa expects every road after the first to empty the clipboard.
GuardaEsperada Completa(const QString &caja)
{
    return {caja, Efecto::Nada, Efecto::Vacia, Efecto::Vacia, Efecto::Vacia};
}
// Teclas expects the last road to let the paste through, while the two before it empty the
// clipboard.
GuardaEsperada Teclas(const QString &caja)
{
    return {caja, Efecto::Nada, Efecto::Vacia, Efecto::Vacia, Efecto::Pega};
}
// Ninguna expects the paste to go through on each road, so it fits a box that guards nothing.
GuardaEsperada Ninguna(const QString &caja)
{
    return {caja, Efecto::Nada, Efecto::Pega, Efecto::Pega, Efecto::Pega};
}

} // namespace

TEST_F(Guardas, EachBoxOfTheInvestmentWindowsEmptiesTheClipboardOnItsOwnRoadsOnly)
{
    // The last argument of each check suits the boxes in its list: digits for the numeric boxes, a
    // letter for the name boxes, and "A1" where a name box shares a list with numeric ones.
    const QString uno = QStringLiteral("1");
    prueba::CompruebaGuardas(QStringLiteral("frmNormaDet"),
                             Nueva(),
                             {Detalle("txtnumero"),
                              Detalle("txtAnno"),
                              Detalle("txtArt"),
                              Detalle("TxtMtoRetenido")},
                             uno);
    prueba::CompruebaGuardas(QStringLiteral("frmFextdet"), Nueva(), {Detalle("TxtMtoSaldo")}, uno);
    prueba::CompruebaGuardas(QStringLiteral("FrmDetAmazonia"),
                             Nueva(),
                             {Detalle("TxtNumRUC"), Detalle("TxtMtoRetenido")},
                             uno);
    // FrmDetAmazonia is checked a second time because its name box needs letter text rather than
    // digits.
    prueba::CompruebaGuardas(QStringLiteral("FrmDetAmazonia"),
                             Nueva(),
                             {Ninguna("txtNombre_3")},
                             QStringLiteral("A"));
    prueba::CompruebaGuardas(QStringLiteral("FrmFide762"),
                             Nueva(),
                             {Completa("TxtNumDoc"), Teclas("TxtNumDoc1"), Detalle("TxtMtoSaldo")},
                             uno);
    prueba::CompruebaGuardas(QStringLiteral("FrmExtranjero"),
                             Nueva(),
                             {Completa("TxtMtoSaldo")},
                             uno);
    // FrmExtranjero is split in the same way, with a letter for TxtEmpresa.
    prueba::CompruebaGuardas(QStringLiteral("FrmExtranjero"),
                             Nueva(),
                             {Completa("TxtEmpresa")},
                             QStringLiteral("A"));
    prueba::CompruebaGuardas(QStringLiteral("FrmFideicomiso"),
                             Nueva(),
                             {Completa("TxtRazonF"),
                              Teclas("TxtNumDoc1"),
                              Completa("TxtNumDoc"),
                              Completa("TxtMtoSaldo")},
                             QStringLiteral("A1"));
    prueba::CompruebaGuardas(QStringLiteral("frmCondominio"), Nueva(), {Teclas("TxtNumRUC")}, uno);
}

TEST_F(Guardas, ARightClickOnEitherCoOwnerButtonEmptiesTheClipboard)
{
    // Collects the name of each button after whose right click the clipboard read empty; the
    // expected list holds both buttons.
    QStringList vaciado;
    prueba::AlAbrir<QDialog>(QStringLiteral("frmCondominio"), [&](QDialog &d) {
        for (const char *boton : {"cmddetalle_0", "cmddetalle_1"}) {
            // The clipboard is refilled before each click, so an empty clipboard afterwards can
            // only come from that button's right click.
            QApplication::clipboard()->setText(QStringLiteral("10401234561"));
            QTest::mouseClick(Hijo<QPushButton>(d, QString::fromLatin1(boton)), Qt::RightButton);
            if (QApplication::clipboard()->text().isEmpty())
                vaciado << QString::fromLatin1(boton);
        }
        // Ends the dialog so control returns to the test once both buttons have been tried.
        d.done(0);
    });
    // The handler is registered first, so it runs when this call opens frmCondominio.
    AbrePorNombre(QStringLiteral("frmCondominio"), formularios::Modo::Nuevo);
    EXPECT_EQ(vaciado, QStringList({"cmddetalle_0", "cmddetalle_1"}));
}

TEST_F(Guardas, TheLinesOfABreakdownEmptyTheClipboardOnEveryRoad)
{
    // Selecting the option first lets box 200 open its breakdown window, FrmExoneradas.
    EligeOpcion("optExonera", 1);
    AlAbrir<QDialog>("FrmExoneradas", [&](QDialog &d) {
        // This overload checks the dialog that is already open rather than opening one by name.
        prueba::CompruebaGuardas(&d, {Completa("TxtMonto_0"), Completa("TxtMonto_3")}, "1");
        d.done(0);
    });
    // The key press in box 200 opens the breakdown, which sets off the handler above.
    PulsaEn(200, Qt::Key_5);
}
