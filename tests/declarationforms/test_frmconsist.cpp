// The list of inconsistencies: shows the findings file read-only and leaves
// it as it was.
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/FrmConsist.h"
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>

TEST(FrmConsist, ShowsTheFindingsFileReadOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes("Ingrese el importe a pagar\r\nIndique si es rectificatoria\r\nSe\xf1"
                           "ale si ha pagado\r\n");
    {
        QFile f(dir.path() + QStringLiteral("/Mens.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    gsRutaArchivo = systemPath(dir.path() + QStringLiteral("/Mens.txt"));

    FrmConsist form;
    form.Form_Load();
    EXPECT_EQ(form.objectName(), QStringLiteral("FrmConsist"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Inconsistencias detectadas"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral(
                  "En su declaración se han detectado las siguientes inconsistencias :"));
    QPlainTextEdit *txt = form.findChild<QPlainTextEdit *>(QStringLiteral("TxtPreliminar"));
    ASSERT_NE(txt, nullptr);
    EXPECT_TRUE(txt->isReadOnly());
    EXPECT_TRUE(txt->font().fixedPitch());
    EXPECT_EQ(
        txt->toPlainText(),
        QStringLiteral(
            "Ingrese el importe a pagar\nIndique si es rectificatoria\nSeñale si ha pagado\n"));

    // Printing comes from the printing of the list; until it is registered the
    // button does nothing, then it hands the form over.
    QPushButton *imprimir = form.findChild<QPushButton *>(QStringLiteral("cmdImprimir"));
    ASSERT_NE(imprimir, nullptr);
    EXPECT_EQ(imprimir->text(), QStringLiteral("&Imprimir"));
    imprimir->click();
    int impresiones = 0;
    formularios::registra(FrmConsist::kImpresion,
                          [&](QWidget *padre, const formularios::Apertura &) {
                              ++impresiones;
                              EXPECT_EQ(padre, &form);
                          });
    imprimir->click();
    EXPECT_EQ(impresiones, 1);
    formularios::quita(FrmConsist::kImpresion);

    QPushButton *aceptar = form.findChild<QPushButton *>(QStringLiteral("CmdGrabar"));
    ASSERT_NE(aceptar, nullptr);
    EXPECT_EQ(aceptar->text(), QStringLiteral("&Aceptar"));
    form.show();
    aceptar->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);

    QFile f(dir.path() + QStringLiteral("/Mens.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    gsRutaArchivo.clear();
}

TEST(FrmConsist, EmptyFileShowsNothing)
{
    QTemporaryDir dir;
    QFile f(dir.path() + QStringLiteral("/Mens.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    gsRutaArchivo = systemPath(dir.path() + QStringLiteral("/Mens.txt"));
    FrmConsist form;
    form.Form_Load();
    EXPECT_TRUE(form.TxtPreliminar->toPlainText().isEmpty());
    gsRutaArchivo.clear();
}

// The findings ran past the list's right edge, with empty room below: the
// list opens wide and tall enough for them, within the screen, over whatever
// window it opens.
TEST(FrmConsist, OpensShowingEveryFindingWhole)
{
    QTemporaryDir dir;
    const QStringList hallazgos{
        QStringLiteral("Señale si ha pagado usted alquiler por algún bien mueble o inmueble "
                       "durante el ejercicio"),
        QStringLiteral(
            "Ingrese el importe a pagar ( casilla ubicada en el rubro Determinación de la deuda)"),
        QStringLiteral("Indique datos del declarante ( casilla Datos Contri./Rep. Legal/Cónyuge)"),
        QStringLiteral(
            "Ingrese información por lo menos en una de estas casillas 100, 102, 520, 106, 107"),
        QStringLiteral(
            "Ingrese la Forma de pago( dato ubicado en el rubro Determinación de la deuda)")};
    {
        QFile f(dir.path() + QStringLiteral("/Mens.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(hallazgos.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    gsRutaArchivo = systemPath(dir.path() + QStringLiteral("/Mens.txt"));
    // Opened over nothing, and over a window of the program narrower than
    // the findings (the declaration form it opens over): it kept no more
    // than that window's width, and the longest findings ran past its edge.
    QWidget duena;
    duena.resize(400, 300);
    duena.show();
    for (QWidget *sobre : {static_cast<QWidget *>(nullptr), &duena}) {
        SCOPED_TRACE(sobre ? "over a narrower window" : "over nothing");
        FrmConsist form(sobre);
        form.Form_Load();
        form.show();
        QApplication::processEvents();
        QPlainTextEdit *txt = form.TxtPreliminar;
        const QFontMetrics fm(txt->font());
        const int margen = 2 * int(txt->document()->documentMargin());
        for (const QString &h : hallazgos)
            EXPECT_LE(fm.horizontalAdvance(h) + margen, txt->viewport()->width())
                << h.toStdString();
        EXPECT_LE(int(hallazgos.size() + 1) * fm.lineSpacing() + margen, txt->viewport()->height());
        EXPECT_TRUE(form.screen()->availableGeometry().contains(form.geometry()));
        // Still a window of fixed size, no smaller than its design.
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        EXPECT_GE(form.width(), 8250 / 15);
        EXPECT_GE(form.height(), 4125 / 15);
    }
    gsRutaArchivo.clear();
}
