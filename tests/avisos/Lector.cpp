/*
 * A reader kept inside the test: it installs itself as the toolkit's accessibility update handler,
 * records every notice, and keeps for each normal-echo line edit the text, visibility and
 * selection it read through the accessible interface. Text-change notices are applied to that
 * copy, so after an action Accion compares the copy with each box's real contents and checks how
 * many changes and caret moves each box told. Notices reach one Lector through g_lector, which the
 * constructor sets and the destructor clears, each then calling accesible::InstalaAvisos.
 */
#include "tests/avisos/Lector.h"

#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/EscrituraAsistida.h"
#include "tests/support/FalloFatal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>

namespace prueba {

namespace {

// The live reader the static handler forwards to; while it is null, notices are dropped.
Lector *g_lector = nullptr;

void AlLector(QAccessibleEvent *aviso)
{
    // (Called by the toolkit's code, which no failure may cross.)
    if (g_lector)
        Resguarda([aviso] { g_lector->Oye(aviso); });
}

bool EsCambio(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved
           || tipo == QAccessible::TextUpdated;
}

std::string Nombre(const QObject *o)
{
    return o ? o->objectName().toStdString() : std::string("(gone)");
}

} // namespace

::testing::AssertionResult ConLector()
{
    // Processes events in 50 ms slices for up to 10 s until QAccessible reports itself active.
    QElapsedTimer reloj;
    reloj.start();
    while (!QAccessible::isActive() && reloj.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QAccessible::isActive())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no assistive tool's bus answered";
}

// Walks up to the window; a widget on a stacked widget's page that is not current is unreachable,
// so a box on page 2 while page 1 shows gives false.
bool Lector::Alcanzable(const QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto *pila = qobject_cast<const QStackedWidget *>(w->parentWidget());
            pila && pila->currentWidget() != w)
            return false;
    return true;
}

// With todas false, boxes already read keep the state held for them.
void Lector::LeeNuevas(QWidget *w, bool todas)
{
    for (QLineEdit *l : w->findChildren<QLineEdit *>())
        if (Alcanzable(l) && (todas || !m_sabe.contains(l)))
            Lee(l);
}

Lector::Lector(QWidget &ventana)
    : m_ventana(ventana)
{
    // The window's reachable boxes are read before the handler is installed, so later notices
    // apply to a copy that starts from the current text.
    LeeNuevas(&ventana, true);
    g_lector = this;
    QAccessible::installUpdateHandler(&AlLector);
    accesible::InstalaAvisos();
}

Lector::~Lector()
{
    g_lector = nullptr;
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

void Lector::Lee(QLineEdit *caja)
{
    // Boxes whose echo mode is not Normal are never read or tracked.
    if (caja->echoMode() != QLineEdit::Normal)
        return;
    // Read through its interface, as a reader reads it.
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    ASSERT_TRUE(i && i->textInterface());
    // Connected once per box and tied to m_vivas, so the connection goes with the reader; a
    // deleted box's held state is dropped.
    if (!m_sabe.contains(caja))
        QObject::connect(caja, &QObject::destroyed, &m_vivas, [this, caja] { m_sabe.remove(caja); });
    QAccessibleTextInterface *t = i->textInterface();
    Linea l;
    l.texto = t->text(0, t->characterCount());
    l.muestra = !i->state().invisible;
    // Only the first selection range is kept.
    if (t->selectionCount() > 0) {
        int inicio = 0, fin = 0;
        t->selection(0, &inicio, &fin);
        l.seleccion = t->text(inicio, fin);
    }
    m_sabe.insert(caja, l);
}

void Lector::Oye(QAccessibleEvent *aviso)
{
    ++m_avisos;
    QObject *objeto = aviso->object();
    // donde starts at -1 and keeps that value for notices other than text changes.
    Oido o{objeto, aviso->type(), -1, {}, {}};
    switch (aviso->type()) {
    case QAccessible::TextInserted: {
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(aviso);
        o.donde = e->changePosition();
        o.puesto = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        o.donde = e->changePosition();
        o.quitado = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *e = static_cast<QAccessibleTextUpdateEvent *>(aviso);
        o.donde = e->changePosition();
        o.quitado = e->textRemoved();
        o.puesto = e->textInserted();
        break;
    }
    default:
        break;
    }
    // Every notice is recorded, including those with no object.
    m_oidos.append(o);
    if (!objeto)
        return;
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (caja && caja->echoMode() != QLineEdit::Normal)
        caja = nullptr;
    if (aviso->type() == QAccessible::Focus) {
        m_enfocados.append(objeto);
        m_foco = objeto;
        // Read as the focus comes, its selection among it.
        if (caja && m_sabe.contains(caja))
            m_sabe[caja].seleccion = caja->selectedText();
        return;
    }
    const bool muestra = aviso->type() == QAccessible::ObjectShow;
    if ((muestra || aviso->type() == QAccessible::ObjectHide) && objeto->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objeto);
        if (w->isWindow()) {
            // A window that shows is read whole.
            if (muestra)
                LeeNuevas(w, true);
        } else if (muestra && qobject_cast<QStackedWidget *>(w->parentWidget())) {
            // A page its pile holds now: the lines on it never read are read
            // as the reader finds them; those it read it holds as it did.
            LeeNuevas(w, false);
        } else if (caja && m_sabe.contains(caja)) {
            // Else only what the notice names changes.
            m_sabe[caja].muestra = muestra;
        } else if (caja && muestra) {
            // A line never met is read as it is met.
            Lee(caja);
        }
        return;
    }
    if (!caja)
        return;
    if (aviso->type() == QAccessible::TextSelectionChanged && m_sabe.contains(caja))
        m_sabe[caja].seleccion = caja->selectedText();
    if (aviso->type() == QAccessible::TextCaretMoved
        || aviso->type() == QAccessible::TextSelectionChanged) {
        // The focus is on the menu while one stands over the line.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
            << Nombre(caja) << " told its cursor under a menu";
    }
    // Caret moves are counted per box so that Accion can allow at most one, and only for the
    // focused box.
    if (aviso->type() == QAccessible::TextCaretMoved)
        ++m_cursores[caja];
    if (!EsCambio(aviso->type()))
        return;
    ++m_cambios[caja];
    EXPECT_TRUE(caja->isVisible()) << Nombre(caja) << " told a change while it does not show";
    // Once the focus entered a box during this action, any change it tells counts against it.
    EXPECT_FALSE(m_enfocados.contains(caja))
        << Nombre(caja) << " told a change of its own after the focus entered it";
    if (!m_sabe.contains(caja))
        return;
    const QString &seleccion = m_sabe.value(caja).seleccion;
    // Fails when the focused box, other than the one being typed into, tells as removed exactly
    // the selection held for it.
    EXPECT_FALSE(caja == m_foco && caja != m_tecleada && !o.quitado.isEmpty() && o.quitado == seleccion)
        << Nombre(caja) << ": its selection " << seleccion.toStdString()
        << " told as deleted while the reader is in it";
    Aplica(caja, o);
}

// The change position must lie within the held text, and the removed text must match what the copy
// holds there; then it is replaced. Held "abcd", donde 1, quitado "bc", puesto "X" gives "aXd".
void Lector::Aplica(QLineEdit *caja, const Oido &o)
{
    QString &texto = m_sabe[caja].texto;
    ASSERT_GE(o.donde, 0);
    ASSERT_LE(o.donde, texto.size());
    EXPECT_EQ(texto.mid(o.donde, o.quitado.size()), o.quitado)
        << Nombre(caja) << ": the text told as removed";
    texto.replace(o.donde, o.quitado.size(), o.puesto);
}

void Lector::Accion(const std::string &nombre,
                    const std::function<void()> &accion,
                    QLineEdit *tecleada,
                    const QString &tecla)
{
    SCOPED_TRACE(nombre);
    // Each held text before the action, to tell which boxes ended with their text unchanged.
    QHash<QLineEdit *, QString> antes;
    for (auto it = m_sabe.cbegin(); it != m_sabe.cend(); ++it)
        antes.insert(it.key(), it.value().texto);
    m_oidos.clear();
    m_cambios.clear();
    m_cursores.clear();
    m_enfocados.clear();
    m_tecleada = tecleada;
    accion();
    // Notices the action posted arrive before the checks below.
    QCoreApplication::processEvents();
    m_tecleada = nullptr;
    const QWidget *foco = QApplication::focusWidget();
    for (QLineEdit *caja : m_ventana.findChildren<QLineEdit *>()) {
        if (caja->echoMode() != QLineEdit::Normal)
            continue;
        const std::string nombreCaja = Nombre(caja);
        const QString ahora = accesible::Lugares(*caja);
        if (m_ventana.isVisible() && m_sabe.contains(caja) && Alcanzable(caja))
            EXPECT_EQ(m_sabe.value(caja).muestra, caja->isVisible())
                << nombreCaja << " shows, as the reader holds it";
        if (caja->isVisible()) {
            EXPECT_TRUE(m_sabe.contains(caja)) << nombreCaja << " shows, and no reader was told";
            EXPECT_EQ(m_sabe.value(caja).texto, ahora) << nombreCaja << " as the reader knows it";
        }
        // At most one caret move for the box with focus, and none for any other.
        EXPECT_LE(m_cursores.value(caja), caja == foco ? 1 : 0) << nombreCaja << "'s cursor";
        if (caja == tecleada)
            continue;
        // Boxes other than the typed one may tell at most one change, and none when their text
        // ended as it was.
        EXPECT_LE(m_cambios.value(caja), 1) << nombreCaja;
        if (antes.contains(caja) && antes.value(caja) == ahora)
            EXPECT_EQ(m_cambios.value(caja), 0) << nombreCaja << " ended as the reader knew it";
    }
    // The typed key must be the last change the typed box tells, with at most one earlier change
    // for the text it replaced.
    if (tecleada && !tecla.isEmpty()) {
        QList<Oido> suyos;
        for (const Oido &o : std::as_const(m_oidos))
            if (o.objeto == tecleada && EsCambio(o.tipo))
                suyos.append(o);
        ASSERT_FALSE(suyos.isEmpty()) << "the key typed";
        EXPECT_LE(suyos.size(), 2) << "what the key replaced, and the key";
        EXPECT_EQ(suyos.last().tipo, QAccessible::TextInserted);
        EXPECT_EQ(suyos.last().puesto, tecla);
    }
}

} // namespace prueba
