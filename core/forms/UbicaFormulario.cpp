/*
 * Converts a twip position and size to pixels and applies them to the window's normal state.
 */
#include "core/forms/UbicaFormulario.h"

#include "platform/twips.h"

#include <QWidget>

void UbicaFormulario(QWidget *form, int left, int top, int height, int width)
{
    form->setWindowState(Qt::WindowNoState);
    form->move(twipsToPixels(left), twipsToPixels(top));
    form->resize(twipsToPixels(width), twipsToPixels(height));
}
