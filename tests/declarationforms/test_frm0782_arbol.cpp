// The declaration form as a reader walks it whole (a screen reader's review
// of the window reads every object it finds): every object answers what it
// is, its name, its states and its children, each child names the object it
// was found in as its parent, and a page the form takes out of its tabs is
// read like any other object.
#include "tests/declarationforms/Frm0782Prueba.h"

#include <QAccessible>
#include <QTest>

namespace {

class Arbol : public Frm0782GrabacionTest
{};

// Walks the tree below the interface; the objects it read.
int Recorre(QAccessibleInterface *i, int profundidad = 0)
{
    EXPECT_TRUE(i->isValid());
    (void) i->role();
    (void) i->state();
    (void) i->text(QAccessible::Name);
    (void) i->text(QAccessible::Description);
    (void) i->rect();
    if (profundidad > 40) {
        ADD_FAILURE() << "the tree goes deeper than any window";
        return 0;
    }
    int leidos = 1;
    for (int c = 0; c < i->childCount(); ++c) {
        QAccessibleInterface *hijo = i->child(c);
        if (!hijo)
            continue;
        QAccessibleInterface *padre = hijo->parent();
        EXPECT_EQ(padre ? padre->object() : nullptr, i->object())
            << "child " << c << " of "
            << (i->object() ? i->object()->objectName().toStdString() : "");
        EXPECT_EQ(i->indexOfChild(hijo), c);
        leidos += Recorre(hijo, profundidad + 1);
    }
    return leidos;
}

TEST_F(Arbol, AReaderWalkingTheWholeFormReadsEveryObject)
{
    auto f = Abre(1);
    Llena(*f);
    f->Cmdgeneral_Click(1); // Grabar
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    auto *tabs = Control<QTabWidget>(f.get(), "tab0795");
    for (int p = 0; p < tabs->count(); ++p) {
        SCOPED_TRACE(p);
        tabs->setCurrentIndex(p);
        QApplication::processEvents();
        EXPECT_GT(Recorre(QAccessible::queryAccessibleInterface(f.get())), 50);
    }
    // What no page holds any more (the form's additional page) among its
    // children.
    QWidget *adicional = nullptr;
    for (QWidget *w : f->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isVisible() && w->findChild<QTabWidget *>())
            adicional = w;
    ASSERT_NE(adicional, nullptr);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(adicional);
    EXPECT_NE(i->role(), QAccessible::PageTab);
    (void) i->text(QAccessible::Name);
    Recorre(i);
}

} // namespace
