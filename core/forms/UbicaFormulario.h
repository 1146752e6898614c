#pragma once
class QWidget;

// Normal window state, then left, top, height and width (in twips), in that order.
void UbicaFormulario(QWidget *form, int left, int top, int height, int width);
