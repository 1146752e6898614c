#pragma once
// What the investment library offers the program: its annex windows,
// registered by name with the window registry so that the declaration form's
// lists (and tests) open them with their opening.  Mirdal's main calls this
// once before the main window is shown.

void RegistraInversiones();
