#pragma once
// Whether a label shows its text as it stands, tags and all: it paints what
// a label of plain text with the same text, font, size and layout paints, and
// not what one that reads the text as markup paints.  A text that shows the
// same either way (no markup in it) tells nothing, and fails.

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace prueba {

inline bool MuestraTalCual(QLabel *etiqueta)
{
    const auto pinta = [etiqueta](Qt::TextFormat formato) {
        QLabel copia;
        copia.setAttribute(Qt::WA_DontShowOnScreen);
        copia.setFont(etiqueta->font());
        copia.setPalette(etiqueta->palette());
        copia.setWordWrap(etiqueta->wordWrap());
        copia.setAlignment(etiqueta->alignment());
        copia.setIndent(etiqueta->indent());
        copia.setMargin(etiqueta->margin());
        copia.setContentsMargins(etiqueta->contentsMargins());
        copia.setTextInteractionFlags(etiqueta->textInteractionFlags());
        copia.setTextFormat(formato);
        copia.setText(etiqueta->text());
        copia.resize(etiqueta->size());
        return copia.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plana = pinta(Qt::PlainText);
    return plana != pinta(Qt::RichText)
           && etiqueta->grab().toImage().convertToFormat(QImage::Format_RGB32) == plana;
}

} // namespace prueba
