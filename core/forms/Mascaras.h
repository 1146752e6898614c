#pragma once
// The display masks the catalogue's fields share.  Text only, no widget:
// the logic that formats what a field shows names them too.

#include "platform/vbformat.h"

namespace campos {

// Whole amounts with thousands separators.
using vb::kMascaraEntera;

} // namespace campos
