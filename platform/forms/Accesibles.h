#pragma once
// The accessible interfaces of a line, a page, a list, a tab control's pages
// and a grid, which the factory of CajaAccesible.h hands out.

#include <QAccessibleWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTableView;
class QTextEdit;
class QWidget;

namespace accesible {

// A box whose text an assistive tool reads and writes: the widget's
// interface, with the text and editable-text interfaces.
class CajaDeTexto : public QAccessibleWidget,
                    public QAccessibleTextInterface,
                    public QAccessibleEditableTextInterface
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    void *interface_cast(QAccessible::InterfaceType t) override;

protected:
    // The text a tool sent: what stands before the first NUL.  No text the
    // accessibility bus carries holds one, and the toolkit's bridge pads an
    // insert out to the length the tool gave (a count of bytes, where the
    // text counts characters) with a NUL and then memory it never set.
    // Only the text up to the NUL is looked at.
    static QString Enviado(const QString &texto);
    // A place a tool names: -2 stands for the cursor.
    int EnCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// The user could not change the box now: nothing is written into it.
bool Cerrada(const QWidget *caja, bool soloLectura);

// A line: a line edit and its kinds (the program's filtered box among them).
QAccessibleInterface *NuevaLinea(QLineEdit *caja);
// A page: a text edit (a text browser, which reads as static text) or a
// plain text edit.
QAccessibleInterface *NuevaPagina(QTextEdit *caja, QAccessible::Role rol);
QAccessibleInterface *NuevaPagina(QPlainTextEdit *caja);
// A list (a combo box): named by its caption and its choice.
QAccessibleInterface *NuevaLista(QComboBox *lista);
// The pile of a tab control's pages: a reader finds in it only the page
// that shows.
QAccessibleInterface *NuevaPila(QStackedWidget *pila);
// A page of a tab control, named by its tab.
QAccessibleInterface *NuevaHoja(QWidget *hoja);
// Whether the widget is a page of a tab control.
bool EsHoja(const QObject *objeto);
// A grid (a table view), read as it is drawn: each cell by the text it
// shows, only the rows and columns that show, each column by its caption.
QAccessibleInterface *NuevaRejilla(QTableView *vista);
// The piece of a grid that a child of the toolkit's numbering names (a view's
// notices count every column of the model, hidden ones too, and the row of
// column captions and column of row captions, drawn or not), in the grid's
// own numbering: a cell of a hidden column stands for the first cell that
// shows in its row; -1 where nothing that shows is named.  Unchanged for any
// object the program does not read as a grid.
int HijoDeRejilla(QObject *vista, int hijoDelToolkit);

// What marks an interface the program made itself (not the toolkit).
class Propia
{
public:
    virtual ~Propia() = default;
};
// An interface the toolkit made for the object before the program reads it
// its own way (a caption of several controls, a tab control's pile or page)
// is dropped: the next request makes the program's.
void Renueva(QObject *objeto);

} // namespace accesible
