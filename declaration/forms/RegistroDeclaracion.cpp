/*
 * Registers the declaration form's opener under its name; the opener ignores the opening's
 * details.
 */
#include "declaration/forms/RegistroDeclaracion.h"

#include "core/Comandos.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/Frm0782.h"

void RegistraDeclaracion()
{
    formularios::registra(nombres::kFrm0782, [](QWidget *principal, const formularios::Apertura &) {
        Frm0782::Abrir(principal);
    });
}
