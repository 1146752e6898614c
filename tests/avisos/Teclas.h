#pragma once
// The user's keys sent to widgets as the window system hands them, and the
// wait until they have reached them: where an assistive tool listens, the
// platform's bridge hands each key to the tools first, and on to the widget
// once they have answered, a while after it was sent.

#include "tests/avisos/Herramienta.h"

#include <gtest/gtest.h>
#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

class QWidget;

namespace prueba {

class Teclas : public QObject
{
public:
    ~Teclas() override;

    // A key's press or release, to the widget.
    void Envia(QWidget *a, bool baja, int cual, Qt::KeyboardModifiers con);
    // A key typed on the widget with its modifiers, as QTest::keyClick types
    // it: each modifier's press, the key's press and release, each
    // modifier's release.
    void Teclea(QWidget *a, Qt::Key cual, Qt::KeyboardModifiers con = Qt::NoModifier);

    // Whether every key sent has reached its widget, waited for.  (The
    // bridge hands the keys on in their order, and a key's release comes
    // after its press: the releases are waited for.)
    ::testing::AssertionResult Llegaron(Reloj reloj = Reloj::Corre);

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void Mira(QWidget *a, int cual);

    // The releases sent that have not reached their widget yet.
    QList<std::pair<QPointer<QObject>, int>> m_faltan;
    QList<QPointer<QObject>> m_mirados;
};

} // namespace prueba
