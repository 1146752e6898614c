#include "tests/support/Leyendas.h"

#include "platform/forms/Leyenda.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace prueba {

namespace {

enum class Clase { Ninguna, Boton, Caja, Grilla };

// The frame a widget stands in (its nearest), within the window.
const QGroupBox *MarcoDe(const QWidget *w, const QWidget *ventana)
{
    for (const QWidget *p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (auto *marco = qobject_cast<const QGroupBox *>(p))
            return marco;
    return nullptr;
}

// A read-only box drawn without a frame.
bool SinMarco(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLineEdit *>(w))
        return l->isReadOnly() && !l->hasFrame();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->isReadOnly() && t->frameShape() == QFrame::NoFrame;
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->isReadOnly() && t->frameShape() == QFrame::NoFrame;
    return false;
}

Clase ClaseDe(const QWidget *w)
{
    const QWidget *padre = w->parentWidget();
    if (qobject_cast<const QTabBar *>(w) || qobject_cast<const QScrollBar *>(w)
        || qobject_cast<const QHeaderView *>(w) || qobject_cast<const QTabBar *>(padre)
        || qobject_cast<const QAbstractItemView *>(padre))
        return Clase::Ninguna;
    if (qobject_cast<const QAbstractButton *>(w))
        return Clase::Boton;
    // A box drawn without a frame that takes neither the focus nor input
    // shows text of the window, as a label does: a reader meets it only
    // reading the window.  (A locked box keeps its frame.)
    if (w->focusPolicy() == Qt::NoFocus && SinMarco(w))
        return Clase::Ninguna;
    if (qobject_cast<const QLineEdit *>(w))
        return qobject_cast<const QComboBox *>(padre)
                       || qobject_cast<const QAbstractSpinBox *>(padre)
                   ? Clase::Ninguna
                   : Clase::Caja;
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return Clase::Caja;
    if (qobject_cast<const QAbstractItemView *>(w))
        return Clase::Grilla;
    return Clase::Ninguna;
}

QString Nombre(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name).simplified() : QString();
}

QString Quien(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool TieneLetra(const QString &t)
{
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
}

struct Rotulo
{
    QLabel *label;
    QRect r;
    QString texto;
};

} // namespace

::testing::AssertionResult CadaControlNombrado(QWidget *ventana)
{
    const auto rect = [ventana](const QWidget *w) {
        return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
    };
    QList<Rotulo> rotulos;
    for (QLabel *l : ventana->findChildren<QLabel *>())
        if (l->isVisibleTo(ventana) && TieneLetra(leyenda::Texto(l->text())))
            rotulos.append({l, rect(l), leyenda::Texto(l->text())});

    QList<QWidget *> controles;
    for (QWidget *w : ventana->findChildren<QWidget *>())
        if (ClaseDe(w) != Clase::Ninguna && w->isVisibleTo(ventana))
            controles.append(w);
    const auto enFila = [](const QRect &a, const QRect &b) {
        return (a.top() <= b.center().y() && b.center().y() <= a.bottom())
               || (b.top() <= a.center().y() && a.center().y() <= b.bottom());
    };
    // A caption with a control at its right in its row captions that row
    // (a box, a question's options): it is no column's header, whatever
    // stands below it.
    QSet<const QLabel *> deFila;
    for (const Rotulo &l : rotulos)
        for (QWidget *w : std::as_const(controles)) {
            const QRect r = rect(w);
            if (enFila(l.r, r) && l.r.right() < r.left()) {
                deFila.insert(l.label);
                break;
            }
        }
    // Whether a control of another kind stands in the column between a
    // caption above and the control below it (a box under a list): the
    // caption is then the header of that one, not of the control below.  A
    // column of one kind (boxes whose rows repeat) goes on under its header.
    const auto entre = [&](const Rotulo &l, const QWidget *w, const QRect &r) {
        return std::any_of(controles.cbegin(), controles.cend(), [&](const QWidget *otro) {
            const QRect o = rect(otro);
            return ClaseDe(otro) != ClaseDe(w) && o.left() <= r.right() && r.left() <= o.right()
                   && l.r.bottom() < o.top() && o.bottom() < r.top();
        });
    };

    QStringList fallas;
    // The controls named by one header, or by one frame's title.
    QHash<const QObject *, QList<QPair<QWidget *, QString>>> columnas;
    for (QWidget *w : std::as_const(controles)) {
        const Clase clase = ClaseDe(w);
        const QString nombre = Nombre(w);
        if (nombre.isEmpty()) {
            fallas << Quien(w) + QStringLiteral(": no name");
            continue;
        }
        if (clase == Clase::Boton) {
            const QString propio = leyenda::Texto(static_cast<QAbstractButton *>(w)->text());
            if (!propio.isEmpty() && !nombre.contains(propio))
                fallas << Quien(w) + QStringLiteral(": named \"") + nombre
                              + QStringLiteral("\", not by its own text \"") + propio + '"';
            continue;
        }
        const QRect r = rect(w);
        // The titled frame it stands in, if any: its title, and how many
        // controls of its kind the frame shows.  A control in no titled frame
        // stands in the window, under the window's title.
        QWidget *marco = ventana;
        QString titulo;
        for (QWidget *p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
            if (auto *m = qobject_cast<QGroupBox *>(p); m && !m->title().isEmpty()) {
                marco = m;
                titulo = leyenda::Texto(m->title());
                break;
            }
        int enMarco = 0;
        for (QWidget *otro : marco->findChildren<QWidget *>())
            if (ClaseDe(otro) == clase && otro->isVisibleTo(ventana))
                ++enMarco;
        // The caption at its left in its row: the nearest.
        const Rotulo *fila = nullptr;
        for (const Rotulo &l : rotulos)
            if (enFila(l.r, r) && l.r.right() < r.left() && (!fila || l.r.right() > fila->r.right()))
                fila = &l;
        // Else the header above it in its column: the nearest, inside its
        // frame (the frame's title stands between it and a caption above the
        // frame), with no control of another kind between them; no caption of
        // a row.
        const Rotulo *columna = nullptr;
        if (!fila) {
            for (const Rotulo &l : rotulos) {
                const bool enColumna = (l.r.left() <= r.center().x()
                                        && r.center().x() <= l.r.right())
                                       || (r.left() <= l.r.center().x()
                                           && l.r.center().x() <= r.right());
                if (enColumna && l.r.bottom() < r.top() && marco->isAncestorOf(l.label)
                    && !deFila.contains(l.label) && MarcoDe(l.label, ventana) == MarcoDe(w, ventana)
                    && (!columna || l.r.bottom() > columna->r.bottom()) && !entre(l, w, r))
                    columna = &l;
            }
        }
        const Rotulo *rotulo = fila ? fila : columna;
        if (!rotulo) {
            const QString encima = marco == ventana ? leyenda::Texto(ventana->windowTitle())
                                                    : titulo;
            // The title of what it stands in captions it, where it is the
            // one control there, or one of the few that make up one value
            // there (told apart by their names).
            if (encima.isEmpty() || !nombre.contains(encima))
                fallas << Quien(w) + QStringLiteral(": named \"") + nombre
                              + QStringLiteral("\", with no caption beside or above it");
            else if (enMarco != 1)
                columnas[marco].append({w, nombre});
            continue;
        }
        if (!nombre.contains(rotulo->texto))
            fallas << Quien(w) + QStringLiteral(": named \"") + nombre
                          + QStringLiteral("\", not by \"") + rotulo->texto
                          + QString::fromLatin1(fila ? "\" at its left" : "\" above it");
        if (!titulo.isEmpty() && nombre == titulo && rotulo->texto != titulo)
            fallas << Quien(w) + QStringLiteral(": named by its frame's title \"") + titulo + '"';
        if (auto *lista = qobject_cast<QComboBox *>(w);
            lista && !lista->currentText().trimmed().isEmpty()
            && !nombre.contains(lista->currentText().simplified()))
            fallas << Quien(w) + QStringLiteral(": named \"") + nombre
                          + QStringLiteral("\", without its choice \"")
                          + lista->currentText().simplified() + '"';
        if (columna)
            columnas[columna->label].append({w, nombre});
    }
    // The controls under one header (or title) tell their rows apart.
    for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
        QHash<QString, QWidget *> vistos;
        for (const auto &[w, nombre] : it.value()) {
            if (QWidget *otro = vistos.value(nombre))
                fallas << Quien(w) + QStringLiteral(" and ") + Quien(otro)
                              + QStringLiteral(": both named \"") + nombre + '"';
            vistos.insert(nombre, w);
        }
    }
    // A caption that shows names a control that shows.
    for (const Rotulo &l : rotulos) {
        QList<QWidget *> nombrados;
        if (l.label->buddy())
            nombrados << l.label->buddy();
        for (QWidget *w : ventana->findChildren<QWidget *>())
            if (leyenda::De(w) == l.label)
                nombrados << w;
        if (!nombrados.isEmpty()
            && std::none_of(nombrados.cbegin(), nombrados.cend(), [&](QWidget *w) {
                   return w->isVisibleTo(ventana);
               }))
            fallas << QStringLiteral("caption \"") + l.texto
                          + QStringLiteral("\" names only controls that do not show");
    }
    if (fallas.isEmpty())
        return ::testing::AssertionSuccess() << controles.size() << " controls named";
    return ::testing::AssertionFailure() << Quien(ventana).toStdString() << ":\n  "
                                         << fallas.join(QStringLiteral("\n  ")).toStdString();
}

void CadaVentanaNombrada(const Ventanas &ventanas)
{
    for (const auto &[nombre, crea] : ventanas) {
        SCOPED_TRACE(nombre);
        const std::unique_ptr<QWidget> ventana = crea();
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        QApplication::processEvents();
        EXPECT_TRUE(CadaControlNombrado(ventana.get()));
    }
}

} // namespace prueba
