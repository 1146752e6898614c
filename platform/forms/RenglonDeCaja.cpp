#include "platform/forms/RenglonDeCaja.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QTimer>

namespace accesible {

namespace {

// Whether the text's characters stand left to right, each on its own.
bool DeIzquierdaADerecha(const QString &texto)
{
    for (const QChar c : texto) {
        if (c.isSurrogate())
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

void RenglonDeCaja::AlDia(const QLineEdit *caja)
{
    const QString vista = caja->displayText();
    if (m_capa && vista.isSharedWith(m_capa->text()) && m_capa->font() == caja->font()
        && m_capa->textOption().textDirection() == caja->layoutDirection())
        return;
    m_origen->reset();
    m_capa = std::make_unique<QTextLayout>(vista, caja->font(), caja);
    QTextOption opcion;
    opcion.setTextDirection(caja->layoutDirection());
    m_capa->setTextOption(opcion);
    m_capa->beginLayout();
    const QTextLine linea = m_capa->createLine();
    m_capa->endLayout();
    // One glyph to each character, in the text's order: the glyphs' places
    // are the characters'.
    m_equis.clear();
    if (caja->layoutDirection() != Qt::LeftToRight || !DeIzquierdaADerecha(vista))
        return;
    for (const QGlyphRun &tramo : linea.glyphRuns())
        for (const QPointF &p : tramo.positions())
            m_equis.append(p.x());
    if (m_equis.size() != vista.size()) {
        m_equis.clear();
        return;
    }
    m_equis.append(linea.cursorToX(int(vista.size())));
}

RenglonDeCaja::Origen RenglonDeCaja::DondeEmpieza(const QLineEdit *caja)
{
    const std::optional<Origen> &o = *m_origen;
    if (!o || o->tamano != caja->size() || o->cursor != caja->cursorPosition()) {
        // The box tells an input method where its cursor stands: the line
        // starts as far before it as the line puts the cursor.  (Asked again
        // once the program goes on: the box may scroll its text as it
        // paints.)
        const QRectF cursor = caja->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        *m_origen = Origen{cursor.center().x() - m_capa->lineAt(0).cursorToX(caja->cursorPosition()),
                           cursor.top(),
                           caja->size(),
                           caja->cursorPosition()};
        QTimer::singleShot(0, caja, [origen = std::weak_ptr(m_origen)] {
            if (const auto o = origen.lock())
                o->reset();
        });
    }
    return **m_origen;
}

QRect RenglonDeCaja::Caracter(const QLineEdit *caja, int lugar)
{
    AlDia(caja);
    const QString vista = m_capa->text();
    if (lugar < 0 || lugar >= vista.size())
        return QRect();
    const QFontMetrics medidas(caja->font());
    qreal x, ancho;
    if (m_equis.isEmpty()) {
        x = m_capa->lineAt(0).cursorToX(lugar);
        ancho = medidas.horizontalAdvance(vista.mid(lugar, 1));
    } else {
        x = m_equis.at(lugar);
        ancho = m_equis.at(lugar + 1) - x;
    }
    const Origen origen = DondeEmpieza(caja);
    QRect r(qRound(origen.x + x), qRound(origen.arriba), qRound(ancho), medidas.height());
    r.moveTo(caja->mapToGlobal(r.topLeft()));
    return r;
}

} // namespace accesible
