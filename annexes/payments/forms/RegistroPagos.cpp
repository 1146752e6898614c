#include "annexes/payments/forms/RegistroPagos.h"

#include "annexes/payments/forms/frmSombra.h"
#include "declaration/forms/Frm0782.h"

void RegistraPagos()
{
    // Importar on the declaration form opens the import of the personalised data file.
    Frm0782::RegistraImportacion([](Frm0782 &formulario) {
        frmSombra dialogo(&formulario, &formulario);
        dialogo.Form_Load();
        dialogo.exec();
    });
}
