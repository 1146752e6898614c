#pragma once
// The help's answer to F1 (or to Contenido) comes from its own viewer
// program, after the program asking has gone on: a test waits for it here.

#include "platform/messages.h"
#include "platform/visorexterno.h"

#include <QFileInfo>
#include <QList>
#include <QTest>

namespace espera_ayuda {

// What has been answered so far: the viewer's answers and the messages shown.
struct Antes
{
    int respuestas;
    qsizetype mensajes;
};
inline Antes ahora(const QList<msg::Box> &mensajes)
{
    return {help::viewerAnswers(), mensajes.size()};
}

// Waits for the answer to the request made after `antes`: the file name of the
// page the viewer showed, or the text of the message the user got; empty when
// nothing came in time.
inline QString respuesta(const Antes &antes, const QList<msg::Box> &mensajes, int ms = 20000)
{
    (void) QTest::qWaitFor(
        [&] { return help::viewerAnswers() > antes.respuestas || mensajes.size() > antes.mensajes; },
        ms);
    if (mensajes.size() > antes.mensajes)
        return mensajes.last().text;
    if (help::viewerAnswers() > antes.respuestas)
        return QFileInfo(help::viewerShownPage()).fileName();
    return QString();
}

} // namespace espera_ayuda
