#pragma once
// The document-type row of every window that asks for a document: the type
// list, the chosen type's name beside it (locked: the list sets it, the user
// reads it) and the number box, whose keys and length follow the chosen type.
// The window places the three widgets and adds its own rules to a change of
// type (tipoElegido) and its own checks.

#include "core/ItemsDocumento.h"
#include "core/forms/CajaFiltrada.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace campos {

class FilaDocumento : public QObject
{
    Q_OBJECT
public:
    // The objectNames of the list, the name box and the number box.
    struct Nombres
    {
        QString tipo, nombre, numero;
    };
    FilaDocumento(const Nombres &nombres, documentos::ReglaNumero regla, QWidget *padre);

    QComboBox *const tipo;
    QLineEdit *const nombre;
    CajaFiltrada *const numero;

    // Fills the list with the document types of the flag column `columna`
    // (no blank item; none chosen: the number keeps its limit), its drop-down
    // 40 characters wide, and the name box wide enough for every type's name.
    void Llena(int columna);
    // The name box wide enough for the name of every type of the list (for a
    // list the window fills itself).
    void AnchoNombres();

    // The captions the window puts beside the row (leyenda::Nueva): the
    // type's names the list and the chosen type's name beside it, the
    // number's the number box.
    QLabel *LeyendaTipo(const QString &texto, QWidget *padre) const;
    QLabel *LeyendaNumero(const QString &texto, QWidget *padre) const;

    // The chosen type's code ("06"), empty when none is chosen.
    QString Codigo() const;
    // The number without the blanks around it.
    QString Numero() const;

Q_SIGNALS:
    // Another type was chosen, by the user or by the program: the name shows
    // it, and the number's typing limit becomes the type's length (no limit
    // for a type without one, or when no type is chosen); a number typed
    // before is never cut.
    void tipoElegido();

private:
    void MuestraTipo();
};

} // namespace campos
