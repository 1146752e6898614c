#pragma once
// Reading the fixed-column PARAM items of the code lists the investment
// windows offer.  The document-type items are read by the annex base
// (core/ItemsDocumento.h).

#include <QString>

namespace inversiones {

// A PARAM item: the code's first `ancho` characters, trimmed; the description
// from character 7, `largo` wide, trimmed.
QString CodigoParam(const QString &item, int ancho);
QString DescripcionParam(const QString &item, int largo);

} // namespace inversiones
