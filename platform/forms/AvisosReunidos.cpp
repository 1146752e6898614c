#include "platform/forms/AvisosReunidos.h"

#include "platform/forms/AvisosDirectos.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <unordered_set>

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

// Tells that an object (a piece of it where `hijo` is one, whose interface
// is `i`) showed or hid: its showing, and beside it its visibility where the
// notices go to the platform's bridge and `visibilidad` (an object that came
// or went with its page keeps the visibility a reader read it with).
void DiMostrado(QObject *objeto, int hijo, QAccessibleInterface *i, bool muestra, bool visibilidad)
{
    QAccessibleEvent aviso(objeto, muestra ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    aviso.setChild(hijo);
    Pasa(&aviso);
    if (AlPuente() && visibilidad)
        DiVisible(i, muestra);
}

// The pile of pages an object is a page of (nullptr: it is none).
QStackedWidget *PilaDe(const QObject *objeto)
{
    return objeto && objeto->isWidgetType() ? qobject_cast<QStackedWidget *>(objeto->parent())
                                            : nullptr;
}

// The widgets above an object, up to its window.
template<typename F>
void Sube(const QObject *objeto, F &&f)
{
    for (const QObject *p = objeto ? objeto->parent() : nullptr;
         p && p->isWidgetType() && !static_cast<const QWidget *>(p)->isWindow();
         p = p->parent())
        f(p);
}

// Whether the object lies on a page its pile does not hold now: no part of
// the window a reader finds (PestanasAccesibles.cpp).
bool FueraDeVista(const QObject *objeto)
{
    for (const QObject *p = objeto;
         p && p->isWidgetType() && !static_cast<const QWidget *>(p)->isWindow();
         p = p->parent())
        if (const QStackedWidget *pila = PilaDe(p); pila && pila->currentWidget() != p)
            return true;
    return false;
}

// The pieces of an object that are no objects of their own (a tab bar's
// tabs) show and hide with it, and the toolkit tells nothing of them; a few
// are told each (a view's many cells are read as they are asked).
void DiPiezasMostradas(QObject *objeto, QAccessibleInterface *i, bool muestra, bool visibilidad)
{
    if (!i || i->tableInterface())
        return;
    constexpr int kPiezas = 32;
    const int piezas = i->childCount();
    for (int hijo = 0; hijo < piezas && hijo < kPiezas; ++hijo) {
        QAccessibleInterface *pieza = i->child(hijo);
        if (pieza && (!pieza->object() || pieza->object() == objeto))
            DiMostrado(objeto, hijo, pieza, muestra, visibilidad);
    }
}

// An object and its pieces showed or hid.
void DiTodo(QObject *objeto, bool muestra, bool visibilidad = true)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    DiMostrado(objeto, -1, i, muestra, visibilidad);
    DiPiezasMostradas(objeto, i, muestra, visibilidad);
}

// An object that came or went with its page.
void DiEnHoja(QObject *objeto, bool muestra)
{
    DiTodo(objeto, muestra, false);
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

void Reunion::DiMostrados(const std::vector<std::pair<QPointer<QObject>, bool>> &cambiados)
{
    // Everything whose showing ends otherwise than it started, each on its
    // own (a reader's library keeps what it read of each object, and changes
    // it only by what it is told of that object), but:
    // - what lies in a window shown or hidden in the action: the window's own
    //   show or hide stands for it (one never shown is read whole as it
    //   shows);
    // - what came or went with a page of a pile: a reader finds only the
    //   page its pile holds, so the page that went and the page that came
    //   are told (and that the pile holds another).  Each object that showed
    //   on the page that went is told it shows no more, where a tool listens
    //   for states, so that what a reader holds of what shows stays true
    //   (once the user's keys are up: DiDeHojas);
    //   as the page comes back, those that show again are told so, and what
    //   changed on it meanwhile is told; an object on it a reader never read
    //   is read as the reader finds it;
    // - what lies on a page its pile does not hold: nothing.
    const auto dentroDe = [](const QObject *fuera, const QObject *o) {
        if (!fuera->isWidgetType() || !o->isWidgetType() || fuera == o)
            return false;
        return static_cast<const QWidget *>(fuera)->isAncestorOf(static_cast<const QWidget *>(o));
    };
    const auto tapado = [&](const QObject *objeto) {
        return std::any_of(m_ventanas.cbegin(), m_ventanas.cend(), [&](const QPointer<QObject> &v) {
            return v && (v == objeto || dentroDe(v, objeto));
        });
    };
    const auto di = [](QObject *objeto, bool muestra) { DiTodo(objeto, muestra); };
    // What a tool is told of each object of a page as the page goes (a
    // handler standing before the gathering hears everything).
    const bool diHojas = !AlPuente() || OyenEstados();
    // What went with a page is kept by page (a page gone with its window
    // keeps nothing).
    std::erase_if(m_vistos, [](const Vistos &v) { return !v.hoja; });
    std::erase_if(m_hojas, [](const auto &e) { return !e.first; });
    const auto VistosDe = [this, diHojas](const QObject *hoja) -> Vistos & {
        for (Vistos &v : m_vistos)
            if (v.hoja == hoja)
                return v;
        m_vistos.push_back({const_cast<QObject *>(hoja), {}, diHojas});
        return m_vistos.back();
    };
    // The pages that came or went, and the outermost of them above an object.
    std::unordered_set<const QObject *> hojas;
    for (const auto &[objeto, antes] : cambiados)
        if (objeto && PilaDe(objeto) && Muestra(objeto) != antes)
            hojas.insert(objeto);
    const auto portador = [&](const QObject *objeto) {
        const QObject *hoja = nullptr;
        Sube(objeto, [&](const QObject *p) {
            if (hojas.count(p))
                hoja = p;
        });
        return hoja;
    };
    std::unordered_map<const QObject *, std::unordered_set<const QObject *>> llegados;
    std::vector<QObject *> llegadas;
    for (const auto &[objeto, antes] : cambiados) {
        if (!objeto || Muestra(objeto) == antes || tapado(objeto))
            continue;
        const bool muestra = Muestra(objeto);
        if (const QObject *hoja = portador(objeto)) {
            // It came or went with its page: what showed as the page went is
            // what a reader may hold of it, and is told it shows no more.
            if (muestra) {
                llegados[hoja].insert(objeto);
            } else {
                Vistos &v = VistosDe(hoja);
                v.objetos.emplace_back(objeto);
                if (v.dichos)
                    DeHoja(objeto);
            }
            continue;
        }
        if (QStackedWidget *pila = PilaDe(objeto)) {
            if (FueraDeVista(pila))
                continue;
            if (!muestra) {
                // What shows on it as it goes (told above or below), and the
                // piles on it, as a reader leaves them.
                VistosDe(objeto);
                for (QStackedWidget *dentro : objeto->findChildren<QStackedWidget *>())
                    m_hojas.emplace_back(dentro, dentro->currentWidget());
                di(objeto, false);
                continue;
            }
            di(objeto, true);
            DiHojaNueva(QAccessible::queryAccessibleInterface(pila),
                        QAccessible::queryAccessibleInterface(objeto));
            llegadas.push_back(objeto);
            continue;
        }
        if (!FueraDeVista(objeto))
            di(objeto, muestra);
    }
    // A page that comes back: what a reader was told of its objects as it
    // went, and what changed on it meanwhile (the objects it holds of it).
    // (Nothing where a reader never met the page: it reads it as it finds
    // it.)
    const auto vuelve = [&](QObject *hoja) -> std::optional<std::unordered_set<const QObject *>> {
        const auto v = std::find_if(m_vistos.begin(), m_vistos.end(), [hoja](const Vistos &v) {
            return v.hoja == hoja;
        });
        if (v == m_vistos.end())
            return std::nullopt;
        std::unordered_set<const QObject *> vistos;
        for (const QPointer<QObject> &o : v->objetos) {
            if (!o)
                continue;
            vistos.insert(o);
            if (Muestra(o)) {
                // Told it went with the page: it shows again (DiDeHojas).
                if (v->dichos)
                    DeHoja(o);
            } else if (!v->dichos && !FueraDeVista(o)) {
                // It showed as the page went, and does not now.
                di(o, false);
            }
        }
        m_vistos.erase(v);
        return vistos;
    };
    for (QObject *hoja : llegadas) {
        // Its piles that hold another page than they held as it went.
        std::unordered_set<const QObject *> otras;
        for (QStackedWidget *pila : hoja->findChildren<QStackedWidget *>()) {
            const auto h = std::find_if(m_hojas.begin(), m_hojas.end(), [pila](const auto &e) {
                return e.first == pila;
            });
            if (h == m_hojas.end())
                continue;
            QPointer<QWidget> antes = h->second;
            m_hojas.erase(h);
            QWidget *ahora = pila->currentWidget();
            if (antes == ahora || !ahora || FueraDeVista(pila))
                continue;
            if (antes)
                di(antes, false);
            di(ahora, true);
            DiHojaNueva(QAccessible::queryAccessibleInterface(pila),
                        QAccessible::queryAccessibleInterface(ahora));
            otras.insert(ahora);
        }
        const auto enOtra = [&](const QObject *o) {
            bool en = otras.count(o) > 0;
            Sube(o, [&](const QObject *p) { en = en || otras.count(p) > 0; });
            return en;
        };
        for (const QObject *otra : otras)
            vuelve(const_cast<QObject *>(otra));
        const auto vistos = vuelve(hoja);
        if (!vistos)
            continue;
        // It shows now, and did not as the page went.
        for (const QObject *o : llegados[hoja])
            if (!vistos->count(o) && !enOtra(o))
                di(const_cast<QObject *>(o), true);
    }
}

void Reunion::DeHoja(QObject *objeto)
{
    if (std::find(m_deHojas.cbegin(), m_deHojas.cend(), objeto) == m_deHojas.cend())
        m_deHojas.emplace_back(objeto);
}

void Reunion::DiDeHojas()
{
    // As each stands then (a page that went and came back meanwhile shows).
    for (const QPointer<QObject> &o : std::exchange(m_deHojas, {}))
        if (o)
            DiEnHoja(o, Muestra(o));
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
