#include "platform/forms/AvisosReunidos.h"

#include "platform/forms/AvisosDirectos.h"

#include <QAccessible>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

// What showed or hid in an action, as the gathering tells it once the action
// is done: each object on its own, a window for everything in it, and a page
// of a pile for what came or went with it.

namespace accesible {

namespace {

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

// Whether the widget `o` lies inside the widget `fuera`.
bool Dentro(const QObject *fuera, const QObject *o)
{
    if (!fuera->isWidgetType() || !o->isWidgetType() || fuera == o)
        return false;
    return static_cast<const QWidget *>(fuera)->isAncestorOf(static_cast<const QWidget *>(o));
}

// Whether the object is one of `hojas`, or lies on one of them.
bool EnAlguna(const QObject *objeto, const std::unordered_set<const QObject *> &hojas)
{
    bool en = hojas.count(objeto) > 0;
    Sube(objeto, [&](const QObject *p) { en = en || hojas.count(p) > 0; });
    return en;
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

} // namespace

// The pages of piles that came or went in the action, and what came with
// each page that came.
struct Reunion::HojasDeLaAccion
{
    std::unordered_set<const QObject *> cambiadas;
    // Whether a tool is told of each object of a page as the page goes (a
    // handler standing before the gathering hears everything).
    bool dichas = false;
    // The pages that came, in their order, and what showed with each.
    std::vector<QObject *> llegadas;
    std::unordered_map<const QObject *, std::unordered_set<const QObject *>> llegados;

    // The outermost page that came or went above an object (nullptr: none).
    const QObject *Portadora(const QObject *objeto) const
    {
        const QObject *hoja = nullptr;
        Sube(objeto, [&](const QObject *p) {
            if (cambiadas.count(p))
                hoja = p;
        });
        return hoja;
    }
};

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
    //   is read as the reader finds it (DiVuelta);
    // - what lies on a page its pile does not hold: nothing.
    HojasDeLaAccion hojas;
    hojas.dichas = !AlPuente() || OyenEstados();
    // What went with a page is kept by page (a page gone with its window
    // keeps nothing).
    std::erase_if(m_vistos, [](const Vistos &v) { return !v.hoja; });
    std::erase_if(m_hojas, [](const auto &e) { return !e.first; });
    for (const auto &[objeto, antes] : cambiados)
        if (objeto && PilaDe(objeto) && Muestra(objeto) != antes)
            hojas.cambiadas.insert(objeto);
    for (const auto &[objeto, antes] : cambiados)
        if (objeto && Muestra(objeto) != antes && !Tapado(objeto))
            DiCambiado(objeto, hojas);
    for (QObject *hoja : hojas.llegadas)
        DiVuelta(hoja, hojas);
}

bool Reunion::Tapado(const QObject *objeto) const
{
    return std::any_of(m_ventanas.cbegin(), m_ventanas.cend(), [&](const QPointer<QObject> &v) {
        return v && (v == objeto || Dentro(v, objeto));
    });
}

Reunion::Vistos &Reunion::VistosDe(const QObject *hoja, bool dichos)
{
    for (Vistos &v : m_vistos)
        if (v.hoja == hoja)
            return v;
    m_vistos.push_back({const_cast<QObject *>(hoja), {}, dichos});
    return m_vistos.back();
}

void Reunion::DiCambiado(QObject *objeto, HojasDeLaAccion &hojas)
{
    const bool muestra = Muestra(objeto);
    if (const QObject *hoja = hojas.Portadora(objeto)) {
        // It came or went with its page: what showed as the page went is
        // what a reader may hold of it, and is told it shows no more.
        if (muestra) {
            hojas.llegados[hoja].insert(objeto);
        } else {
            Vistos &v = VistosDe(hoja, hojas.dichas);
            v.objetos.emplace_back(objeto);
            if (v.dichos)
                DeHoja(objeto);
        }
        return;
    }
    if (QStackedWidget *pila = PilaDe(objeto)) {
        if (!FueraDeVista(pila))
            DiHoja(objeto, pila, muestra, hojas);
        return;
    }
    if (!FueraDeVista(objeto))
        DiTodo(objeto, muestra);
}

void Reunion::DiHoja(QObject *hoja, QStackedWidget *pila, bool muestra, HojasDeLaAccion &hojas)
{
    if (!muestra) {
        // What shows on it as it goes (told as each object's change is), and
        // the piles on it, as a reader leaves them.
        VistosDe(hoja, hojas.dichas);
        for (QStackedWidget *dentro : hoja->findChildren<QStackedWidget *>())
            m_hojas.emplace_back(dentro, dentro->currentWidget());
        DiTodo(hoja, false);
        return;
    }
    DiTodo(hoja, true);
    DiHojaNueva(QAccessible::queryAccessibleInterface(pila),
                QAccessible::queryAccessibleInterface(hoja));
    hojas.llegadas.push_back(hoja);
}

void Reunion::DiVuelta(QObject *hoja, const HojasDeLaAccion &hojas)
{
    // The pages its piles hold now, where they held another as it went, and
    // what a reader was told of them and of it as they went.
    const std::unordered_set<const QObject *> otras = DiPilasCambiadas(hoja);
    for (const QObject *otra : otras)
        Vuelve(const_cast<QObject *>(otra));
    const auto vistos = Vuelve(hoja);
    if (!vistos)
        return;
    // It shows now, and did not as the page went.
    const auto llegados = hojas.llegados.find(hoja);
    if (llegados == hojas.llegados.cend())
        return;
    for (const QObject *o : llegados->second)
        if (!vistos->count(o) && !EnAlguna(o, otras))
            DiTodo(const_cast<QObject *>(o), true);
}

std::unordered_set<const QObject *> Reunion::DiPilasCambiadas(QObject *hoja)
{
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
            DiTodo(antes, false);
        DiTodo(ahora, true);
        DiHojaNueva(QAccessible::queryAccessibleInterface(pila),
                    QAccessible::queryAccessibleInterface(ahora));
        otras.insert(ahora);
    }
    return otras;
}

std::optional<std::unordered_set<const QObject *>> Reunion::Vuelve(QObject *hoja)
{
    // (Nothing where a reader never met the page: it reads it as it finds
    // it.)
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
            DiTodo(o, false);
        }
    }
    m_vistos.erase(v);
    return vistos;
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

} // namespace accesible
