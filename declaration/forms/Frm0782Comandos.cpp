// The command bar of the declaration form: Validar, Grabar, Salir with its
// questions, and Importar's check that the return does not exist yet.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/Verificador.h"
#include "core/forms/Formularios.h"
#include "declaration/CopiasTemporales.h"
#include "platform/messages.h"

#include <QLineEdit>
#include <QPushButton>

void Frm0782::ConectaComandos()
{
    if (m_comandosConectados)
        return;
    m_comandosConectados = true;
    // Validar is connected with the identification fields.
    for (int indice : {1, 2, 3})
        if (QPushButton *b = Cmdgeneral.value(indice))
            connect(b, &QPushButton::clicked, this, [this, indice] { Cmdgeneral_Click(indice); });
}

bool Frm0782::HayCambios() const
{
    // Co-owners live only in their working table: adding or deleting one is a
    // change of the return too.  And whatever the marks heard, a return that
    // Grabar would store otherwise than the load or the last save left it has
    // changed.
    return Modificado || HuellaCondominos() != m_huellaCondominos
           || DatosParaGrabar() != m_guardado;
}

void Frm0782::Cmdgeneral_Click(int Index)
{
    switch (Index) {
    case 0:
        ValidaTodo(QStringLiteral("0"));
        break;
    case 1:
        GrabarForm();
        break;
    case 2:
        Salir();
        break;
    case 3:
        // The import window opens once the return is known not to exist.
        if (ValIdent2(QStringLiteral("1")))
            formularios::abre(kImportacion, this);
        break;
    default:
        break;
    }
}

void Frm0782::Salir()
{
    if (gbRegistraOrden) {
        if (!gbOrdenCambiado) {
            Cierra();
            return;
        }
        const msg::Answer r
            = msg::show(QStringLiteral(
                            " El número de orden ha cambiado. ¿Desea guardar los cambios?"),
                        Titulo(),
                        msg::Icon::Question,
                        msg::Buttons::YesNo,
                        0);
        if (r != msg::Answer::Yes) {
            Cierra();
            return;
        }
        if (txtOrden->text().size() < 8) {
            msg::show(QStringLiteral("El número de orden es incorrecto"),
                      Titulo(),
                      msg::Icon::Critical,
                      msg::Buttons::Ok);
            return;
        }
        if (!ValidaVerificador(gsControl, txtOrden->text(), txtVerifica->text())) {
            msg::show(QStringLiteral("Dígito verificador incorrecto"),
                      Titulo(),
                      msg::Icon::Critical,
                      msg::Buttons::Ok);
            return;
        }
        // The save of the order number closes the form when it completes.
        CerrarAlGrabar = true;
        GrabarForm();
        return;
    }
    if (!HayCambios()) {
        Cierra();
        return;
    }
    const msg::Answer r
        = msg::show(QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?"),
                    Titulo(),
                    msg::Icon::Question,
                    msg::Buttons::YesNoCancel,
                    0);
    if (r == msg::Answer::Cancel)
        return;
    if (r == msg::Answer::No) {
        Cierra();
        return;
    }
    CerrarAlGrabar = true;
    GrabarForm();
}
