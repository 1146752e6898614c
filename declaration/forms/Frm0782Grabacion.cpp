// Saving the return the declaration form holds: what the form shows is taken
// into the box rows and header, and the whole return is written in one
// transaction; a failed save keeps the form open with everything typed.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/FormatoGrabado.h"
#include "declaration/Grabacion.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

CapturaFormulario Frm0782::Captura() const
{
    CapturaFormulario f;
    static_cast<ControlesDeclaracion &>(f) = LeeControles();
    for (int c : m_casillas.Numeros())
        f.txtValor.insert(c, m_casillas.Texto(c));
    f.periodo = gsPeriodo;
    f.telefono = TxtTelefono->text();
    f.totalFideicomiso = LblTotalFid->text();
    f.rectifica = Elegido(OptRectifica);
    f.som = Elegido(optSom);
    return f;
}

ContenidoDeclaracion Frm0782::DatosParaGrabar() const
{
    const CapturaFormulario f = Captura();
    ContenidoDeclaracion d;
    d.formapago = f.formapago;
    // Only a cheque stores its bank and number (the header's payment fields
    // and boxes 015 and 012): those the control keeps behind cash are not
    // the return's.
    if (f.formapago == QLatin1String("C")) {
        d.banco = f.banco;
        d.numcheque = f.numcheque;
    }
    d.importe = f.importe;
    d.rectificaNo = f.rectifica == 0;
    d.casillas = CasillasDelFormulario(f);
    return d;
}

void Frm0782::GrabarForm()
{
    // A sent return receives only its order number.
    if (gbRegistraOrden) {
        if (GrabarFormOrden())
            TerminaGrabacion();
        else
            // Salir's save of the number failed: the form stays open in this
            // mode, and a later Grabar leaves it open as any Grabar does.
            CerrarAlGrabar = false;
        return;
    }

    // A failed identification check ends the save before anything is
    // written; when Salir asked for it, CerrarAlGrabar stays set, so the next
    // save that completes closes the form.
    if (!ValIdent(QStringLiteral("1")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gsRuc = giOpcion == 1 ? CmbRuc->currentText().left(11).trimmed() : TxtNumRUC->text();

    DeclaracionAGrabar d;
    static_cast<ContenidoDeclaracion &>(d) = DatosParaGrabar();
    d.fechaProceso = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const ResultadoGrabacion r = GrabaDeclaracion(d, [this] {
        return ValidaTodo(QStringLiteral("2"));
    });
    QApplication::restoreOverrideCursor();

    if (!r.grabado) {
        CerrarAlGrabar = false;
        msg::show(MensajeFalloGrabacion(r), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
        return;
    }
    msg::show(MensajeGrabacion(r.consistente), Titulo(), msg::Icon::Exclamation, msg::Buttons::Ok);
    Modificado = false;
    m_guardado = d;
    m_huellaCondominos = HuellaCondominos();
    TerminaGrabacion();
}

void Frm0782::TerminaGrabacion()
{
    if (CerrarAlGrabar) {
        gsPeriodo.clear();
        Cierra();
        return;
    }
    giOpcion = 2;
    CargaIdent();
    Modificado = false;
}

void Frm0782::Cierra()
{
    done(QDialog::Accepted);
}
