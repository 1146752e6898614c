#pragma once
// The display masks the catalogue's fields share.  Text only, no widget:
// the logic that formats what a field shows names them too.

#include <QString>

namespace campos {

// Whole amounts with thousands separators.
inline const QString kMascaraEntera = QStringLiteral("###,###,###,##0");

} // namespace campos
