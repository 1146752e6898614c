#pragma once
// Where each character of a line edit stands on the screen, as a reader asks
// it, one character at a time: a reader asks the extents of a range of the
// text by asking each of its characters.  Each answer costs about the same
// whatever the character's place, so that a question about the whole text
// costs what the text holds: the line is laid out once while the box shows
// the same text in the same font, the place of every character taken from
// it in one pass, and where the box has scrolled its text to is asked of the
// box once for all the questions asked together.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>

class QLineEdit;

namespace accesible {

class RenglonDeCaja
{
public:
    // The rectangle on the screen of the character of the box's shown text
    // at `lugar` (empty where there is none).
    QRect Caracter(const QLineEdit *caja, int lugar);

private:
    // Lays the box's shown text out anew where it changed.
    void AlDia(const QLineEdit *caja);
    // Where the line starts in the box, as it has scrolled, and the top of
    // its characters.
    struct Origen
    {
        qreal x, arriba;
        // What the box was when it was asked: its size and where its cursor
        // stood.
        QSize tamano;
        int cursor;
    };
    Origen DondeEmpieza(const QLineEdit *caja);

    std::unique_ptr<QTextLayout> m_capa;
    // The x of each place of the line, its end among them, where each
    // character is one glyph of it in the order of the text (empty: each is
    // asked of the line).
    QList<qreal> m_equis;
    // Where the line started in the box, while the questions asked together
    // are answered.
    std::shared_ptr<std::optional<Origen>> m_origen = std::make_shared<std::optional<Origen>>();
};

} // namespace accesible
