/*
 * Keeps the form's boxes in one hash keyed by box number, where each entry holds the box's text,
 * enabled and locked flags and background colour. Only Define adds entries; every reader answers
 * with a default for an undeclared box, and every setter ignores one. Setters compare before
 * writing, so the two signals fire only on a real change, text changes on cambio and the other
 * three states on estadoCambiado. Numeric values are never stored: Vale derives them from the text
 * each time it is asked.
 */
#include "declaration/Casillero.h"

#include "platform/vbformat.h"

#include <algorithm>
#include <cmath>

Casillero::Casillero(QObject *parent)
    : QObject(parent)
{}

void Casillero::Define(int casilla)
{
    // Defining a box twice keeps its existing text and state rather than resetting them.
    if (!m_casillas.contains(casilla))
        m_casillas.insert(casilla, Caja{});
}

QList<int> Casillero::Numeros() const
{
    // QHash keys come out in no fixed order, so they are sorted here.
    QList<int> out = m_casillas.keys();
    std::sort(out.begin(), out.end());
    return out;
}

QString Casillero::Texto(int casilla) const
{
    const auto it = m_casillas.constFind(casilla);
    // An undeclared box reads as a null text, which makes Vacio true and Vale 0 for it.
    return it == m_casillas.cend() ? QString() : it->texto;
}

void Casillero::FijaTexto(int casilla, const QString &texto)
{
    auto it = m_casillas.find(casilla);
    // An undeclared box is not created by a write, and rewriting the same text returns before the
    // signal.
    if (it == m_casillas.end() || it->texto == texto)
        return;
    it->texto = texto;
    Q_EMIT cambio(casilla);
}

bool Casillero::Vacio(int casilla) const
{
    return Texto(casilla).trimmed().isEmpty();
}

bool Casillero::EsDeduccion(int casilla)
{
    switch (casilla) {
    case 110:
    case 114:
    case 115:
    case 117:
    case 122:
    case 124:
    case 125:
    case 127:
    case 128:
    case 129:
    case 130:
    case 131:
    case 132:
    case 133:
    case 141:
    case 144:
    case 502:
    case 505:
    case 507:
    case 511:
    case 519:
    case 522:
    case 523:
    case 529:
        return true;
    default:
        return false;
    }
}

double Casillero::ValorDeTexto(int casilla, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    // A text that reads as -300 gives -300 in box 100 but 300 in box 110, which is a deduction.
    const double v = vb::Val(vb::Format(texto, vb::kMascaraPlana));
    return EsDeduccion(casilla) ? std::fabs(v) : v;
}

double Casillero::Vale(int casilla) const
{
    return ValorDeTexto(casilla, Texto(casilla));
}

bool Casillero::Habilitada(int casilla) const
{
    const auto it = m_casillas.constFind(casilla);
    // An undeclared box reports disabled, although a declared one starts enabled.
    return it != m_casillas.cend() && it->habilitada;
}

void Casillero::FijaHabilitada(int casilla, bool habilitada)
{
    auto it = m_casillas.find(casilla);
    if (it == m_casillas.end() || it->habilitada == habilitada)
        return;
    it->habilitada = habilitada;
    Q_EMIT estadoCambiado(casilla);
}

bool Casillero::Bloqueada(int casilla) const
{
    const auto it = m_casillas.constFind(casilla);
    return it != m_casillas.cend() && it->bloqueada;
}

void Casillero::FijaBloqueada(int casilla, bool bloqueada)
{
    auto it = m_casillas.find(casilla);
    if (it == m_casillas.end() || it->bloqueada == bloqueada)
        return;
    it->bloqueada = bloqueada;
    Q_EMIT estadoCambiado(casilla);
}

QColor Casillero::Fondo(int casilla) const
{
    const auto it = m_casillas.constFind(casilla);
    // An undeclared box gives an invalid QColor; a declared one starts white.
    return it == m_casillas.cend() ? QColor() : it->fondo;
}

void Casillero::FijaFondo(int casilla, const QColor &color)
{
    auto it = m_casillas.find(casilla);
    if (it == m_casillas.end() || it->fondo == color)
        return;
    it->fondo = color;
    Q_EMIT estadoCambiado(casilla);
}
