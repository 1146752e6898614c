// The modal windows as a user meets them, on the list and detail windows
// every annex builds on: the close button does what Salir does, a minimised
// window comes back, Enter on a focused button presses it, a detail opens on
// its first field and hands the focus back to its list when it closes, a box
// clicked into takes what is typed (amounts whole, masks from their start); a
// message box shows over the program's modal window and gives it the focus
// back; a topic without a help page is told.
#include "core/Globales.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "core/listadetalle/forms/ListaAnexo.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "platform/help.h"
#include "platform/vbformat.h"
#include "platform/visorexterno.h"
#include "tests/support/EsperaAyuda.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

using namespace anexos;

namespace {

const QString kDetalle = QStringLiteral("frmVentanaDet");

class DetalleVentana : public DetalleAnexo
{
public:
    DetalleVentana(const Apertura &a, QWidget *padre)
        : DetalleAnexo(TablaAnexo("TMP_F0762FEXT", "mto_retenido", a.casilla), a, padre)
    {
        setWindowTitle(QStringLiteral("Detalle de prueba"));
        auto *campos = new QVBoxLayout(cuerpo());
        pais = new QLineEdit(cuerpo());
        pais->setObjectName("txtPais");
        monto = new campos::CajaMonto(cuerpo());
        monto->setObjectName("txtMonto");
        campos->addWidget(pais);
        campos->addWidget(monto);
        // A typed country marks the window; a typed amount marks nothing (what
        // the window would store tells of it).
        AgregaTexto("cod_pais", pais, {.clave = true, .cambio = campos::Cambio::Edicion});
        AgregaMonto("mto_retenido", monto, {.cambio = campos::Cambio::Ninguno});
        AgregaChequeo({[this] { return pais->text().trimmed().isEmpty(); },
                       "Debe ingresar el país",
                       pais,
                       true});
        preguntaAlSalir = true;
        Form_Load();
    }
    QLineEdit *pais;
    campos::CajaMonto *monto;
};

void Activa(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// The close the window manager sends (its close button, Alt+F4).
void CierraComoElGestor(QWidget *w)
{
    w->windowHandle()->close();
    QApplication::processEvents();
}

class VentanasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gbRegistraOrden = false;
        ASSERT_TRUE(
            db::run(gdbDatos, "INSERT INTO TMP_F0762FEXT VALUES ('122', '9105', '1500.00')"));
        lista = std::make_unique<ListaAnexo>(TablaAnexo("TMP_F0762FEXT", "mto_retenido", "122"),
                                             kDetalle);
        lista->setWindowTitle("Lista de prueba");
        lista->FijaEscritor(
            [this](int limite, const QString &t) { escrito << QString::number(limite) + ":" + t; });
        lista->Get_RET();
        env.messages.clear();
    }
    void TearDown() override { formularios::registra(kDetalle, {}); }

    // A detail window on its own, shown and active.
    std::unique_ptr<DetalleVentana> Detalle(Modo modo)
    {
        Apertura a;
        a.modo = modo;
        a.casilla = "122";
        if (modo == Modo::Modifica)
            a.fila = {{"casilla", "122"}, {"cod_pais", "9105"}, {"mto_retenido", "1500.00"}};
        auto d = std::make_unique<DetalleVentana>(a, lista.get());
        Activa(d.get());
        return d;
    }

    TestEnvironment env;
    std::unique_ptr<ListaAnexo> lista;
    QStringList escrito;
};

TEST_F(VentanasTest, TheCloseButtonDoesWhatSalirDoes)
{
    // The list: Salir writes its total into the box and closes.
    Activa(lista.get());
    CierraComoElGestor(lista.get());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(escrito, QStringList{"18:1,500"});

    // The detail with a change: Salir asks first; Cancelar keeps it open.
    auto d = Detalle(Modo::Nuevo);
    QTest::keyClicks(d->pais, "9105");
    env.messages.answer({msg::Answer::Cancel, msg::Answer::No});
    CierraComoElGestor(d.get());
    EXPECT_TRUE(d->isVisible());
    CierraComoElGestor(d.get());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(env.messages.texts(),
              QStringList(2, "La información ha sido modificada. ¿Desea guardar los cambios?"));
    // Escape still closes nothing.
    auto otra = Detalle(Modo::Nuevo);
    QTest::keyClick(otra->pais, Qt::Key_Escape);
    EXPECT_TRUE(otra->isVisible());
}

TEST_F(VentanasTest, AModalWindowHasOnlyACloseButtonAndComesBackWhenMinimised)
{
    auto d = Detalle(Modo::Nuevo);
    for (QWidget *w : std::initializer_list<QWidget *>{lista.get(), d.get()}) {
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint) << w->windowTitle().toStdString();
        EXPECT_FALSE(w->windowFlags()
                     & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    // A window manager that draws the buttons anyway: the window returns.
    d->showMinimized();
    QTRY_VERIFY(!d->isMinimized());
    d->showMaximized();
    QTRY_VERIFY(!d->isMaximized());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(VentanasTest, EnterOnAFocusedButtonPressesIt)
{
    auto d = Detalle(Modo::Nuevo);
    d->boton(0)->setFocus();
    QTest::keyClick(d->boton(0), Qt::Key_Return);
    EXPECT_EQ(env.messages.texts(), QStringList{"Debe ingresar el país"});
    d->boton(1)->setFocus();
    QTest::keyClick(d->boton(1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(VentanasTest, ADetailOpensOnItsFirstFieldThatTakesInput)
{
    // The buttons are built before the fields: left to itself the window
    // would start on Aceptar.
    auto nuevo = Detalle(Modo::Nuevo);
    EXPECT_EQ(QApplication::focusWidget(), nuevo->pais);
    nuevo->hide();
    // A changed row's key is locked: the amount comes first.
    auto cambio = Detalle(Modo::Modifica);
    EXPECT_EQ(QApplication::focusWidget(), cambio->monto);
    EXPECT_EQ(cambio->monto->selectedText(), "1500.00");
}

TEST_F(VentanasTest, TheListHasTheFocusAgainOnceItsDetailClosesAfterItsMessage)
{
    bool corrio = false;
    formularios::registra(kDetalle, [&](QWidget *padre, const Apertura &apertura) {
        DetalleVentana d(apertura, padre);
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(&d);
            QTest::keyClicks(d.monto, "20");
            QTest::mouseClick(d.boton(0), Qt::LeftButton); // saved, told, closed
            corrio = true;
        });
        d.exec();
    });
    Activa(lista.get());
    lista->boton(1)->setFocus();
    QTest::mouseClick(lista->boton(1), Qt::LeftButton);
    ASSERT_TRUE(corrio);
    EXPECT_EQ(env.messages.texts(), QStringList{"La información fue grabada satisfactoriamente. "});
    EXPECT_TRUE(QTest::qWaitForWindowActive(lista.get()));
    EXPECT_EQ(QApplication::focusWidget(), lista->boton(1));
}

TEST_F(VentanasTest, AnAmountBoxClickedIntoTakesTheAmountTyped)
{
    QDialog ventana;
    auto *todo = new QVBoxLayout(&ventana);
    auto *unMonto = new campos::CajaMonto(&ventana);             // empty shows "0.00"
    auto *variosMontos = new campos::CajaMonto(&ventana, false); // empty stays empty
    auto *otra = new QLineEdit(&ventana);
    for (QWidget *w : std::initializer_list<QWidget *>{unMonto, variosMontos, otra})
        todo->addWidget(w);
    ventana.resize(300, 120);
    Activa(&ventana);
    struct Caso
    {
        campos::CajaMonto *caja;
        const char *antes;
        double donde; // where the click falls, as a part of the width
    };
    for (const Caso &c : {Caso{unMonto, "", 0.05},
                          Caso{unMonto, "", 0.95},
                          Caso{unMonto, "1,234.50", 0.5},
                          Caso{variosMontos, "", 0.5},
                          Caso{variosMontos, "1,234.50", 0.05},
                          Caso{variosMontos, "1,234.50", 0.95}}) {
        otra->setFocus();
        c.caja->Muestra(c.antes);
        QTest::mouseClick(c.caja,
                          Qt::LeftButton,
                          {},
                          QPoint(int(c.caja->width() * c.donde), c.caja->height() / 2));
        ASSERT_TRUE(c.caja->hasFocus());
        QTest::keyClicks(c.caja, "200");
        EXPECT_EQ(c.caja->text(), "200") << c.antes << " " << c.donde;
        otra->setFocus();
        EXPECT_EQ(c.caja->text(), "200.00");
        // The program moves on to the box (as a window does after a choice):
        // a first click keeps the whole amount, a second places the cursor.
        c.caja->setFocus();
        const QPoint fin(c.caja->width() - 2, c.caja->height() / 2);
        QTest::mouseClick(c.caja, Qt::LeftButton, {}, fin);
        EXPECT_EQ(c.caja->selectedText(), "200.00");
        QTest::mouseClick(c.caja, Qt::LeftButton, {}, fin);
        EXPECT_FALSE(c.caja->hasSelectedText());
    }
}

TEST_F(VentanasTest, AMaskClickedIntoFillsFromItsFirstFreePosition)
{
    QDialog ventana;
    auto *todo = new QVBoxLayout(&ventana);
    auto *periodo = new campos::CajaMascara(QStringLiteral("99/2\\0\\05;_"), &ventana);
    auto *fecha = new campos::CajaMascara(QStringLiteral("99/99/9999;_"), &ventana);
    todo->addWidget(periodo);
    todo->addWidget(fecha);
    ventana.resize(200, 80);
    Activa(&ventana);
    struct Caso
    {
        campos::CajaMascara *caja;
        const char *antes, *teclas, *despues;
    };
    for (const Caso &c : {Caso{periodo, "", "04", "04/2005"},
                          Caso{periodo, "1", "2", "12/2005"},
                          Caso{fecha, "", "01022005", "01/02/2005"},
                          Caso{fecha, "3112", "2004", "31/12/2004"}}) {
        c.caja->setText(c.antes);
        QTest::mouseClick(c.caja,
                          Qt::LeftButton,
                          {},
                          QPoint(c.caja->width() - 4, c.caja->height() / 2));
        QTest::keyClicks(c.caja, c.teclas);
        EXPECT_EQ(c.caja->Text(), c.despues) << c.antes;
    }
    // A full mask keeps the position clicked.
    periodo->setText("04");
    QTest::mouseClick(periodo, Qt::LeftButton, {}, QPoint(2, periodo->height() / 2));
    EXPECT_EQ(periodo->cursorPosition(), 0);
}

TEST_F(VentanasTest, AMessageShowsOverTheModalWindowAndGivesItTheFocusBack)
{
    auto d = Detalle(Modo::Nuevo);
    d->setWindowModality(Qt::ApplicationModal);
    d->hide();
    Activa(d.get());
    // The window manager gave the focus to another program.
    QApplication::setActiveWindow(nullptr);
    QWidget *duenio = nullptr;
    QTimer::singleShot(50, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        duenio = caja->parentWidget();
        caja->defaultButton()->click();
    });
    MessageBoxPresenter presenter;
    EXPECT_EQ(presenter.present({"Dígito verificador incorrecto", "Prueba", msg::Icon::Critical}),
              msg::Answer::Ok);
    EXPECT_EQ(duenio, d.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
}

TEST_F(VentanasTest, ATopicWithoutAHelpPageIsTold)
{
    help::setHelpFile(env.env().sysDir + "0762\\Mirdal");
    QDialog ventana;
    help::setTopic(&ventana, 4242);
    Activa(&ventana);
    QTest::keyClick(&ventana, Qt::Key_F1);
    EXPECT_FALSE(help::showContents(4343));
    EXPECT_EQ(env.messages.texts(), QStringList(2, "No hay ayuda disponible para este tema."));
    EXPECT_EQ(env.messages.last().title, "Ayuda");
}

} // namespace

namespace {

// The help has no browser of the desktop to lean on: F1 on a topic that has
// its page shows the page in the program's own help window, a viewer program
// of its own; the modal window F1 was pressed in stays active and usable.
TEST_F(VentanasTest, F1ShowsTheTopicsPageInTheHelpWindow)
{
    help::setHelpFile(env.env().sysDir + "0762\\Mirdal");
    QDialog ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana con ayuda"));
    help::setTopic(&ventana, 1039);
    Activa(&ventana);
    const auto antes = espera_ayuda::ahora(env.messages.boxes);
    QTest::keyClick(&ventana, Qt::Key_F1);
    EXPECT_EQ(espera_ayuda::respuesta(antes, env.messages.boxes), QStringLiteral("1039.html"));
    EXPECT_TRUE(env.messages.texts().isEmpty());
    EXPECT_EQ(help::viewerShownPage(), env.env().sysDir + QStringLiteral("0762/Mirdal/1039.html"));
    EXPECT_TRUE(ventana.isActiveWindow());
    help::closeViewer();
    EXPECT_EQ(help::viewerPid(), 0);
}

} // namespace
