#pragma once
// Whether a control's value can be read as a person sees it: the control is
// drawn to an image and the strongest contrast between a pixel inside its
// frame and its background is measured.  Greyed text on the locked grey
// draws pixels hardly different from the grey.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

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

// The background the control paints its value on: a box's, a list's face,
// the window's face under an option's caption or a label's text.
inline QColor FondoDeValor(const QWidget *w)
{
    const auto *lista = qobject_cast<const QComboBox *>(w);
    const QPalette::ColorGroup g = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w))
        return w->palette().color(g, QPalette::Window);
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

// How plainly a chosen option or check box shows that it is chosen: the
// control is drawn beside a twin left unchosen (the same caption, size, font,
// colours and state), and the strongest contrast between the two drawings at
// one place is measured.  A greyed mark hardly differs from no mark.
inline double ContrasteDeEleccion(QAbstractButton *b)
{
    std::unique_ptr<QAbstractButton> gemelo;
    if (qobject_cast<QRadioButton *>(b))
        gemelo = std::make_unique<QRadioButton>(b->text());
    else
        gemelo = std::make_unique<QCheckBox>(b->text());
    gemelo->setPalette(b->palette());
    gemelo->setFont(b->font());
    gemelo->resize(b->size());
    gemelo->setEnabled(b->isEnabled());
    gemelo->setChecked(!b->isChecked());
    const QImage elegido = b->grab().toImage();
    const QImage otro = gemelo->grab().toImage();
    double mayor = 1;
    const int ancho = std::min(elegido.width(), otro.width());
    const int alto = std::min(elegido.height(), otro.height());
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            mayor = std::max(mayor, Contraste(elegido.pixelColor(x, y), otro.pixelColor(x, y)));
    return mayor;
}

// The ratio asked of ordinary text on a screen.
inline bool ValorLegible(QWidget *w)
{
    return ContrasteDelValor(w) >= 4.5;
}

} // namespace prueba
