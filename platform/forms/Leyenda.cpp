#include "platform/forms/Leyenda.h"

#include "platform/forms/Accesibles.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>

namespace leyenda {

namespace {

// The captions of several controls, with what they caption, and the caption
// each control was given.
QHash<const QLabel *, QList<QPointer<QWidget>>> &Varios()
{
    static QHash<const QLabel *, QList<QPointer<QWidget>>> varios;
    return varios;
}

QHash<const QWidget *, QPointer<QLabel>> &Leyendas()
{
    static QHash<const QWidget *, QPointer<QLabel>> leyendas;
    return leyendas;
}

void Asigna(QWidget *control, QLabel *leyenda)
{
    if (!Leyendas().contains(control))
        QObject::connect(control, &QObject::destroyed, [control] { Leyendas().remove(control); });
    Leyendas().insert(control, leyenda);
}

void Nombra(QWidget *control, QLabel *leyenda, const QString &nombre)
{
    control->setAccessibleName(nombre);
    if (leyenda)
        Asigna(control, leyenda);
}

// Each control named by a caption's text and, where the controls repeat it,
// by its own part of it ("Número, fila 2").
void NombraPorPartes(const QList<QWidget *> &controles,
                     QLabel *leyenda,
                     const QString &texto,
                     const QStringList &partes)
{
    for (qsizetype i = 0; i < controles.size(); ++i) {
        const QString parte = Texto(partes.value(i));
        Nombra(controles.at(i),
               leyenda,
               parte.isEmpty() ? texto : texto + QStringLiteral(", ") + parte);
    }
}

class LeyendaAccesible : public QAccessibleWidget, public accesible::Propia
{
public:
    explicit LeyendaAccesible(QLabel *leyenda)
        : QAccessibleWidget(leyenda, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Texto(static_cast<QLabel *>(widget())->text());
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled))
            return rels;
        for (const QPointer<QWidget> &c : Varios().value(static_cast<QLabel *>(widget())))
            if (c)
                if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c))
                    rels.append({i, QAccessible::Labelled});
        return rels;
    }
};

// A caption that labels several controls: it tells an assistive tool each
// of them, as a caption of one control tells its buddy.
void Registra(QLabel *leyenda, const QList<QWidget *> &controles)
{
    auto &varios = Varios();
    const bool nueva = !varios.contains(leyenda);
    QList<QPointer<QWidget>> &lista = varios[leyenda];
    // A caption given again (its text changed) tells each control once.
    for (QWidget *c : controles)
        if (!lista.contains(c))
            lista.append(c);
    if (!nueva)
        return;
    QObject::connect(leyenda, &QObject::destroyed, [leyenda] { Varios().remove(leyenda); });
    // The toolkit made the caption an interface of its own as its text was
    // set: that one goes, and the next request makes the caption's.
    accesible::Renueva(leyenda);
}

} // namespace

QString Texto(const QString &leyenda)
{
    // "&x" marks x as the access key; "&&" is an ampersand.
    QString t;
    t.reserve(leyenda.size());
    for (qsizetype i = 0; i < leyenda.size(); ++i) {
        if (leyenda.at(i) == QLatin1Char('&') && i + 1 < leyenda.size()) {
            if (leyenda.at(i + 1) == QLatin1Char('&'))
                t += leyenda.at(++i);
            continue;
        }
        t += leyenda.at(i);
    }
    return t.simplified();
}

void Rotula(QLabel *leyenda, const QList<QWidget *> &controles)
{
    const QString texto = Texto(leyenda->text());
    for (QWidget *c : controles)
        Nombra(c, leyenda, texto);
    // The caption's access key moves to the first of them; a caption of one
    // control tells its buddy, one of several each of them.
    if (!controles.isEmpty())
        leyenda->setBuddy(controles.first());
    if (controles.size() > 1)
        Registra(leyenda, controles);
}

QLabel *Nueva(const QString &texto, QWidget *padre, const QList<QWidget *> &controles)
{
    auto *l = new QLabel(texto, padre);
    Rotula(l, controles);
    return l;
}

void Senala(QLabel *leyenda, QWidget *control)
{
    Asigna(control, leyenda);
    leyenda->setBuddy(control);
}

void Columna(QLabel *cabecera, const QList<QWidget *> &controles, const QStringList &filas)
{
    NombraPorPartes(controles, cabecera, Texto(cabecera->text()), filas);
    Registra(cabecera, controles);
}

void Titula(QGroupBox *marco, const QList<QWidget *> &controles, const QStringList &partes)
{
    NombraPorPartes(controles, nullptr, Texto(marco->title()), partes);
}

void TitulaVentana(QWidget *ventana, const QList<QWidget *> &controles)
{
    NombraPorPartes(controles, nullptr, Texto(ventana->windowTitle()), {});
}

const QLabel *De(const QWidget *control)
{
    return Leyendas().value(control);
}

QAccessibleInterface *Interfaz(QObject *objeto)
{
    auto *l = qobject_cast<QLabel *>(objeto);
    if (!l || !Varios().contains(l))
        return nullptr;
    return new LeyendaAccesible(l);
}

} // namespace leyenda
