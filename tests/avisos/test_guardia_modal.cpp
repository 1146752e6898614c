// Nothing behind a modal window acts for an assistive tool: its press of a
// button, its write into a box, its choice of an item and its move of the
// focus do there what a click does (nothing), and the tool is told so; in
// the modal window, and once it has closed, they act.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"

#include "core/forms/CajaFiltrada.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDBusVariant>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using prueba::ConLector;
using prueba::Herramienta;

namespace {

TEST(GuardiaModal, AToolsActionsOnAWindowAModalWindowBlocksDoNothing)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *boton = new QPushButton(QStringLiteral("Grabar"), &ventana);
    auto *caja = new campos::CajaFiltrada(&ventana);
    caja->setObjectName(QStringLiteral("caja"));
    caja->setText(QStringLiteral("100"));
    auto *lista = new QComboBox(&ventana);
    lista->addItems({QStringLiteral("uno"), QStringLiteral("dos")});
    capa->addWidget(boton);
    capa->addWidget(caja);
    capa->addWidget(lista);
    int presionado = 0;
    QObject::connect(boton, &QPushButton::clicked, [&] { ++presionado; });
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QTest::qWait(100); // the guard takes its place in front of the bridge
    Herramienta tool;
    ASSERT_TRUE(tool.Conectada());

    const auto accion =
        [&](QObject *o, const char *interfaz, const char *miembro, const QVariantList &args) {
            const QDBusMessage r = tool.Llama(o,
                                              QStringLiteral("org.a11y.atspi.") + interfaz,
                                              QString::fromLatin1(miembro),
                                              args);
            return r.type() == QDBusMessage::ReplyMessage && r.arguments().value(0).toBool();
        };
    QDialog modal(&ventana);
    auto *enModal = new QPushButton(QStringLiteral("Aceptar"), &modal);
    int aceptado = 0;
    QObject::connect(enModal, &QPushButton::clicked, [&] { ++aceptado; });
    QTimer::singleShot(0, &modal, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        EXPECT_FALSE(tool.Presiona(boton));
        EXPECT_FALSE(accion(caja, "EditableText", "InsertText", {0, QStringLiteral("9"), 1}));
        EXPECT_FALSE(accion(caja, "EditableText", "SetTextContents", {QStringLiteral("7")}));
        EXPECT_FALSE(accion(caja, "Text", "SetCaretOffset", {1}));
        EXPECT_FALSE(accion(caja, "Component", "GrabFocus", {}));
        const QDBusMessage valor = tool.Llama(lista,
                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("Set"),
                                              QVariantList{QStringLiteral("org.a11y.atspi.Value"),
                                                           QStringLiteral("CurrentValue"),
                                                           QVariant::fromValue(QDBusVariant(1.0))});
        EXPECT_EQ(valor.type(), QDBusMessage::ErrorMessage);
        // What only reads goes on.
        EXPECT_EQ(tool.Llama(caja,
                             QStringLiteral("org.a11y.atspi.Text"),
                             QStringLiteral("GetText"),
                             {0, -1})
                      .arguments()
                      .value(0)
                      .toString(),
                  QStringLiteral("100"));
        // The modal window's own button acts.
        EXPECT_TRUE(tool.Presiona(enModal));
        QTest::qWait(300); // a tool's press clicks after a moment, as a click shows
        modal.accept();
    });
    modal.exec();
    QTest::qWait(300);
    EXPECT_EQ(presionado, 0);
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(caja->text(), QStringLiteral("100"));
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_FALSE(caja->hasFocus());
    // Once the modal window has closed, the same press acts.
    EXPECT_TRUE(tool.Presiona(boton));
    QTest::qWait(300);
    EXPECT_EQ(presionado, 1);
}

} // namespace
