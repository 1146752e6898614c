/*
 * Sends keys to widgets and tracks each release until it arrives: Envia and Teclea record pending
 * releases through Mira, the event filter strikes each off as it reaches its widget, and Llegaron
 * waits until none remain or lists those still missing.
 */
#include "tests/avisos/Teclas.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace prueba {

Teclas::~Teclas()
{
    for (const QPointer<QObject> &o : std::as_const(m_mirados))
        if (o)
            o->removeEventFilter(this);
}

void Teclas::Mira(QWidget *a, int cual)
{
    // The filter is installed once per widget, but every release is recorded, so two pending
    // releases of one key on one widget are each awaited.
    if (!m_mirados.contains(a)) {
        a->installEventFilter(this);
        m_mirados << a;
    }
    m_faltan.append({a, cual});
}

void Teclas::Envia(QWidget *a, bool baja, int cual, Qt::KeyboardModifiers con)
{
    if (!baja)
        Mira(a, cual);
    const QString texto = cual == Qt::Key_Tab ? QStringLiteral("\t") : QString();
    QTest::simulateEvent(a, baja, cual, con, texto, false);
}

void Teclas::Teclea(QWidget *a, Qt::Key cual, Qt::KeyboardModifiers con)
{
    Mira(a, cual);
    // Each modifier in `con` is released too, so Ctrl+Shift+Z awaits Z, Shift and Control.
    for (const auto &[modificador, tecla] : {std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                             std::pair{Qt::ControlModifier, Qt::Key_Control},
                                             std::pair{Qt::AltModifier, Qt::Key_Alt},
                                             std::pair{Qt::MetaModifier, Qt::Key_Meta}})
        if (con & modificador)
            Mira(a, tecla);
    QTest::keyClick(a, cual, con);
}

::testing::AssertionResult Teclas::Llegaron(Reloj reloj)
{
    if (Espera([this] { return m_faltan.isEmpty(); }, reloj))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << m_faltan.size() << " keys' releases did not reach their widget:";
    for (const auto &[a, cual] : std::as_const(m_faltan))
        r << ' ' << QKeySequence(cual).toString().toStdString();
    return r;
}

bool Teclas::eventFilter(QObject *objeto, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease) {
        const int cual = static_cast<QKeyEvent *>(e)->key();
        // Only the first match is struck, leaving any duplicate to wait for its own release.
        const auto f = std::find_if(m_faltan.begin(), m_faltan.end(), [&](const auto &falta) {
            return falta.first == objeto && falta.second == cual;
        });
        if (f != m_faltan.end())
            m_faltan.erase(f);
    }
    // The event is never consumed, so the widget still gets every key.
    return false;
}

} // namespace prueba
