// A sent return on the declaration form: shown as it was sent, locked, with
// only its order number and verifier open; the save then records the order
// number in the return's HCAB row and nowhere else.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/Verificador.h"
#include "declaration/NumeroOrden.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Frm0782::DesTodo()
{
    const QColor gris = colores::GrisClaro;
    auto bloquea = [&](int casilla) {
        if (!m_casillas.Existe(casilla))
            return;
        m_casillas.FijaHabilitada(casilla, false);
        m_casillas.FijaFondo(casilla, gris);
    };
    // Commands and frames are switched off; a value (a box, a list, a chosen
    // answer) is locked, readable.
    auto desactiva = [](auto *w) {
        if (w)
            w->setEnabled(false);
    };
    auto bloqueaValor = [](QWidget *w) {
        if (w)
            bloqueo::PintaBloqueado(w);
    };

    for (int c : std::as_const(ListaCasillas))
        bloquea(c);
    bloqueaValor(cboProfesion);
    for (int c = 811; c <= 825; ++c)
        bloquea(c);
    bloquea(890);
    for (int i : {204, 205, 206, 224, 225, 226, 227, 235, 301})
        if (QComboBox *lista = cmbtipdoc.value(i))
            EstadoLista(lista, false, gris);
    if (MkeFecNac)
        AplicaHabilitada(MkeFecNac, false, gris);
    if (TxtTelefono)
        AplicaHabilitada(TxtTelefono, false, gris);
    // The spouse's RUC beside the declaration's kind writes box 236.
    if (txtRucConyugue)
        AplicaHabilitada(txtRucConyugue, false, gris);
    bloqueaValor(optInmueble.value(1));
    bloqueaValor(optInmueble.value(2));
    bloqueaValor(OptRectifica.value(0));
    bloqueaValor(OptRectifica.value(1));
    frmOrden->setVisible(true);
    txtOrden->setVisible(true);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtNumRUC, txtProfesion})
        bloqueaValor(w);
    desactiva(Cmdgeneral.value(0));
    desactiva(Cmdgeneral.value(3));
    FormaDePagoVUK1->setHabilitado(QStringLiteral("False"));
    for (int i = 0; i <= 2; ++i) {
        desactiva(CmdDividendos.value(i));
        desactiva(CmdExtranjero.value(i));
    }
    for (int i = 0; i <= 5; ++i)
        desactiva(cmdFideicomisos.value(i));
    for (const QMap<int, QRadioButton *> *par :
         {&OptGeneral, &OptExtranjero, &OptFideicomiso, &optCondomino, &OptElabora, &optPor, &optSom})
        for (QRadioButton *o : *par)
            bloqueaValor(o);
    desactiva(fraDoc);
    desactiva(findChild<QWidget *>(QStringLiteral("Frame8")));
    for (QRadioButton *o : std::as_const(optExonera))
        bloqueaValor(o);
    desactiva(findChild<QWidget *>(QStringLiteral("Frame9")));
    for (QRadioButton *o : std::as_const(optInafecta))
        bloqueaValor(o);
    for (QPushButton *b : std::as_const(cmdCondominio))
        desactiva(b);
}

void Frm0782::AbreModoOrden()
{
    DesTodo();
    txtOrden->setVisible(true);
    txtVerifica->setVisible(true);
    if (gsNOrden.trimmed().size() >= 8)
        txtVerifica->setText(CalculaVerificador(gsControl, gsNOrden));
}

bool Frm0782::GrabarFormOrden()
{
    const ResultadoOrden r = RegistraNumeroOrden(txtOrden->text(), txtVerifica->text());
    switch (r.estado) {
    case EstadoOrden::NumeroCorto:
    case EstadoOrden::VerificadorIncorrecto:
        msg::show(TextoResultadoOrden(r), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
        txtVerifica->setFocus();
        return false;
    case EstadoOrden::SinDeclaracion:
    case EstadoOrden::ErrorBase:
        // Nothing was written: the form stays open with what was typed.
        msg::show(TextoResultadoOrden(r), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
        return false;
    case EstadoOrden::Grabado:
        break;
    }
    msg::show(TextoResultadoOrden(r), Titulo(), msg::Icon::Exclamation, msg::Buttons::Ok);
    return true;
}
