#pragma once
// The working tables and texts of the legal-norm annex (boxes 124, 132 and
// 539, TMP_F0762NORMAS), the foreign tax credit annex (box 122,
// TMP_F0762FEXT) and the Amazon-region investment annex (box 117, the rows of
// TMP_F0762RETCAB marked 117), and the checks of their detail windows that
// need no widget.

#include "core/ModGen00.h"
#include "core/listadetalle/TablaAnexo.h"

#include <QList>

namespace inversiones {

// ---- Legal norms
anexos::TablaAnexo TablaNormas(const QString &casilla);
struct TextosNorma
{
    QString lista, marco, detalle;
    int ayudaLista = 0, ayudaDetalle = 0;
};
TextosNorma TextosDeNorma(const QString &casilla);
// The year of a norm: "" when it is good, else the message ("Debe ingresar el
// año de la norma" for fewer than four digits, "El año de la norma no es
// válido" outside 1900 to the period's year).
QString ChequeoAnnoNorma(const QString &anno, const QString &periodo);

// ---- Foreign tax credit
anexos::TablaAnexo TablaCreditoExterior();
// The country code of the home country, never offered.
inline constexpr const char *kPaisPropio = "9589";
// The countries of group 976 but the home country, ordered by name: the code,
// five blanks, the name (60 characters of Funcion).
QList<ItemCombo> PaisesExtranjeros(db::Error *err = nullptr);

// ---- Amazon-region investment
anexos::TablaAnexo TablaAmazonia();
// The list's statement: the box's RUC rows, RUC, name and amount first.
anexos::Sentencia SentenciaAmazonia();

} // namespace inversiones
