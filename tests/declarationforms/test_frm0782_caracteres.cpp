// Characters the return cannot hold, in the declaration form's boxes.  A key
// whose character lies beyond 16 bits (a mathematical digit, as a keyboard
// layout or a character picker types it): judged by its whole character like
// every key, it is dropped, and Grabar stores what the other keys typed.  It
// once stayed in box 105 and the telephone and was stored in DET.
#include "tests/declarationforms/Frm0782Prueba.h"

#include "platform/paths.h"
#include "printing/CasillasImpresas.h"
#include "printing/GeneraReporte.h"
#include "printing/ReportFile.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/Pegados.h"
#include "tests/support/TextoSinTeclas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>

#include <functional>

TEST_F(Frm0782GrabacionTest, AKeyBeyondSixteenBitsIsDroppedAndNothingOfItIsStored)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    const QString digito = QString::fromUcs4(U"\U0001D7D9");
    const auto teclea = [&digito](QLineEdit *caja, const char *antes, const char *despues) {
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, antes);
        QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, digito, Qt::NoModifier);
        QTest::keyClicks(caja, despues);
    };
    CajaValor *casilla = f->TxtValor(105);
    f->TxtValor_GotFocus(105);
    teclea(casilla, "12", "6");
    EXPECT_EQ(casilla->text(), "126");
    f->TxtValor_LostFocus(105);
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    teclea(telefono, "765", "4321");
    EXPECT_EQ(telefono->text(), "7654321");

    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_FALSE(f->Modificado);
    const QMap<QString, QString> det = FilasDet();
    EXPECT_EQ(det.value("105"), "126");
    EXPECT_EQ(det.value("028"), "7654321");
}

// The cheque number and the spouse's RUC have no key rule of their own, and
// their text is kept in the return (CAB, and DET 012 and 236), whose files
// and printed pages are written in Windows-1252.  By every road in (keys, an
// input method's commit, the paste keys, the edit menu) they take only
// characters of that code page: a mathematical digit, an emoji and a joiner
// were once stored, and the printed return showed "?" for each.  What is
// printed is what is stored.
TEST_F(Frm0782GrabacionTest, TheChequeNumberAndTheSpousesRucKeepOnlyWhatTheReturnsFilesHold)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    auto *cheque = Control<campos::CajaFiltrada>(f.get(), "txtNumCheque");
    auto *conyuge = Control<campos::CajaFiltrada>(f.get(), "txtRucConyugue");
    ASSERT_TRUE(cheque && conyuge);
    const QString ajeno = QString::fromUcs4(U"1\U0001D7D92\U0001F6003\u200d4\u00f1");
    const QString queda = QString::fromUtf8("1234\u00f1");
    using Camino = std::function<void(QLineEdit *)>;
    const QList<std::pair<const char *, Camino>> caminos{
        {"keys", [&](QLineEdit *c) { prueba::TecleaCaracteres(c, ajeno); }},
        {"a commit", [&](QLineEdit *c) { prueba::Compone(c, ajeno); }},
        {"Ctrl+V", [&](QLineEdit *c) { prueba::Pega(c, prueba::Camino::CtrlV, ajeno); }},
        {"Shift+Insert", [&](QLineEdit *c) { prueba::Pega(c, prueba::Camino::ShiftInsert, ajeno); }},
        {"the menu", [&](QLineEdit *c) { prueba::Pega(c, prueba::Camino::BotonDerecho, ajeno); }},
    };
    for (QLineEdit *caja : {static_cast<QLineEdit *>(cheque), static_cast<QLineEdit *>(conyuge)})
        for (const auto &[nombre, camino] : caminos) {
            SCOPED_TRACE(caja->objectName().toStdString() + ", " + nombre);
            caja->setFocus();
            caja->clear();
            camino(caja);
            EXPECT_EQ(caja->text(), queda);
        }

    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_FALSE(f->Modificado);
    const QMap<QString, QString> det = FilasDet();
    EXPECT_EQ(det.value("012"), queda);
    EXPECT_EQ(det.value("236"), queda);
    QSqlQuery cab = db::query(gdbDatos, "SELECT nrocheque FROM CAB");
    ASSERT_TRUE(cab.next());
    EXPECT_EQ(cab.value(0).toString(), queda);

    // The printed return: its report file, written in the code page.
    prueba::ImprimeDeclaracion(ruc);
    report::ValoresImpresos valores;
    ASSERT_FALSE(report::CargarCasillas(gdbDatos, &valores).isError());
    report::SeleccionImpresion formulario;
    formulario.formulario = true;
    ASSERT_TRUE(report::GeneraReporte(formulario, valores).ok);
    QFile archivo(localPath(gsRutaArchivo));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString impreso = report::decodeAnsi(archivo.readAll());
    EXPECT_EQ(impreso.count(QLatin1Char('|') + queda + QLatin1Char('|')), 2) << "cheque and RUC";
}

// Qt's redo leaves the selection a deletion took away, and the edits after it
// were recorded at the wrong places: in the spouse's surname A, B, C, D,
// Shift+Left, Delete, Shift+Left, undo, redo, Delete, Backspace, select all
// and undo left "AA", a NUL and "B", and Grabar stored them (DET 814 41 41 00
// 42).  The box keeps only what was typed, and Grabar stores what it shows.
// (The form's boxes offer no edit menu; the menu's undo and redo take the
// same road in the filtered box's own tests.)
TEST_F(Frm0782GrabacionTest, UndoAndRedoInANameBoxStoreOnlyWhatWasTyped)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1); // Grabar: a saved return
    ASSERT_FALSE(f->Modificado);
    CajaValor *apellido = f->TxtValor(814);
    f->TxtValor_GotFocus(814);
    apellido->selectAll();
    QTest::keyClick(apellido, Qt::Key_Backspace);
    QTest::keyClicks(apellido, "ABCD");
    QTest::keyClick(apellido, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(apellido, Qt::Key_Delete);
    QTest::keyClick(apellido, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(apellido, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(apellido, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(apellido, Qt::Key_Delete);
    QTest::keyClick(apellido, Qt::Key_Backspace);
    QTest::keyClick(apellido, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(apellido, Qt::Key_Z, Qt::ControlModifier);
    const QString mostrado = apellido->text();
    EXPECT_FALSE(mostrado.isEmpty());
    for (const QChar c : mostrado)
        EXPECT_TRUE(QStringLiteral("ABCD").contains(c))
            << "U+" << QString::number(c.unicode(), 16).toStdString();
    f->TxtValor_LostFocus(814);

    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_FALSE(f->Modificado);
    EXPECT_EQ(FilasDet().value("814"), mostrado);
    // Every byte stored, past a NUL too.
    QSqlQuery det = db::query(gdbDatos, "SELECT hex(I_VALOR) FROM DET WHERE CASILLA = '814'");
    ASSERT_TRUE(det.next());
    EXPECT_EQ(det.value(0).toString(), QString::fromLatin1(mostrado.toLatin1().toHex().toUpper()));
}
