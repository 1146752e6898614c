#pragma once
// What a call of an assistive tool asks of an object, within what the object
// holds.  A call may fit its member and still ask what the platform's bridge
// cannot answer: a table's cell that is not there (the bridge reads it
// without looking, and the program ends), an index the bridge reads by a rule
// of its own (a table's index it turns into a row and a column by the cells
// alone, where the table counts its captions among its pieces), a range of a
// text far past the text (the bridge asks every offset of it, one by one,
// and the program is held for minutes, or for good).  Such a call is answered
// here, or handed on bounded by what the object holds, so that no question
// costs more than the same question about the whole object.

#include <QDBusMessage>

#include <optional>

class QAccessibleInterface;

namespace accesible {

// The answer the program gives a call that fits the description of `objeto`
// (an error where it names what is not there); nothing where the bridge
// answers it, with its offsets brought within the object where they were
// past it (then `llamada`, the message the bridge reads, carries them).
std::optional<QDBusMessage> Responde(QAccessibleInterface *objeto, QDBusMessage &llamada);

} // namespace accesible
