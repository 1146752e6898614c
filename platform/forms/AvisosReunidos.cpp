#include "platform/forms/AvisosReunidos.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace accesible {

namespace {

static_assert(sizeof(QAccessible::State) == sizeof(quint64));

quint64 Bits(const QAccessible::State &s)
{
    quint64 b = 0;
    std::memcpy(&b, &s, sizeof b);
    return b;
}

QAccessible::State DeBits(quint64 b)
{
    QAccessible::State s;
    std::memcpy(&s, &b, sizeof b);
    return s;
}

QAccessible::State EstadoDe(QObject *objeto)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    return i ? i->state() : QAccessible::State();
}

// Whether a piece of the object (the object itself: -1) is chosen.
bool Elegida(QObject *objeto, int hijo)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    if (i && hijo >= 0)
        i = i->child(hijo);
    return i && i->state().selected;
}

QString TextoDe(QObject *objeto, QAccessible::Text t)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    return i ? i->text(t) : QString();
}

} // namespace

bool Registro::Pendiente() const
{
    return cambioTexto || cambioNombre || cambioDescripcion || cambioValor || estados != 0
           || mostrado.has_value() || cursor || seleccion || !elegidos.empty() || !otros.empty();
}

Registro *Reunion::Busca(const QObject *objeto)
{
    const auto it = m_registros.find(objeto);
    if (it == m_registros.end() || it->second.objeto != objeto)
        return nullptr;
    return &it->second;
}

Registro &Reunion::Conoce(QObject *objeto, QAccessibleEvent *aviso)
{
    Registro &r = m_registros[objeto];
    if (r.objeto == objeto)
        return r;
    // The first object met at this address, or the one at an address whose
    // object is gone: a record of its own (still queued where the old one
    // was, so that it is told in that place).
    const bool enCola = r.enCola;
    r = Registro();
    r.enCola = enCola;
    r.objeto = objeto;
    if (auto *caja = qobject_cast<QLineEdit *>(objeto);
        caja && caja->echoMode() == QLineEdit::Normal)
        ConoceLinea(r, caja, aviso);
    if (aviso && aviso->type() == QAccessible::ObjectShow) {
        // What a reader learns of it as it shows: a later change back to it
        // is no change.
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto)) {
            r.nombre = i->text(QAccessible::Name);
            r.descripcion = i->text(QAccessible::Description);
            if (QAccessibleValueInterface *v = i->valueInterface())
                r.valor = v->currentValue();
        }
    }
    if (m_registros.size() > m_tope) {
        // The records of objects that are gone go.
        for (auto it = m_registros.begin(); it != m_registros.end();) {
            if (!it->second.objeto && !it->second.enCola)
                it = m_registros.erase(it);
            else
                ++it;
        }
        m_tope = std::max<size_t>(512, 2 * m_registros.size());
    }
    return r;
}

void Reunion::Encola(Registro &r)
{
    if (!r.enCola) {
        r.enCola = true;
        m_orden.push_back(r.objeto);
    }
    EncolaFin();
}

void Reunion::Enfoca(QObject *objeto, int hijo)
{
    m_foco = objeto;
    m_focoHijo = hijo;
    m_enfocado = true;
    EncolaFin();
}

void Reunion::EncolaFin()
{
    if (m_enCola)
        return;
    m_enCola = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_enCola = false;
            m_receptor = nullptr;
            Termina();
        },
        Qt::QueuedConnection);
}

void Reunion::Reune(Registro &r, QAccessibleEvent *aviso, bool muestra)
{
    QObject *objeto = r.objeto;
    auto *caja = r.linea ? qobject_cast<QLineEdit *>(objeto) : nullptr;
    switch (aviso->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (!caja)
            return;
        ReuneTexto(r, caja, aviso, muestra);
        break;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (!caja || !muestra)
            return;
        if (aviso->type() == QAccessible::TextSelectionChanged && caja == m_dejada
            && !TieneElFoco(caja) && !caja->hasSelectedText()) {
            // The line the focus leaves loses its selection as the focus goes:
            // told as it goes, before anything else of the line (a reader
            // still in it would hear the line's rewrite on leaving as its
            // selection deleted).
            Pasa(aviso);
            return;
        }
        // Else only the focused line tells these, once the action is done.
        (aviso->type() == QAccessible::TextCaretMoved ? r.cursor : r.seleccion) = true;
        break;
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        if (aviso->child() >= 0) {
            r.otros.emplace_back(aviso->type(), aviso->child());
            break;
        }
        (aviso->type() == QAccessible::NameChanged ? r.cambioNombre : r.cambioDescripcion) = true;
        break;
    case QAccessible::ValueChanged:
        r.cambioValor = true;
        r.valorNuevo = static_cast<QAccessibleValueChangeEvent *>(aviso)->value();
        break;
    case QAccessible::StateChanged: {
        // Each state as it was before its first change in the action.
        const quint64 cambian = Bits(
            static_cast<QAccessibleStateChangeEvent *>(aviso)->changedStates());
        const quint64 nuevos = cambian & ~r.estados;
        if (nuevos) {
            const quint64 ahora = Bits(EstadoDe(objeto));
            r.estadosAntes |= ~ahora & nuevos;
            r.estados |= nuevos;
        }
        break;
    }
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        if (!r.mostrado)
            r.mostrado = aviso->type() == QAccessible::ObjectHide;
        break;
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove: {
        // (A reader's bridge reads whether the piece is chosen, whichever.)
        const int hijo = aviso->child();
        const auto e = std::find_if(r.elegidos.begin(), r.elegidos.end(), [&](const auto &e) {
            return e.hijo == hijo;
        });
        if (e != r.elegidos.end())
            e->tipo = aviso->type();
        else if (aviso->type() == QAccessible::Selection)
            r.elegidos.push_back({hijo, aviso->type(), !Elegida(objeto, hijo)});
        else
            r.elegidos.push_back(
                {hijo, aviso->type(), aviso->type() == QAccessible::SelectionRemove});
        break;
    }
    default: {
        const std::pair<QAccessible::Event, int> otro(aviso->type(), aviso->child());
        if (std::find(r.otros.cbegin(), r.otros.cend(), otro) == r.otros.cend())
            r.otros.push_back(otro);
        break;
    }
    }
    Encola(r);
}

void Reunion::DiCambios(Registro &r)
{
    QObject *objeto = r.objeto;
    if (std::exchange(r.cambioTexto, false)) {
        r.pistas.clear();
        if (auto *caja = qobject_cast<QLineEdit *>(objeto); caja && r.linea)
            DiTexto(caja, r, {}, false);
    }
    // A name or description told where it is not what the reader has.
    const auto diTexto = [objeto](bool cambio, QAccessible::Text t, std::optional<QString> &dicho) {
        if (!cambio)
            return;
        const QString texto = TextoDe(objeto, t);
        if (dicho == texto)
            return;
        dicho = texto;
        QAccessibleEvent aviso(objeto,
                               t == QAccessible::Name ? QAccessible::NameChanged
                                                      : QAccessible::DescriptionChanged);
        Pasa(&aviso);
    };
    diTexto(std::exchange(r.cambioNombre, false), QAccessible::Name, r.nombre);
    diTexto(std::exchange(r.cambioDescripcion, false), QAccessible::Description, r.descripcion);
    if (std::exchange(r.cambioValor, false)) {
        // As it stands, where the object says (a slider), else as the last
        // notice gave it (a list's choice).
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
            i && i->valueInterface())
            r.valorNuevo = i->valueInterface()->currentValue();
        if (r.valor != r.valorNuevo) {
            r.valor = r.valorNuevo;
            QAccessibleValueChangeEvent aviso(objeto, r.valorNuevo);
            Pasa(&aviso);
        }
    }
    if (r.estados) {
        // Each state that ends otherwise than it started, one notice each (a
        // reader's bridge reads one state from a notice).
        quint64 cambiados = (Bits(EstadoDe(objeto)) ^ r.estadosAntes) & r.estados;
        r.estados = r.estadosAntes = 0;
        while (cambiados) {
            const quint64 bit = cambiados & (~cambiados + 1);
            cambiados &= ~bit;
            QAccessibleStateChangeEvent aviso(objeto, DeBits(bit));
            Pasa(&aviso);
        }
    }
    for (const Registro::Elegido &e : std::exchange(r.elegidos, {})) {
        if (Elegida(objeto, e.hijo) == e.antes)
            continue;
        QAccessibleEvent aviso(objeto, e.tipo);
        aviso.setChild(e.hijo);
        Pasa(&aviso);
    }
    for (const auto &[tipo, hijo] : std::exchange(r.otros, {})) {
        QAccessibleEvent aviso(objeto, tipo);
        aviso.setChild(hijo);
        Pasa(&aviso);
    }
}

void Reunion::Dice(bool conFoco)
{
    if (m_orden.empty() && !(conFoco && m_enfocado))
        return;
    std::vector<const QObject *> orden;
    orden.swap(m_orden);
    std::vector<const QObject *> quedan;
    std::vector<std::pair<QPointer<QObject>, bool>> mostrados;
    std::vector<Registro *> cursores;
    for (const QObject *clave : orden) {
        const auto it = m_registros.find(clave);
        if (it == m_registros.end())
            continue;
        Registro &r = it->second;
        r.enCola = false;
        if (!r.objeto) {
            m_registros.erase(it);
            continue;
        }
        if (r.mostrado)
            mostrados.emplace_back(r.objeto, *std::exchange(r.mostrado, std::nullopt));
        if (!Muestra(r.objeto)) {
            // Kept until it shows; a cursor is told only where it shows.
            r.cursor = r.seleccion = false;
            if (r.Pendiente()) {
                r.enCola = true;
                quedan.push_back(clave);
            }
            continue;
        }
        DiCambios(r);
        if (r.cursor || r.seleccion) {
            if (conFoco) {
                cursores.push_back(&r);
            } else {
                r.enCola = true;
                quedan.push_back(clave);
            }
        }
    }
    DiMostrados(mostrados);
    const QObject *enfocado = nullptr;
    if (conFoco && std::exchange(m_enfocado, false) && m_foco && Muestra(m_foco)) {
        QAccessibleEvent aviso(m_foco, QAccessible::Focus);
        aviso.setChild(m_focoHijo);
        Pasa(&aviso);
        enfocado = m_foco;
    }
    for (Registro *r : cursores) {
        auto *caja = qobject_cast<QLineEdit *>(r->objeto);
        const bool seleccion = std::exchange(r->seleccion, false);
        const bool cursor = std::exchange(r->cursor, false);
        // A line the focus came to is read with the focus, its cursor and
        // selection among it.
        if (!caja || !TieneElFoco(caja) || caja == enfocado)
            continue;
        if (seleccion) {
            QAccessibleTextSelectionEvent aviso(caja, caja->selectionStart(), caja->selectionEnd());
            aviso.setCursorPosition(caja->cursorPosition());
            Pasa(&aviso);
        }
        if (cursor) {
            QAccessibleTextCursorEvent aviso(caja, caja->cursorPosition());
            Pasa(&aviso);
        }
    }
    m_orden.insert(m_orden.begin(), quedan.cbegin(), quedan.cend());
}

} // namespace accesible
