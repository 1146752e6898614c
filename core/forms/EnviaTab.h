#pragma once
#include <QString>

// "TAB" moves the focus to the next field, as the Tab key would; any other text
// does nothing.
void EnviaTab(const QString &texto);
