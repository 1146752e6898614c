// The shared measures of what shows whole: every window opens wide enough for
// its whole title in the title bar, and a message box is as wide as its title
// (titles ran past the bar: "Cálculo de la ...e capital neta.", "Detalle de
// la Casilla 130 - I... Rentas de Cuarta categoría"); a grid's columns grow to
// their headings and values.
#include "platform/forms/Medidas.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "tests/support/Recortes.h"
#include "tests/support/TextoTalCual.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kLargo = QStringLiteral(
    "Detalle de la Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría");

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

// A window that shows before its title is measured (the program's first,
// so that it shows before the fonts load) is widened once told to; its
// title changed while it is on view widens it at once, as any window's.
TEST(Titulos, AWindowMeasuredOnceShownGrowsWhenTold)
{
    medidas::InstalaAnchoDeTitulos();
    QDialog primera;
    primera.setWindowTitle(kLargo);
    primera.resize(300, 200);
    medidas::MideTituloAlFin(&primera);
    primera.show();
    EXPECT_EQ(primera.width(), 300);
    medidas::AnchoDelTitulo(&primera);
    EXPECT_GE(primera.width(), prueba::AnchoTitulo(&primera));

    // Only its first show was left; a title changed on view is measured.
    primera.hide();
    primera.resize(300, 200);
    primera.show();
    EXPECT_GE(primera.width(), prueba::AnchoTitulo(&primera));
    QDialog otra;
    otra.resize(300, 200);
    medidas::MideTituloAlFin(&otra);
    otra.show();
    otra.setWindowTitle(kLargo + kLargo.left(20));
    EXPECT_GE(otra.width(), prueba::AnchoTitulo(&otra));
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

// A message as long as the screen or wider than it ran its box off the
// screen and its Aceptar with it: such a box shows its text in a part that
// scrolls, and stays a message box on the screen with its buttons; a message
// that fits shows as it always did.  Either way the text shows as it stands:
// a payer named <B>X</B> shows with its tags, not as a bold X.
TEST(Mensajes, ATextLargerThanTheScreenScrollsInABoxOnIt)
{
    QStringList lineas{QStringLiteral("Pagador <B>X</B>")};
    for (int i = 1; i <= 150; ++i)
        lineas << QStringLiteral("Renglón %1 de un mensaje largo").arg(i);
    struct Caso
    {
        const char *nombre;
        QString texto;
        bool desplaza;
    };
    const QList<Caso> casos{
        {"alto", lineas.join('\n'), true},
        {"ancho", QStringLiteral("C:\\<B>X</B>") + QString(3000, QLatin1Char('W')), true},
        {"corto", lineas.mid(0, 3).join('\n'), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        MessageBoxPresenter presentador;
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            visto = true;
            const QRect pantalla = caja->screen()->availableGeometry();
            EXPECT_TRUE(pantalla.contains(caja->geometry())) << caja->height() << " pixels high";
            QAbstractButton *aceptar = caja->buttons().value(0);
            ASSERT_NE(aceptar, nullptr);
            EXPECT_TRUE(aceptar->isVisible());
            EXPECT_TRUE(pantalla.contains(QRect(aceptar->mapToGlobal(QPoint()), aceptar->size())));
            EXPECT_EQ(caja->text(), c.texto);
            auto *area = caja->findChild<QScrollArea *>(QStringLiteral("AreaMensaje"));
            EXPECT_EQ(area && area->isVisible(), c.desplaza);
            auto *texto = area ? qobject_cast<QLabel *>(area->widget())
                               : caja->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(texto->text(), c.texto);
            EXPECT_TRUE(prueba::MuestraTalCual(texto));
            aceptar->click();
        });
        EXPECT_EQ(presentador.present({c.texto, QStringLiteral("Mensaje")}), msg::Answer::Ok);
        EXPECT_TRUE(visto);
    }
}

// Columns narrower than their headings or values grow to them, the grid asks
// for the width of all of them, and a column wider than it needs stays so.
TEST(Columnas, GrowToTheirHeadingsAndValuesAndTheGridAsksForThemAll)
{
    QStandardItemModel modelo(2, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Número de Documento"),
                                      QStringLiteral("Tipo"),
                                      QStringLiteral("Monto Retenido al 31/12/2005")});
    modelo.setItem(0, 0, new QStandardItem(QStringLiteral("20100070970")));
    modelo.setItem(0, 1, new QStandardItem(QStringLiteral("REG. UNICO DE CONTRIBUYENTES")));
    modelo.setItem(1, 2, new QStandardItem(QStringLiteral("(99,999,999,999.99)")));
    QTableView grid;
    grid.setModel(&modelo);
    for (int c = 0; c < 3; ++c)
        grid.setColumnWidth(c, 40);
    grid.resize(200, 150);
    grid.show();
    medidas::AjustaColumnas(&grid);
    QApplication::processEvents();
    EXPECT_GE(grid.width(), medidas::AnchoGrilla(&grid));
    EXPECT_EQ(prueba::Recortes(&grid).join("; ").toStdString(), "");
    grid.setColumnWidth(0, 300);
    medidas::AjustaColumnas(&grid);
    EXPECT_EQ(grid.columnWidth(0), 300);
}

// A list opened over the declaration form opened wider than the form under
// it, to show all its columns: a window opened over another opens no wider
// than it, and its grid scrolls to the columns beyond; with no window under
// it, it shows them all.
TEST(Grillas, AWindowOpenedOverAnotherOpensNoWiderThanIt)
{
    QStandardItemModel modelo(1, 6);
    for (int c = 0; c < 6; ++c)
        modelo.setHorizontalHeaderItem(c, new QStandardItem(QStringLiteral("Columna %1").arg(c)));
    const auto abre = [&modelo](QWidget *duena) {
        auto *lista = new QDialog(duena);
        auto *grid = new QTableView(lista);
        grid->setModel(&modelo);
        auto *l = new QVBoxLayout(lista);
        l->addWidget(grid);
        l->addWidget(new QPushButton(QStringLiteral("&Salir"), lista));
        medidas::AjustaAlMostrar(lista);
        lista->show();
        QApplication::processEvents();
        return std::pair{lista, grid};
    };

    QWidget duena;
    duena.resize(500, 400);
    duena.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&duena));
    auto [sobre, grillaSobre] = abre(&duena);
    EXPECT_LE(sobre->width(), duena.width());
    EXPECT_LT(grillaSobre->width(), medidas::AnchoGrilla(grillaSobre));
    EXPECT_TRUE(grillaSobre->horizontalScrollBar()->isVisible());
    delete sobre;

    auto [sola, grillaSola] = abre(nullptr);
    EXPECT_GT(sola->width(), duena.width());
    EXPECT_GE(grillaSola->width(), medidas::AnchoGrilla(grillaSola));
    delete sola;
}

} // namespace
