#pragma once
// What the declaration library offers the program, handed to the registries
// that open it: the declaration form, opened by Declaraciones > Nueva, the
// saved-returns list and toolbar button 1.  Mirdal's main calls this once
// before the main window is shown; tests call it (or register fakes).

void RegistraDeclaracion();
