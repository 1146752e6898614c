// Where a reader finds each character of a line: where the box draws it,
// found there again by the box itself, whether the box shows the start of its
// text or has scrolled it, and whether each character is one glyph or not.
#include "core/forms/CajaFiltrada.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>

namespace {

TEST(LugaresDeUnaLinea, EachCharacterStandsWhereTheBoxDrawsIt)
{
    const QString largo
        = QStringLiteral("JUAN PEREZ LOPEZ 1,500 (2) AV. LOS ANDES 123-B; ").repeated(4);
    for (const QString &texto : {largo,
                                 // A letter and its accent as two characters.
                                 QStringLiteral("PEN\u0303A ") + largo}) {
        campos::CajaFiltrada caja;
        caja.resize(150, caja.sizeHint().height());
        caja.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
        caja.setText(texto);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&caja);
        ASSERT_TRUE(i && i->textInterface());
        QAccessibleTextInterface *t = i->textInterface();
        for (const int cursor : {int(texto.size()), 0, int(texto.size()) / 2}) {
            SCOPED_TRACE(cursor);
            // The box scrolls its text to the cursor as it paints.
            caja.setCursorPosition(cursor);
            caja.repaint();
            for (int k = 0; k < t->characterCount(); ++k) {
                const QString caracter = t->text(k, k + 1);
                if (caracter.trimmed().isEmpty() || caracter.at(0).isMark())
                    continue;
                const QRect r = t->characterRect(k);
                ASSERT_FALSE(r.isEmpty()) << k;
                EXPECT_EQ(t->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), k)
                    << k;
            }
        }
        EXPECT_TRUE(t->characterRect(-1).isEmpty());
        EXPECT_TRUE(t->characterRect(t->characterCount()).isEmpty());
        EXPECT_TRUE(t->characterRect(INT_MAX).isEmpty());
    }
}

} // namespace
