/*
 * Finds the controls of a window that a user could change, changes each one as a user would, and
 * checks whether the window counts the change. ControlesDelUsuario filters the window's
 * descendants through DelUsuario. CambiaComoUsuario hands each control to Teclea, EligeOtro or
 * Pulsa by its kind. RecorreVentana opens the window once untouched to collect names and try
 * Salir, then reopens it for every control so each change is judged alone. ViasDeEleccion offers
 * several routes to the same list choice.
 */
#include "tests/support/CambiosDelUsuario.h"

#include "core/forms/CajaFiltrada.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace prueba {

namespace {

QLineEdit *Caja(QWidget *w)
{
    // The text box of an editable list is refused here, so that list is changed as a list.
    auto *caja = qobject_cast<QLineEdit *>(w);
    // A list's own text box is the list's.
    return caja && !qobject_cast<QComboBox *>(caja->parentWidget()) ? caja : nullptr;
}

bool DelUsuario(const QWidget *w)
{
    // A disabled or hidden control is out of the user's reach.
    if (!w->isEnabled() || !w->isVisible())
        return false;
    if (auto *caja = Caja(const_cast<QWidget *>(w)))
        return !caja->isReadOnly();
    if (auto *lista = qobject_cast<const QComboBox *>(w))
        return lista->count() > (lista->currentIndex() >= 0 ? 1 : 0);
    if (auto *boton = qobject_cast<const QAbstractButton *>(w))
        // An option already chosen changes by choosing another.
        return boton->isCheckable() && !(boton->autoExclusive() && boton->isChecked());
    return false;
}

bool Teclea(QLineEdit *caja)
{
    caja->setFocus(Qt::TabFocusReason);
    // Processing events lets the focus handlers run before any key arrives.
    QApplication::processEvents();
    const QString antes = caja->displayText();
    auto *filtrada = qobject_cast<campos::CajaFiltrada *>(caja);
    for (const char tecla : {'1', 'A', '5'}) {
        // A key for which the filtered box's Tecla returns 0 is not typed at all.
        if (filtrada && filtrada->filtro && filtrada->Tecla(tecla, filtrada->Escrito()) == 0)
            continue;
        // Each key goes at the start of the text, and the first key that changes the shown text
        // ends the search.
        QTest::keyClick(caja, Qt::Key_Home);
        QTest::keyClick(caja, tecla);
        if (caja->displayText() != antes)
            return true;
    }
    // A full box: its last character erased.
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_Backspace);
    return caja->displayText() != antes;
}

bool EligeOtro(QComboBox *lista)
{
    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const int antes = lista->currentIndex();
    // Down moves to the next item, or Up from the last. With 3 items at index 2, Up gives 1.
    QTest::keyClick(lista, antes < lista->count() - 1 ? Qt::Key_Down : Qt::Key_Up);
    return lista->currentIndex() != antes;
}

bool Pulsa(QAbstractButton *boton)
{
    const bool antes = boton->isChecked();
    // A button that is not checkable keeps its state, so this returns false for it.
    QTest::mouseClick(boton, Qt::LeftButton);
    return boton->isChecked() != antes;
}

void Cierra(QWidget &ventana)
{
    // A dialog is ended through done(0), which also ends any exec running it; other windows are
    // only hidden.
    if (auto *d = qobject_cast<QDialog *>(&ventana))
        d->done(0);
    else
        ventana.hide();
}

} // namespace

void EligeConFlechas(QComboBox *lista, int indice)
{
    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    while (lista->currentIndex() != indice) {
        const int antes = lista->currentIndex();
        QTest::keyClick(lista, antes < indice ? Qt::Key_Down : Qt::Key_Up);
        // A key that no longer moves the list (at an end) stops the loop, and the check below then
        // fails.
        if (lista->currentIndex() == antes)
            break;
    }
    EXPECT_EQ(lista->currentIndex(), indice) << lista->objectName().toStdString();
}

QList<ViaDeEleccion> ViasDeEleccion()
{
    return {
        {"the keys", EligeConFlechas},
        {"the keys, while a handler of the list runs an event loop",
         [](QComboBox *lista, int indice) {
             // The handler's connection lives only as long as manejador, so it is gone when this
             // route returns.
             QObject manejador;
             QObject::connect(lista, &QComboBox::currentIndexChanged, &manejador, [] {
                 QEventLoop bucle;
                 // The nested loop quits on its next pass, so the handler returns only after one
                 // round of events.
                 QTimer::singleShot(0, &bucle, &QEventLoop::quit);
                 bucle.exec();
             });
             EligeConFlechas(lista, indice);
         }},
        {"its popup opened by showPopup",
         [](QComboBox *lista, int indice) {
             lista->showPopup();
             QAbstractItemView *vista = lista->view();
             ASSERT_TRUE(vista->isVisible()) << lista->objectName().toStdString();
             // The item is chosen in the list's model column, and Return chooses it and closes the
             // popup.
             vista->setCurrentIndex(lista->model()->index(indice, lista->modelColumn()));
             QTest::keyClick(vista, Qt::Key_Return);
             EXPECT_FALSE(vista->isVisible());
             EXPECT_EQ(lista->currentIndex(), indice) << lista->objectName().toStdString();
         }},
    };
}

int IndiceDeCodigo(const QComboBox *lista, const QString &codigo)
{
    // The first match wins: a code "1" matches an item "10 …" that comes before "1 …".
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).trimmed().startsWith(codigo))
            return i;
    ADD_FAILURE() << "no item " << codigo.toStdString() << " in "
                  << lista->objectName().toStdString();
    return -1;
}

QStringList ControlesDelUsuario(const QWidget *ventana)
{
    QStringList nombres;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!DelUsuario(w))
            continue;
        // An unnamed control could not be found again in a reopened window, so it fails and is
        // left out.
        if (w->objectName().isEmpty()) {
            ADD_FAILURE() << "a " << w->metaObject()->className() << " without a name in "
                          << ventana->objectName().toStdString();
            continue;
        }
        nombres << w->objectName();
    }
    return nombres;
}

bool CambiaComoUsuario(QWidget *control)
{
    if (auto *caja = Caja(control))
        return Teclea(caja);
    if (auto *lista = qobject_cast<QComboBox *>(control))
        return EligeOtro(lista);
    if (auto *boton = qobject_cast<QAbstractButton *>(control))
        return Pulsa(boton);
    return false;
}

QStringList RecorreVentana(const VentanaRecorrida &v, RecordingPresenter &mensajes)
{
    const auto abre = [&v](const std::function<void(QWidget &)> &guion) {
        // A prepared window is then taken as unchanged, so the preparation itself never counts as
        // the user's change.
        v.abre([&](QWidget &w) {
            if (v.prepara) {
                v.prepara(w);
                v.desmarca(w);
            }
            // Loaded, or emptied for a new row, by the program alone.
            EXPECT_FALSE(v.marcada(w)) << "as it opened";
            guion(w);
        });
    };

    QStringList controles;
    abre([&](QWidget &w) {
        controles = ControlesDelUsuario(&w);
        // A prepared window is not the untouched one, so it is closed without trying Salir.
        if (v.prepara) {
            Cierra(w);
            return;
        }
        // Clearing the messages first means only what Salir shows is compared below.
        mensajes.clear();
        auto *salir = w.findChild<QAbstractButton *>(v.salir);
        ASSERT_NE(salir, nullptr) << v.salir.toStdString();
        QTest::mouseClick(salir, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << "Salir on the untouched window";
        EXPECT_EQ(mensajes.texts(), QStringList()) << "Salir on the untouched window";
        // A window that Salir left open is closed, so the walk can go on.
        if (w.isVisible())
            Cierra(w);
    });
    EXPECT_FALSE(controles.isEmpty());

    for (const QString &nombre : std::as_const(controles)) {
        SCOPED_TRACE(nombre.toStdString());
        // Each control gets a fresh window, so an earlier control's change cannot mark it.
        abre([&](QWidget &w) {
            auto *control = w.findChild<QWidget *>(nombre);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(CambiaComoUsuario(control)) << "nothing the user did changed it";
            if (v.sinGuardar.contains(nombre))
                EXPECT_FALSE(v.marcada(w)) << "a value the window does not store counted";
            else
                EXPECT_TRUE(v.marcada(w)) << "changed and not counted as a change";
            // The window is closed inside the script, before abre returns.
            Cierra(w);
        });
    }
    return controles;
}

} // namespace prueba
