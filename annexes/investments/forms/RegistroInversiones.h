#pragma once
// What the investment and other-income library offers the program: the
// breakdown dialogs and annex lists that the declaration form's boxes open,
// and the detail windows those lists open by name.  Mirdal's main calls this
// once before the main window is shown; tests call it too.

void RegistraInversiones();
