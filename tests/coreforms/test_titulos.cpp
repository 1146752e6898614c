// Every window opens wide enough for its whole title in the title bar, and a
// message box is as wide as its title: titles ran past the bar ("Cálculo de
// la ...e capital neta.", "Detalle de la Casilla 130 - I... Rentas de Cuarta
// categoría").
#include "platform/forms/Medidas.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "tests/support/Recortes.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kLargo = QStringLiteral("Detalle de la Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría");

TEST(Titulos, AWindowGrowsToItsTitleWhenShownOrRetitled)
{
    medidas::InstalaAnchoDeTitulos();

    // A window of fixed size stays fixed, at its title's width.
    QDialog fija;
    fija.setWindowTitle(kLargo);
    fija.setFixedSize(300, 200);
    fija.show();
    EXPECT_GE(fija.width(), prueba::AnchoTitulo(&fija));
    EXPECT_EQ(fija.minimumSize(), fija.maximumSize());
    EXPECT_EQ(fija.height(), 200);

    // A window the program placed keeps its centre.
    QDialog ubicada;
    ubicada.resize(300, 200);
    ubicada.move(200, 150);
    const QPoint centro = ubicada.geometry().center();
    ubicada.setWindowTitle(kLargo);
    ubicada.show();
    EXPECT_GE(ubicada.width(), prueba::AnchoTitulo(&ubicada));
    // (Shown, its inside moves by the frame the platform puts around it.)
    const QPoint marco = ubicada.geometry().topLeft() - ubicada.frameGeometry().topLeft();
    EXPECT_LE((ubicada.geometry().center() - centro).manhattanLength(), 2 + marco.manhattanLength());

    // A short title leaves the window as it is; a longer one given while on
    // view widens it.
    QDialog corta;
    corta.setWindowTitle(QStringLiteral("Consultas"));
    corta.resize(300, 200);
    corta.show();
    EXPECT_EQ(corta.width(), 300);
    corta.setWindowTitle(kLargo);
    EXPECT_GE(corta.width(), prueba::AnchoTitulo(&corta));
}

TEST(Titulos, AMessageBoxIsAsWideAsItsTitle)
{
    MessageBoxPresenter presentador;
    int ancho = 0, necesario = 0;
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        ancho = caja->width();
        necesario = prueba::AnchoTitulo(caja);
        caja->buttons().first()->click();
    });
    presentador.present({QStringLiteral("La información fue grabada satisfactoriamente. "), kLargo});
    EXPECT_GT(necesario, 0);
    EXPECT_GE(ancho, necesario);
}

} // namespace
