#pragma once
// Qt's own texts (a text box's edit menu, a dialog's standard buttons) in the
// program's language: Qt's Spanish catalogue, as Debian packages it
// (qt6-translations-l10n).  Every program installs it right after it creates
// its application object.

// Installs the catalogue for the life of the program; false when it is not
// on the machine (Qt's texts then stay in English).
bool installQtSpanish();
