#pragma once
// "&Imprimir" of the list of inconsistencies: prints the findings file named
// by gsRutaArchivo on the machine's printer (CreaImpresora), under the
// hourglass.  A list that went into a PDF (there is no print queue) says
// which file holds it.  A failure abandons the printout and shows its message
// (title "Impresión"); the list stays open.

void RepInconsist();
