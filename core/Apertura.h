#pragma once
// What a window receives when it is opened by name (Formularios.h): its mode,
// the box, the row selected in the opener's list, what the opener adds of its
// own (the agent a line belongs to), whether it is read-only, and how to make
// the opener's list reload after a saved row.  A window works from this alone;
// it never reads another window's grid.  The main window's commands open
// theirs with an empty opening.

#include <QString>
#include <QVariantMap>

#include <functional>

namespace formularios {

enum class Modo { Nuevo, Modifica };

// Writes a text into the box a list serves, with the box's new length limit
// (0: the limit stays).
using EscribeCasilla = std::function<void(int limite, const QString &texto)>;

struct Apertura
{
    Modo modo = Modo::Nuevo;
    QString casilla;
    QVariantMap fila;     // the selected row (field -> value); empty for Nuevo
    QVariantMap contexto; // what the opener adds of its own
    bool soloLectura = false;
    std::function<void()> recarga; // the opener's list reloads
};

} // namespace formularios
