// The co-owner entry, opened from the co-owner list's Nuevo on the
// declaration form: its checks, the trimmed number, the reload of the list
// after each co-owner and the limit of fifty.
#include "annexes/investments/forms/frmCondominio.h"
#include "core/forms/CajaFiltrada.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using msg::Answer;

namespace {

// Fixture that leaves the declaration form showing the co-owner list, so each test starts at the
// list's buttons and its record count.
class CondominioTest : public InversionesPrueba
{
protected:
    void SetUp() override
    {
        InversionesPrueba::SetUp();
        // First-category rent opens the co-owner question; Si opens the list.
        Enfoca(100);
        forma->Escribe(100, "12000");
        Sale();
        EligeOpcion("optCondomino", 1);
        // Messages raised while filling box 100 and answering the question are dropped, so each
        // test sees only those of the co-owner entry.
        env.messages.clear();
    }
    // Button 0 of the list opens frmCondominio, so a Guion script for it must be armed before this
    // is called, as both tests do.
    void Nuevo() { QTest::mouseClick(Control<QPushButton>("cmdCondominio_0"), Qt::LeftButton); }
    // Picks the type before typing the number, matching the entry, which after each save clears
    // the type and disables the number box; button 0 of the entry saves.
    static void Ingresa(frmCondominio &v, const QString &tipo, const QString &numero)
    {
        Elige(v.CboTipo, tipo);
        v.TxtNumRUC->setText(numero);
        QTest::mouseClick(v.cmddetalle.value(0), Qt::LeftButton);
    }
    // Rows come back as "type|number" ordered by the number, so the expected list does not depend
    // on the order of saving.
    QStringList Tabla()
    {
        return Filas("SELECT tip_doc_con, num_ruc FROM TMP_F0762CONDOMI ORDER BY 2");
    }
};

} // namespace

// The cases run in order in one open window; "@RUC" becomes the declarant's RUC and "@8" its last
// eight digits. The last two depend on each other: " AB123456 " is saved first, then "AB123456" is
// refused, so the stored number is the trimmed one.
TEST_F(CondominioTest, ChecksTheTypeAndTheTrimmedNumberAndRefusesTheSameCoOwnerTwice)
{
    struct Caso
    {
        const char *tipo, *numero, *mensaje;
    };
    const QList<Caso> casos{
        {"", "12345678", "Debe ingresar el tipo de documento del condómino"},
        {"06", "", "La longitud del RUC no es válida"},
        {"01", "1234567", "La longitud del documento  no es válida"},
        {"06", "20100070971", "El número de RUC no es válido"},
        {"06", "@RUC", "El RUC es igual al del declarante"},
        {"01", "@8", "La información fue grabada satisfactoriamente. "},
        {"07", " AB123456 ", "La información fue grabada satisfactoriamente. "},
        {"07", "AB123456", "Ya se ingresó este condómino"},
    };
    Guion<frmCondominio>("frmCondominio", [&](frmCondominio &v) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + "/" + c.numero);
            // Cleared on each pass so every click is expected to raise exactly one message.
            env.messages.clear();
            const QString numero
                = QString::fromUtf8(c.numero).replace("@RUC", gsRuc).replace("@8", gsRuc.right(8));
            // An empty type sets the index to -1, leaving no type chosen, to reach the
            // missing-type message.
            if (*c.tipo)
                Elige(v.CboTipo, c.tipo);
            else
                v.CboTipo->setCurrentIndex(-1);
            v.TxtNumRUC->setText(numero);
            QTest::mouseClick(v.cmddetalle.value(0), Qt::LeftButton);
            EXPECT_EQ(env.messages.texts(), QStringList{QString::fromUtf8(c.mensaje)});
        }
        // Neither the refused cases nor the saves close the entry; only button 1 ends the script.
        EXPECT_TRUE(v.isVisible());
        QTest::mouseClick(v.cmddetalle.value(1), Qt::LeftButton);
    });
    // The entry opens modally inside this click, and the armed script runs then.
    Nuevo();
    // The declarant's digits under another type pass; the blanks around a
    // number are neither checked nor stored.
    EXPECT_EQ(Tabla(), (QStringList{"1|" + gsRuc.right(8), "7|AB123456"}));
    // Only the two saved cases count: the types stored as 1 and 7 come from "01" and "07".
    EXPECT_EQ(Control<QLabel>("lblNumSum")->text(), "2 Registro(s)");
}

// 48 rows written straight into the table plus two entered make exactly fifty, the limit.
TEST_F(CondominioTest, EachCoOwnerReloadsTheListAndTheFiftiethClosesTheWindow)
{
    for (int i = 0; i < 48; ++i)
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762CONDOMI VALUES (1, ?)",
                            {QString::number(10000000 + i)}));
    // The rows bypassed the entry, so the list is reloaded to count them before Nuevo.
    RecargaListas();
    QStringList cuentas;
    bool abierta = true;
    Guion<frmCondominio>("frmCondominio", [&](frmCondominio &v) {
        Ingresa(v, "01", "20000001");
        cuentas << Control<QLabel>("lblNumSum")->text();
        // After a save the entry stays open for the next co-owner, with no type chosen and the
        // number box disabled.
        EXPECT_EQ(v.CboTipo->currentIndex(), -1);
        EXPECT_FALSE(v.TxtNumRUC->isEnabled());
        // A RUC under type 06 keeps the fiftieth row distinct from the 48 numbers of type 1 and
        // the one just entered.
        Ingresa(v, "06", RucValido("2010007097"));
        cuentas << Control<QLabel>("lblNumSum")->text();
        // Read right after the fiftieth save, since that save is what closes the window.
        abierta = v.isVisible();
    });
    Nuevo();
    EXPECT_EQ(cuentas, (QStringList{"49 Registro(s)", "50 Registro(s)"}));
    EXPECT_FALSE(abierta);
    // The limit message is the last one, after the fiftieth save's own messages.
    EXPECT_EQ(env.messages.texts().last(), "Solo puede ingresar hasta 50 condóminos");
    EXPECT_EQ(Control<QTableView>("dbGridCon")->model()->rowCount(), 50);

    // Second half: with fifty rows, Nuevo is refused before the entry opens.
    env.messages.clear();
    bool otraVez = false;
    // The script only raises a flag, so it shows whether the entry opened at all.
    Guion<frmCondominio>("frmCondominio", [&](frmCondominio &) { otraVez = true; });
    Nuevo();
    EXPECT_FALSE(otraVez);
    EXPECT_EQ(env.messages.texts(), QStringList{"¡No puede ingresar más condóminos!"});
}
