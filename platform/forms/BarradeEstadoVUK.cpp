/*
 * Builds the status bar as one row of sunken labels, one per property; the setters write text
 * straight into them, while the document type flag is kept as a number and shown only as a label.
 */
#include "platform/forms/BarradeEstadoVUK.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {
QLabel *panel(QWidget *parent, const char *name, int minWidth)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    return l;
}
} // namespace

BarradeEstadoVUK::BarradeEstadoVUK(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BarradeEstadoVUK1"));
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(2);
    m_tipo = panel(this, "esruc", 40);
    m_numdoc = panel(this, "numdoc", 100);
    m_razonsocial = panel(this, "razonsocial", 200);
    m_formulario = panel(this, "formulario", 50);
    m_periodo = panel(this, "periodo_ejercicio", 50);
    m_semana = panel(this, "semana", 30);
    lay->addWidget(m_tipo);
    lay->addWidget(m_numdoc);
    // Stretch 1 gives the name label all spare width; the others keep their minimum widths.
    lay->addWidget(m_razonsocial, 1);
    lay->addWidget(m_formulario);
    lay->addWidget(m_periodo);
    lay->addWidget(m_semana);
}

void BarradeEstadoVUK::setEsruc(int v)
{
    m_esruc = v;
    // Only 1 shows "RUC"; 0 or any other value leaves the label empty.
    m_tipo->setText(v == 1 ? QStringLiteral("RUC") : QString());
}
