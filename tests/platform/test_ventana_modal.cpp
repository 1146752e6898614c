// What PreparaModal decides for every window, so that no window spells it
// again: Escape closes nothing in a window with its own way out, the close
// button takes that way, and the window opens large enough for its grid
// unless it sizes itself.
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(VentanaModal, EscapeClosesNothingAndTheCloseButtonTakesTheWindowsOwnWayOut)
{
    QDialog d;
    int salidas = 0;
    ventana::PreparaModal(&d, [&] {
        ++salidas;
        d.done(QDialog::Accepted);
    });
    auto *caja = new QLineEdit(&d);
    (new QVBoxLayout(&d))->addWidget(caja);
    d.show();
    caja->setFocus();
    // From a field and from the window itself.
    QTest::keyClick(caja, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(salidas, 0);
    d.close();
    EXPECT_EQ(salidas, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // A window without a way of its own (a message box) keeps Qt's.
    QDialog caja2;
    ventana::PreparaModal(&caja2, {});
    caja2.show();
    QTest::keyClick(&caja2, Qt::Key_Escape);
    EXPECT_FALSE(caja2.isVisible());
}

TEST(VentanaModal, AWindowOpensWideEnoughForItsGridUnlessItSizesItself)
{
    QStandardItemModel modelo(1, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Número de Documento"),
                                      QStringLiteral("Apellidos y nombres o razón social"),
                                      QStringLiteral("Monto Retenido al 31/12/2005")});
    modelo.setItem(0, 1, new QStandardItem(QStringLiteral("CONSORCIO DE SERVICIOS DEL NORTE")));
    for (ventana::Tamano tamano : {ventana::Tamano::AlContenido, ventana::Tamano::Propio}) {
        QDialog d;
        ventana::PreparaModal(
            &d, [&] { d.done(QDialog::Accepted); }, tamano);
        auto *grid = new QTableView(&d);
        grid->setModel(&modelo);
        for (int c = 0; c < 3; ++c)
            grid->setColumnWidth(c, 30);
        (new QVBoxLayout(&d))->addWidget(grid);
        d.resize(120, 120);
        d.show();
        QApplication::processEvents();
        if (tamano == ventana::Tamano::AlContenido) {
            EXPECT_GE(grid->width(), medidas::AnchoGrilla(grid));
            EXPECT_GE(grid->columnWidth(1), medidas::AnchoColumna(grid, 1));
        } else {
            EXPECT_EQ(grid->columnWidth(1), 30);
        }
    }
}

} // namespace
