#pragma once
// The windows of the printing library, registered with the main window's
// commands (Mirdal's main calls it before the main window is shown): the
// print selection, opened by Declaraciones > Imprimir, its toolbar button and
// Declaraciones Enviadas > Imprimir; and the printing of the list of
// inconsistencies, attached to its "&Imprimir".

void RegistraModuloImpresion();
