#pragma once
// The controls of a window found by their names, as a user knows them: a
// control by its objectName, an element of a control array by name_index
// (optSom_1, cmbtipdoc_301, Cmdgeneral_3, TxtValor_107).  A control that is
// not there fails the test that asked for it, naming it, and ends it
// (FalloFatal.h).  The window is given by its address or by the unique_ptr
// that holds it.

#include "tests/support/FalloFatal.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QMap>
#include <QObject>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <string>

namespace prueba {

// The window itself, from its address or from the unique_ptr that holds it.
inline const QObject *Ventana(const QObject *ventana)
{
    return ventana;
}
template<class W>
const QObject *Ventana(const std::unique_ptr<W> &ventana)
{
    return ventana.get();
}

// The control of class T named `nombre` among the window's descendants.
template<class T = QWidget, class V>
T *Control(const V &v, const QString &nombre)
{
    const QObject *ventana = Ventana(v);
    T *c = ventana ? ventana->findChild<T *>(nombre) : nullptr;
    if (!c)
        Falla(std::string("no ") + T::staticMetaObject.className() + " named " + nombre.toStdString()
              + " in " + (ventana ? ventana->objectName().toStdString() : "no window"));
    return c;
}

// Element `indice` of the control array `nombre`.
template<class T = QWidget, class V>
T *Control(const V &ventana, const QString &nombre, int indice)
{
    return Control<T>(ventana, QStringLiteral("%1_%2").arg(nombre).arg(indice));
}

// Every element of the control array `nombre`, by index.
template<class T = QWidget, class V>
QMap<int, T *> Arreglo(const V &v, const QString &nombre)
{
    const QObject *ventana = Ventana(v);
    QMap<int, T *> arreglo;
    if (!ventana) {
        Falla("no window to find the control array " + nombre.toStdString() + " in");
        return arreglo;
    }
    const QRegularExpression patron(
        QStringLiteral("^%1_(\\d+)$").arg(QRegularExpression::escape(nombre)));
    for (T *c : ventana->findChildren<T *>(patron))
        arreglo.insert(patron.match(c->objectName()).captured(1).toInt(), c);
    if (arreglo.isEmpty())
        ADD_FAILURE() << "no control array " << nombre.toStdString() << " in "
                      << ventana->objectName().toStdString();
    return arreglo;
}

// Chooses button `indice` of the option group `grupo` (its buttons are
// grupo_<index>), as a click does: the group's answer runs.
template<class V>
void EligeOpcion(const V &ventana, const QString &grupo, int indice)
{
    if (auto *b = Control<QAbstractButton>(ventana, grupo, indice))
        b->setChecked(true);
}

// The index of the chosen button of the option group, -1 when none is.
template<class V>
int Opcion(const V &ventana, const QString &grupo)
{
    const auto *g = Control<QButtonGroup>(ventana, grupo);
    return g ? g->checkedId() : -1;
}

} // namespace prueba
