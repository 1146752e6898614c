/*
 * Drives paste attempts into a line edit and reports what each did. Pega focuses and empties the
 * box and puts the text on the clipboard, or on the selection for the middle button. It then arms
 * a zero-delay timer that picks "Pegar" from whatever popup menu is active, sends the road's keys
 * or mouse events, and compares the box and the clipboard afterwards. CompruebaGuardas runs four
 * roads for each box named in a table, in a given window or in one opened modally by name.
 */
#include "tests/support/Pegados.h"

#include "core/Composicion.h"
#include "core/forms/CodigoTecla.h"
#include "core/forms/Formularios.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace prueba {

namespace {

const char *Nombre(Camino c)
{
    switch (c) {
    case Camino::CtrlV:
        return "Ctrl+V";
    case Camino::ShiftInsert:
        return "Shift+Insert";
    case Camino::TeclaMenu:
        return "the context-menu key";
    case Camino::BotonDerecho:
        return "the right button";
    case Camino::BotonCentral:
        return "the middle button";
    }
    // Reached only by a value that names no enumerator.
    return "";
}

const char *Nombre(Efecto e)
{
    switch (e) {
    case Efecto::Vacia:
        return "empties the clipboard";
    case Efecto::Nada:
        return "does nothing";
    case Efecto::Pega:
        return "pastes";
    }
    return "";
}

} // namespace

namespace {
// The same; `elegida` says afterwards whether the action was chosen.
void Elige(QObject *contexto, const QString &accion, std::shared_ptr<bool> elegida)
{
    // The zero-delay timer runs on a later pass of the event loop than the call that arms it, so
    // it looks for the popup the following events open. With no active popup it does nothing and
    // the flag stays false.
    QTimer::singleShot(0, contexto, [accion, elegida] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        // The action is found by its object name, not by its shown text.
        QAction *a = menu->findChild<QAction *>(accion);
        if (a && a->isEnabled()) {
            *elegida = true;
            a->trigger();
        }
        // The menu closes whether or not the action was chosen, so a test never stays inside an
        // open menu.
        menu->close();
    });
}

// While the next road runs, the edit menu that shows has its action named
// `accion` chosen (when it offers it enabled) and is closed.
void EligeAlMostrarse(QObject *contexto, const QString &accion)
{
    Elige(contexto, accion, std::make_shared<bool>(false));
}

// A menu that closes gives the activation back to its window, as a window
// manager does (the offscreen platform gives it to no window).
void VuelveALaVentana(QWidget *caja)
{
    if (!QApplication::activeWindow() && caja->window()->isVisible())
        QApplication::setActiveWindow(caja->window());
}
} // namespace

// For example, "AB", "123" and 6 build "AB123123", cut to "AB1231". An `inicio` longer than
// `largo` is cut too.
QString Repite(const QString &inicio, const QString &trozo, qsizetype largo)
{
    QString t = inicio;
    t.reserve(largo + trozo.size());
    while (t.size() < largo)
        t += trozo;
    t.truncate(largo);
    return t;
}

void TecleaCaracteres(QWidget *caja, QStringView texto)
{
    // The index moves on by the character's length, so a character of more than one unit goes in
    // one key event with all its units.
    for (qsizetype i = 0; i < texto.size();) {
        const texto::Caracter c = texto::CaracterEn(texto, i);
        if (campos::EsCaracterTecleable(c.codigo))
            QTest::sendKeyEvent(QTest::Click,
                                caja,
                                Qt::Key_unknown,
                                texto.mid(i, c.largo).toString(),
                                Qt::NoModifier);
        i += c.largo;
    }
}

bool EligeDelMenu(QLineEdit *caja, const QString &accion)
{
    // The flag is shared with the timer's copy, so it is still there when the timer writes it.
    const auto elegida = std::make_shared<bool>(false);
    Elige(caja, accion, elegida);
    const QPoint punto(4, caja->height() / 2);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, punto, caja->mapToGlobal(punto));
    // The menu event is sent straight to the box with no mouse press, unlike the right-button road
    // in Pega.
    QApplication::sendEvent(caja, &menu);
    QApplication::processEvents();
    VuelveALaVentana(caja);
    return *elegida;
}

void PrintTo(Efecto e, std::ostream *os)
{
    *os << Nombre(e);
}

Efecto Pega(QLineEdit *caja, Camino camino, const QString &portapapeles)
{
    caja->setFocus();
    caja->clear();
    QApplication::processEvents();
    // The baseline is read after pending events have run, so later text changes come from the road
    // alone.
    const QString antes = caja->text();
    QClipboard *cb = QApplication::clipboard();
    // Only the middle button reads the selection; every other road reads the clipboard.
    const QClipboard::Mode modo = camino == Camino::BotonCentral ? QClipboard::Selection
                                                                 : QClipboard::Clipboard;
    cb->setText(portapapeles, modo);
    // This is armed for every road. On roads that open no menu the timer finds no popup and does
    // nothing.
    EligeAlMostrarse(caja, QStringLiteral("Pegar"));
    switch (camino) {
    case Camino::CtrlV:
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        break;
    case Camino::ShiftInsert:
        QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Camino::TeclaMenu:
        QTest::keyClick(caja, Qt::Key_Menu);
        break;
    case Camino::BotonDerecho: {
        // The press, then the menu the platform asks for on it.
        const QPoint punto(4, caja->height() / 2);
        QTest::mousePress(caja, Qt::RightButton, {}, punto);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, punto, caja->mapToGlobal(punto));
        QApplication::sendEvent(caja, &menu);
        QTest::mouseRelease(caja, Qt::RightButton, {}, punto);
        break;
    }
    case Camino::BotonCentral:
        QTest::mouseClick(caja, Qt::MiddleButton, {}, QPoint(4, caja->height() / 2));
        break;
    }
    QApplication::processEvents();
    VuelveALaVentana(caja);
    // Changed text counts as a paste. The clipboard must still hold the given text, or a failure
    // is added, though the result stays Pega.
    if (caja->text() != antes) {
        if (cb->text(modo) != portapapeles)
            ADD_FAILURE() << "a paste arrived and the clipboard changed";
        return Efecto::Pega;
    }
    // With the text unchanged, an empty clipboard reads as Vacia, so an empty `portapapeles`
    // always gives Vacia here.
    return cb->text(modo).isEmpty() ? Efecto::Vacia : Efecto::Nada;
}

void CompruebaGuardas(QWidget *ventana,
                      const QList<GuardaEsperada> &filas,
                      const QString &portapapeles)
{
    for (const GuardaEsperada &f : filas) {
        auto *caja = ventana->findChild<QLineEdit *>(f.caja);
        if (!caja) {
            ADD_FAILURE() << "no box named " << f.caja.toStdString();
            continue;
        }
        // BotonCentral is not in this list, so the table only ever checks these four roads.
        const QList<QPair<Camino, Efecto>> caminos{{Camino::CtrlV, f.ctrlV},
                                                   {Camino::ShiftInsert, f.shiftInsert},
                                                   {Camino::TeclaMenu, f.teclaMenu},
                                                   {Camino::BotonDerecho, f.botonDerecho}};
        for (const auto &[camino, esperado] : caminos) {
            const Efecto hecho = Pega(caja, camino, portapapeles);
            EXPECT_EQ(hecho, esperado)
                << f.caja.toStdString() << ": " << Nombre(camino) << " " << Nombre(hecho)
                << ", where it should be that it " << Nombre(esperado);
        }
        // Each box is left empty once its rows are done.
        caja->clear();
    }
}

void CompruebaGuardas(const QString &ventana,
                      const formularios::Apertura &apertura,
                      const QList<GuardaEsperada> &filas,
                      const QString &portapapeles)
{
    bool corrio = false;
    // The callback checks the dialog, marks that it ran, and closes it with done(0) so that abre
    // can return.
    AlAbrir<QDialog>(ventana, [&](QDialog &d) {
        CompruebaGuardas(&d, filas, portapapeles);
        corrio = true;
        d.done(0);
    });
    EXPECT_TRUE(formularios::abre(ventana, nullptr, apertura)) << ventana.toStdString();
    // If no dialog by that name reached the callback while abre ran, corrio is still false here.
    EXPECT_TRUE(corrio) << ventana.toStdString() << " did not open modally";
}

} // namespace prueba
