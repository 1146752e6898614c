/*
 * A fixture that opens a Frm0782 on an installed test database and drives it as a user would.
 * SetUp connects and installs, sets gsUIT and giOpcion before Form_Load, and shows and activates
 * the window. The helpers bring a box's tabs forward with their signals blocked, focus the box,
 * type into it and then move focus away. TearDown registers an empty assistant for each code in
 * asistentes, drops the window and clears gbCargando.
 */
#include "tests/support/DeclaracionAbierta.h"

#include "core/forms/CajaFiltrada.h"
#include "declaration/forms/Frm0782.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

Frm0782 &Formulario(QDialog *ventana)
{
    // The cast relies on the window being the Frm0782 made in SetUp.
    return *static_cast<Frm0782 *>(ventana);
}

void MuestraEn(QTabWidget *tabs, int indice)
{
    // The tab's change handlers do not run, so showing a page changes nothing in the form.
    const QSignalBlocker sinAvisos(tabs);
    tabs->setCurrentIndex(indice);
}

// Shows the tabs that hold a control, without the events that follow.
void MuestraPestanasDe(QWidget *control)
{
    // Each page of a QTabWidget sits in its QStackedWidget, so every tab on the way up is shown,
    // nested ones included.
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *pila = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(pila->parentWidget()))
                MuestraEn(tabs, tabs->indexOf(w));
    }
}

} // namespace

void DeclaracionAbierta::SetUp()
{
    ASSERT_TRUE(env.ok()) << env.error().toStdString();
    ASSERT_TRUE(env.connect());
    ASSERT_TRUE(env.install());
    gsUIT = QStringLiteral("3300");
    giOpcion = 1;
    auto *f = new Frm0782;
    ventana.reset(f);
    forma = f;
    f->Form_Load();
    // Form_Load may leave gsUIT empty, and it is then put back for the tests.
    if (gsUIT.isEmpty())
        gsUIT = QStringLiteral("3300");
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana.get());
    // Keys and focus only reach an exposed, active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    // Messages left over from loading are dropped, so each test sees only its own.
    env.messages.clear();
}

void DeclaracionAbierta::TearDown()
{
    for (int c : asistentes)
        DeclaracionParaAnexos::RegistraAsistente(c, {});
    // forma points at the same object as ventana, so it is cleared before the window is destroyed.
    forma = nullptr;
    ventana.reset();
    gbCargando = false;
}

void DeclaracionAbierta::EligeOpcion(const QString &par, int indice)
{
    prueba::EligeOpcion(ventana.get(), par, indice);
}

int DeclaracionAbierta::Limite(int casilla) const
{
    auto *caja = qobject_cast<campos::CajaFiltrada *>(Caja(casilla));
    EXPECT_NE(caja, nullptr) << casilla;
    return caja ? caja->Limite() : -1;
}

QLineEdit *DeclaracionAbierta::Enfoca(int casilla)
{
    QLineEdit *caja = Caja(casilla);
    MuestraPestanasDe(caja);
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return caja;
}

void DeclaracionAbierta::Muestra(QWidget *control)
{
    MuestraPestanasDe(control);
    QApplication::processEvents();
}

void DeclaracionAbierta::MuestraPestana(QTabWidget *tabs, int indice)
{
    MuestraEn(tabs, indice);
}

void DeclaracionAbierta::Sale()
{
    Control<QTabWidget>(QStringLiteral("tab0795"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void DeclaracionAbierta::Teclea(int casilla, const QString &teclas)
{
    QLineEdit *caja = Enfoca(casilla);
    caja->selectAll();
    // Select-all and Backspace empty the box first, so the typed keys replace its text. Sale then
    // moves focus away, so the box's leaving handlers run.
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, teclas);
    Sale();
}

bool DeclaracionAbierta::Modificado() const
{
    return Formulario(ventana.get()).Modificado;
}

void DeclaracionAbierta::RecargaListas()
{
    Frm0782 &f = Formulario(ventana.get());
    // Fills the three lists again from the database.
    f.Get_Dividendos();
    f.Get_Fideicomiso();
    f.Get_Condominos();
}
