#pragma once
// The windows of the withholding and payment annexes: the boxes that open
// them on the declaration form and the windows opened by name.  Mirdal's main
// calls it once before the main window is shown.
void RegistraPagos();
