#pragma once
// The code lists of the forms: combos filled from PARAM and CONT with the
// fixed-column item texts that the forms cut by position, the selection of an
// item by its code, and the width of a combo's drop-down list.  Each item
// carries its code as item data (Qt::UserRole).  The texts and statements are
// in ModGen00, ModGen01 and ModFuncionesGenerales.

#include "core/ModGen00.h"
#include "platform/database.h"

#include <QString>
#include <qnamespace.h>

class QComboBox;
class QWidget;

// The blank first item of the lists that have one (75 blanks).
inline const QString kItemBlanco = QString(75, QLatin1Char(' '));

// The item data role that holds how many leading characters of an item's text
// the user sees (ItemCombo::visible), on the items whose text ends in columns
// that only the forms read.
inline constexpr int kRolVisible = Qt::UserRole + 1;

// Adds the items, each with its code as data and, where it has one, its
// visible length; a combo given such an item shows only the visible parts
// (MuestraParteVisible).  A code-list item ("<code>     <description>", or a
// document type's "<code>  -  <name>") too long for the closed box shows its
// code alone there.
void AgregaItems(QComboBox *combo, const QList<ItemCombo> &items);
// What the user sees of an item: the characters of its visible length (all
// of them for an item without one), without the blanks at their end.
QString TextoVisible(const QComboBox *combo, int indice);
// The combo shows only the visible part of its items, in its drop-down list
// and in the closed box, so the columns after it never show.  The drop-down
// list is as wide as the widest of the combo itself, the width that
// FijaAnchoCombo or AjustaAnchoCombo set and the widest visible part, and no
// wider; the combo asks for room for its widest visible part, not for the
// whole texts.  Item texts and currentText() stay whole.
void MuestraParteVisible(QComboBox *combo);

// Adds an empty item, then the items of the group (code 2 wide, by
// description).  The combo is not emptied first.
void LlenaComboParam(QComboBox *combo,
                     const QString &numero,
                     const QString &patron,
                     int longitud,
                     int desde,
                     db::Error *err = nullptr);
// Empties the combo, adds the blank item when asked, then the items of the
// group (code 12 wide, by code), only those that pass the filter when given.
void LlenaComboParamCod(QComboBox *combo,
                        const QString &numero,
                        const QString &patron,
                        int longitud,
                        int desde,
                        bool bBlanco,
                        const FiltroFuncion &filtro = {},
                        db::Error *err = nullptr);
// As LlenaComboParamCod, ordered by description.
void LlenaComboParamDesc(QComboBox *combo,
                         const QString &numero,
                         const QString &patron,
                         int longitud,
                         int desde,
                         bool bBlanco,
                         db::Error *err = nullptr);
// Empties the combo, adds the blank item when asked, then the document types
// offered in usage column iColumna.
void LlenaComboTipoDoc(QComboBox *combo, int iColumna, bool bBlanco, db::Error *err = nullptr);
// Adds the taxpayers the current user may see (the combo is not emptied).
void CargaContribuyentes(QComboBox *combo, db::Error *err = nullptr);

// Selects the first item whose first `longitud` characters, trimmed, equal the
// trimmed valor, passing every item before it: each item passed is selected
// and announced with the combo's activated signal, as a user's choice is, so
// a click handler connected to it runs for each.  Without a match the blank
// item is selected where the list has one, otherwise none; an empty list ends
// with no selection.
void SeleccionaCombo(QComboBox *combo, const QString &valor, int longitud);

// The average width in pixels of a letter in the window's font.
int AnchoCaracter(const QWidget *form);
// The drop-down list becomes wide enough for the longest item (its length
// less 2, in AnchoCaracter units).  The combo itself keeps its width.
void AjustaAnchoCombo(const QWidget *form, QComboBox *combo);
// The drop-down list becomes nChars - 2 letters wide.
void FijaAnchoCombo(const QWidget *form, QComboBox *combo, int nChars);
