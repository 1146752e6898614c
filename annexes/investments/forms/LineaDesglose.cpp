#include "annexes/investments/forms/LineaDesglose.h"

#include "core/anexos/forms/CodigoTecla.h"
#include "core/Globales.h"
#include "annexes/investments/Desgloses.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/forms/VentanaModal.h"
#include "platform/forms/Medidas.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cmath>

LineaDesglose::LineaDesglose(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    // The amount selected on entering stays selected after the click that
    // entered the line.
    ventana::ConservaSeleccionAlClic(this);
}

void LineaDesglose::Entra()
{
    const QString t = text();
    QString nuevo;
    if (absolutoAlEntrar)
        nuevo = vb::IsNumeric(t) ? vb::Format(std::fabs(vb::ToNumber(t)), QStringLiteral("###########0")) : t;
    else
        nuevo = desgloses::LineaEnfocada(t);
    // The limit cuts the text it is set over: the text first.
    setMaxLength(32767);
    if (nuevo != t)
        setText(nuevo);
    setMaxLength(limiteEntra);
    selectAll();
}

void LineaDesglose::Sale()
{
    setMaxLength(32767);
    const QString t = text();
    const QString nuevo = vb::Format(t, mascaraSale);
    if (nuevo != t)
        setText(nuevo);
    setMaxLength(limiteSale);
}

QSize LineaDesglose::minimumSizeHint() const
{
    // Digits are the widest characters of an amount.
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, QString(limiteSale, QLatin1Char('9')))));
    return s;
}

QSize LineaDesglose::sizeHint() const { return QLineEdit::sizeHint().expandedTo(minimumSizeHint()); }

void LineaDesglose::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier) || e->key() == Qt::Key_Menu
        || e->matches(QKeySequence::Paste)) {
        QApplication::clipboard()->clear();
        return;
    }
    const int codigo = anexos::CodigoTecla(e);
    if (codigo == 0) {
        QLineEdit::keyPressEvent(e); // arrows, Home, End, Delete, Tab
        return;
    }
    if (antesDeTecla && antesDeTecla(codigo))
        return;
    if (codigo == 13) {
        EnviaTab(QStringLiteral("TAB"));
        return;
    }
    const int r = libreria().FiltraTeclaNumero(codigo, false, false, false);
    if (r == 0 || isReadOnly())
        return;
    if (r == 8)
        QLineEdit::keyPressEvent(e);
    else
        insert(QString(QChar(r)));
}

void LineaDesglose::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton)
        QApplication::clipboard()->clear();
    QLineEdit::mousePressEvent(e);
}

void LineaDesglose::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    Entra();
}

void LineaDesglose::focusOutEvent(QFocusEvent *e)
{
    Sale();
    QLineEdit::focusOutEvent(e);
}

void LineaDesglose::inputMethodEvent(QInputMethodEvent *e)
{
    // Composed text would pass around the key filter.
    e->ignore();
}
