#pragma once
// Whether a control's value can be read as a person sees it: the control is
// drawn to an image and the strongest contrast between a pixel inside its
// frame and its background is measured.  Greyed text on the locked grey
// draws pixels hardly different from the grey.

#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace prueba {

// The contrast ratio of two colours: 1 for equal colours, 21 for black on
// white.
inline double Contraste(const QColor &a, const QColor &b)
{
    auto luminancia = [](const QColor &c) {
        auto lineal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background the control paints its value on.
inline QColor FondoDeValor(const QWidget *w)
{
    const auto *lista = qobject_cast<const QComboBox *>(w);
    const QPalette::ColorGroup g = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return w->palette().color(g, lista && !lista->isEditable() ? QPalette::Button : QPalette::Base);
}

// The strongest contrast of the control's drawn value against its
// background; the control must hold a value.
inline double ContrasteDelValor(QWidget *w)
{
    const QImage imagen = w->grab().toImage();
    const QColor fondo = FondoDeValor(w);
    double mayor = 1;
    // Inside the frame: the border lines are not the value.
    const QRect dentro = imagen.rect().adjusted(4, 4, -4, -4);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            mayor = std::max(mayor, Contraste(imagen.pixelColor(x, y), fondo));
    return mayor;
}

// The ratio asked of ordinary text on a screen.
inline bool ValorLegible(QWidget *w)
{
    return ContrasteDelValor(w) >= 4.5;
}

} // namespace prueba
