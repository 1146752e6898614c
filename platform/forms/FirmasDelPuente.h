#pragma once
// What the platform's bridge says of an object on the accessibility bus: the
// interfaces it answers for the object, each member's arguments and each
// property's type, as its own description (the bus's introspection) gives
// them.  A call is judged against it before it reaches the bridge: the
// bridge reads the arguments a member should have without looking whether
// they came, and a call that lacks one ends the program.

#include <QString>

#include <memory>

class QDBusMessage;

namespace accesible {

class Firmas;

// What a call asks of an object, judged against the object's description.
struct Juicio
{
    // Empty where the call fits; else the error it is answered with.
    QString error;
    QString motivo;
    // What the member hands back (a D-Bus signature): a refusal of a member
    // that answers whether it did ("b") answers no.
    QString salida;
};

// The description of an object, read from the bridge's own (`xml`, its
// introspection of the object); descriptions alike are read once.
std::shared_ptr<const Firmas> FirmasDe(const QString &xml);

// Judges a method call on an object described by `firmas` (nullptr: the
// bridge knows no such object).
Juicio Juzga(const Firmas *firmas, const QDBusMessage &llamada);

// Whether the call only reads (what a reader does with a window it cannot
// act on): every other call acts.
bool SoloLee(const QDBusMessage &llamada);

} // namespace accesible
