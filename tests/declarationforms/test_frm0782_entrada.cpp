// Entry of the boxes: the key filters of each kind of box, the assistant
// boxes, the focus display, the length limits and the paste guards.
#include "tests/declarationforms/FormularioDePrueba.h"
#include "tests/support/Pegados.h"
#include "tests/support/TextoSinTeclas.h"

#include "declaration/Calculo0782.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <functional>

using Entrada = FormularioDePrueba;

TEST_F(Entrada, KeyFiltersByKindOfBox)
{
    const struct
    {
        int box;
        const char *keys;
        const char *shown; // while the box keeps the focus
    } casos[] = {
        {811, "a", "A"},      // names: upper-cased
        {811, "Ab-1", "AB-"}, // name characters only
        {116, "a1", "1"},     // amounts: digits only
        {105, "12.5", "125"}, // no decimal point
        {140, "3129", "1"},   // 1 or 2, one character
        {229, "2a0", "20"},   // a RUC: digits
        {208, "x7", "7"},     // a document number without a type: digits
    };
    for (const auto &c : casos) {
        if (c.box == 208)
            Control<QRadioButton>(forma, "optInmueble", 1)->click();
        if (c.box == 229)
            forma->HabAmazonia();
        if (c.box == 140)
            forma->Habcasilla(140);
        CajaValor *caja = Enfoca(c.box);
        // Key by key, as one key's text, and as an input method's commit.
        const QList<std::pair<const char *, std::function<void()>>> caminos{
            {"keys", [&] { QTest::keyClicks(caja, QString::fromLatin1(c.keys)); }},
            {"one key",
             [&] {
                 QTest::sendKeyEvent(QTest::Click,
                                     caja,
                                     Qt::Key_unknown,
                                     QString::fromLatin1(c.keys),
                                     Qt::NoModifier);
             }},
            {"a commit", [&] { prueba::Compone(caja, QString::fromLatin1(c.keys)); }},
        };
        for (const auto &[camino, teclea] : caminos) {
            caja->clear();
            teclea();
            EXPECT_EQ(caja->text(), QString::fromLatin1(c.shown))
                << c.box << " " << c.keys << ", " << camino;
        }
        Sale();
    }
}

TEST_F(Entrada, AlphanumericDocumentTypeLetsLettersIn)
{
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    QComboBox *tipos = Control<QComboBox>(forma, "cmbtipdoc", 204);
    // An item whose TipoDato (character 71) is "0": an alphanumeric number.
    QString item = QStringLiteral("07  -  ") + QString(60, QLatin1Char(' '))
                   + QStringLiteral("12 0 1");
    ASSERT_EQ(item.at(70), QLatin1Char('0'));
    tipos->addItem(item);
    tipos->setCurrentIndex(tipos->count() - 1);
    CajaValor *caja = Enfoca(208);
    QTest::keyClicks(caja, QStringLiteral("ab12"));
    EXPECT_EQ(caja->text(), "AB12");
}

// Undo and redo in a document number bring back only what the type chosen
// now takes: a passport's number typed and erased key by key, then a RUC
// chosen (nothing left to empty, the box kept its history), came back into
// the RUC's box on Ctrl+Z.
TEST_F(Entrada, UndoInADocumentNumberBringsBackNothingTheNewTypeRefuses)
{
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    QComboBox *tipos = Control<QComboBox>(forma, "cmbtipdoc", 204);
    const auto elige = [tipos](int indice) {
        tipos->setCurrentIndex(indice);
        Q_EMIT tipos->activated(indice);
    };
    // An item whose TipoDato (character 71) is "0": an alphanumeric number.
    tipos->addItem(QStringLiteral("07  -  ") + QString(60, QLatin1Char(' '))
                   + QStringLiteral("12 0 1"));
    elige(tipos->count() - 1);
    CajaValor *caja = Enfoca(208);
    QTest::keyClicks(caja, QStringLiteral("ab12cd34"));
    ASSERT_EQ(caja->text(), "AB12CD34");
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(caja, Qt::Key_Backspace);
    int ruc = -1;
    for (int i = 0; i < tipos->count() && ruc < 0; ++i)
        if (tipos->itemText(i).startsWith(QLatin1String("06")))
            ruc = i;
    ASSERT_GE(ruc, 0);
    elige(ruc);
    const QRegularExpression digitos(QStringLiteral("^[0-9]{0,11}$"));
    for (const Qt::Key tecla : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Y}) {
        QTest::keyClick(caja, tecla, Qt::ControlModifier);
        EXPECT_TRUE(digitos.match(caja->text()).hasMatch()) << caja->text().toStdString();
    }
}

TEST_F(Entrada, AssistantBoxesSwallowKeysAndOpenTheirWindow)
{
    QList<int> abiertos;
    for (int c : {107, 129}) {
        asistentes << c;
        Frm0782::RegistraAsistente(c, [&abiertos](DeclaracionParaAnexos &, int casilla) {
            abiertos << casilla;
        });
    }
    CajaValor *caja = Enfoca(107);
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClick(caja, Qt::Key_A);
    EXPECT_TRUE(abiertos.isEmpty());
    QTest::keyClick(caja, Qt::Key_7);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(abiertos, QList<int>({107, 107}));
    EXPECT_EQ(caja->text(), "");
    EXPECT_TRUE(forma->Modificado);

    // Delete is swallowed in an assistant box.
    Sale();
    forma->TxtValor(129)->setText(QStringLiteral("500"));
    caja = Enfoca(129);
    caja->setCursorPosition(0);
    QTest::keyClick(caja, Qt::Key_Delete);
    EXPECT_EQ(caja->text(), "500");
}

TEST_F(Entrada, AnAssistantTotalShowsPlainWhileFocusedAndFormattedAfter)
{
    Asistente(107, QStringLiteral("123,456"));
    CajaValor *caja = Enfoca(107);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(caja->text(), "123456");
    Sale();
    EXPECT_EQ(caja->text(), "123,456");
    EXPECT_EQ(T(508), "98,765");
}

TEST_F(Entrada, AnAssistantInItsOwnModalWindowGivesTheFocusBackToThePlainTotal)
{
    // The annex windows are modal: while one is open the form is not the
    // active window, and when it closes the box has the form's focus again
    // before the window system hands the form the activation back.
    asistentes << 107;
    Frm0782::RegistraAsistente(107, [](DeclaracionParaAnexos &f, int c) {
        QDialog ventana(f.Ventana());
        QTimer::singleShot(0, &ventana, [&] {
            f.Escribe(c, QStringLiteral("123,456"));
            ventana.accept();
        });
        ventana.exec();
    });
    CajaValor *caja = Enfoca(107);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(caja->text(), "123456");
    forma->activateWindow();
    QApplication::setActiveWindow(forma.get());
    Sale();
    EXPECT_EQ(caja->text(), "123,456");
    EXPECT_EQ(T(508), "98,765");
}

TEST_F(Entrada, EnterMovesToTheNextField)
{
    CajaValor *caja = Enfoca(105);
    QTest::keyClick(caja, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(caja->hasFocus());
}

TEST_F(Entrada, FocusDisplayOfAmounts)
{
    const struct
    {
        int box;
        const char *before; // written by code, without the focus
        const char *focused;
        const char *after;
        bool edited; // DeduccionEditada after leaving
    } casos[] = {
        {105, "1,234", "1234", "1,234", false},
        {116, "0", "0", "0", false},
        {125, "1234", "1234", "(1,234)", true},
        {125, "(1,234)", "1234", "(1,234)", true},
        {125, "0", "0", "0", false},
        {203, "1,234", "1234", "1,234", false},
        // A text that is no amount stays as it stands, focused or not.
        {203, "12abc", "12abc", "12abc", false},
        {180, "1500", "1500", "1,500", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.box);
        forma->TxtValor(c.box)->setText(QString::fromLatin1(c.before));
        CajaValor *caja = Enfoca(c.box);
        EXPECT_EQ(caja->text(), QString::fromLatin1(c.focused)) << c.box << " " << c.before;
        EXPECT_FALSE(forma->DeduccionEditada);
        Sale();
        EXPECT_EQ(caja->text(), QString::fromLatin1(c.after)) << c.box << " " << c.before;
        EXPECT_EQ(forma->DeduccionEditada, c.edited) << c.box << " " << c.before;
    }
}

TEST_F(Entrada, Box115WithoutLinesBecomesZeroThenEmpty)
{
    forma->TxtValor(115)->setText(QStringLiteral("(5)"));
    forma->Modificado = false;
    Enfoca(115);
    EXPECT_EQ(T(115), "");
    EXPECT_TRUE(forma->Modificado);
}

TEST_F(Entrada, LengthLimitRefusesTypingButNeverCutsText)
{
    CajaValor *caja = Enfoca(105);
    QTest::keyClicks(caja, QStringLiteral("1234567890123"));
    EXPECT_EQ(caja->text(), "123456789012"); // 12 while focused
    Sale();
    EXPECT_EQ(caja->text(), "123,456,789,012"); // formatted beyond it
    forma->TxtValor(203)->setText(QStringLiteral("99999999999999999999"));
    EXPECT_EQ(T(203), "99999999999999999999");
}

// Each box of the form empties the clipboard on its own roads only: the
// boxes on Shift+Insert, the menu key and the right button (Ctrl+V, a key
// their filter drops, once emptied it too); the telephone on the right
// button; the spouse's birth date (masked) and RUC on none.
TEST_F(Entrada, EachBoxEmptiesTheClipboardOnItsOwnRoadsOnly)
{
    using prueba::Efecto;
    // clang-format off
    const QList<prueba::GuardaEsperada> filas{
        //  box               Ctrl+V        Shift+Insert   menu key       right button
        {"TxtValor_105",   Efecto::Nada, Efecto::Vacia, Efecto::Vacia, Efecto::Vacia},
        {"TxtValor_811",   Efecto::Nada, Efecto::Vacia, Efecto::Vacia, Efecto::Vacia},
        {"TxtTelefono",    Efecto::Nada, Efecto::Pega,  Efecto::Pega,  Efecto::Vacia},
        {"txtRucConyugue", Efecto::Pega, Efecto::Pega,  Efecto::Pega,  Efecto::Pega},
        {"MkeFecNac",      Efecto::Pega, Efecto::Pega,  Efecto::Pega,  Efecto::Pega},
    };
    // clang-format on
    for (const prueba::GuardaEsperada &f : filas) {
        Muestra(Control<QLineEdit>(forma, f.caja));
        prueba::CompruebaGuardas(forma.get(), {f}, QStringLiteral("1"));
        Sale();
    }
}

TEST_F(Entrada, LockedBoxTakesNoKeysAndPassesTheFocusOn)
{
    forma->Descasilla(114);
    forma->Casillas().FijaHabilitada(114, true); // enabled but locked
    CajaValor *caja = forma->TxtValor(114);
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(Control<QTabWidget>(forma, "tab0795")->hasFocus());
    QTest::keyClicks(caja, QStringLiteral("12"));
    EXPECT_EQ(caja->text(), "");
}

// The boxes the chain computes take no typing (typing 508 once left 509 and
// 510 behind and a save stored totals that did not add up), the chain still
// writes them, and Tab or Enter go from one input box to the next over them.
TEST_F(Entrada, ComputedBoxesRefuseTypingAndTheFocusPassesOverThem)
{
    for (int c : CasillasCalculadas()) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(forma->TxtValor(c)->isReadOnly());
        EXPECT_EQ(forma->TxtValor(c)->focusPolicy(), Qt::NoFocus);
    }

    AbreCon(107, QStringLiteral("10000"));
    Teclea(108, QStringLiteral("500"));
    const QString a508 = T(508), a509 = T(509), a510 = T(510);
    ASSERT_FALSE(a508.isEmpty());
    ASSERT_FALSE(a509.isEmpty());
    QTest::keyClicks(forma->TxtValor(508), QStringLiteral("999"));
    QApplication::processEvents();
    EXPECT_EQ(T(508), a508);
    EXPECT_EQ(T(509), a509);
    EXPECT_EQ(T(510), a510);

    // 110 is followed by 509 (computed) and then 111.
    Enfoca(110);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), forma->TxtValor(111));
    Enfoca(110);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), forma->TxtValor(111));
    EXPECT_NE(T(509), a509); // the chain wrote it
}

// A box entered by a click or by Tab takes what is typed: the amount shown on
// entering is selected whole, wherever the click falls.  A name keeps the
// cursor where the click puts it.
TEST_F(Entrada, ABoxEnteredByAClickOrTabTakesTheAmountTyped)
{
    const struct
    {
        int box;
        const char *before, *typed, *after;
    } casos[] = {
        {105, "1,234", "200", "200"},
        {125, "(1,000)", "200", "(200)"},
        {180, "1,500", "75", "75"},
        {116, "", "200", "200"},
    };
    for (const auto &c : casos) {
        CajaValor *caja = Enfoca(c.box); // its tab shown
        for (int x : {-1, 3, caja->width() / 2, caja->width() - 3}) {
            caja->setText(QString::fromLatin1(c.before));
            Sale();
            if (x < 0)
                Enfoca(c.box); // by Tab
            else
                QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(x, caja->height() / 2));
            ASSERT_TRUE(caja->hasFocus());
            QTest::keyClicks(caja, QString::fromLatin1(c.typed));
            Sale();
            EXPECT_EQ(caja->text(), QString::fromLatin1(c.after)) << c.box << " " << x;
        }
    }
    forma->TxtValor(811)->setText(QStringLiteral("PEREZ"));
    CajaValor *nombre = Enfoca(811);
    Sale();
    QTest::mouseClick(nombre, Qt::LeftButton, {}, QPoint(nombre->width() - 3, nombre->height() / 2));
    EXPECT_TRUE(nombre->hasFocus());
    EXPECT_FALSE(nombre->hasSelectedText());
}

// The form's close button asks what Salir asks: a changed return is not
// dropped without a word.
TEST_F(Entrada, TheCloseButtonOfTheFormAsksAsSalirDoes)
{
    Teclea(105, QStringLiteral("1000"));
    env.messages.answer({msg::Answer::Cancel, msg::Answer::No});
    forma->windowHandle()->close();
    QApplication::processEvents();
    EXPECT_TRUE(forma->isVisible());
    forma->windowHandle()->close();
    QApplication::processEvents();
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(env.messages.texts(),
              QStringList(2,
                          QStringLiteral(
                              "¿El formulario ha sido modificado, desea guardar los cambios?")));
}
