// Opening a saved or sent return on the declaration form: the working tables
// emptied and filled for it, the payment data, the saved boxes put back into
// their fields, combos, options and payment control, and the declarant's
// names.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/forms/mod_Combo.h"
#include "declaration/CargaCasillas.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/Grabacion.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

// The form's side of the load of the saved boxes.
class Frm0782::ReceptorFormulario : public ReceptorCarga
{
public:
    // The receptor keeps a reference to the form, so it must not outlive it;
    // CargaDeclaracionGuardada creates it on the stack for a single load.
    explicit ReceptorFormulario(Frm0782 &f)
        : m_f(f)
    {}

    void Ruc(const QString &texto) override { m_f.TxtNumRUC->setText(texto); }
    void Profesion(const QString &codigo) override { SeleccionaCombo(m_f.cboProfesion, codigo, 2); }
    void Telefono(const QString &texto) override { m_f.TxtTelefono->setText(texto); }
    // The box number picks the combo from cmbtipdoc; a box with no combo is ignored.
    void TipoDocumento(int casilla, const QString &codigo) override
    {
        if (QComboBox *lista = m_f.cmbtipdoc.value(casilla))
            SeleccionaCombo(lista, codigo, 2);
    }
    void FechaNacimiento(const QString &fecha) override { m_f.MkeFecNac->FijaText(fecha); }
    void FormaPago(const QString &formapago) override
    {
        m_f.FormaDePagoVUK1->setFormapago(formapago);
    }
    // Each saved option box is handed to ActivaBotonesForm, which maps the box to its radio group.
    void Opcion(const QString &casilla, const QString &valor) override
    {
        m_f.ActivaBotonesForm(casilla, valor);
    }
    void Forma(int casilla) override { m_f.Forma(casilla); }
    void CalculaCuartaCategoria() override
    {
        // The fourth-category results are recalculated in this fixed order, with box 113 last.
        m_f.CalcularG();
        m_f.CalcularH();
        m_f.CalcularI();
        m_f.CalcularJ();
        m_f.CalcularK();
        m_f.CalcularL();
        m_f.Calcular113();
    }

private:
    Frm0782 &m_f;
};

namespace {

// A null value becomes an empty string, so that trimming and concatenating never see a null.
QString Texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The argument is true for every giOpcion other than 1; the failure is kept in m_aperturaFallida,
// the message is shown only on failure, and the caller receives r.ok.
bool Frm0782::AbreTablasDeTrabajo()
{
    // The working tables are emptied and filled as one change: when any of it
    // fails nothing has changed, and the return is not opened, so that no row
    // of another return can be saved under this one.
    const ResultadoApertura r = PreparaTablasDeTrabajo(giOpcion != 1);
    m_aperturaFallida = !r.ok;
    if (!r.ok)
        msg::show(MensajeFalloApertura(r), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
    return r.ok;
}

void Frm0782::CargarCab()
{
    db::Error err;
    const CabeceraGuardada c = LeeCabeceraGuardada(&err);
    // The amount is written before the header check, so it is cleared even when no header row
    // exists.
    FormaDePagoVUK1->setImporte(c.hayImporte ? Texto(c.importe) : QString());
    if (!c.hayCabecera)
        return;
    if (gbRegistraOrden)
        txtOrden->setText(c.norden.isNull() ? QStringLiteral("0") : c.norden.toString());
    // Cheque payment is chosen when either the saved cheque field or the number the payment
    // control already holds is non-blank; the saved bank and cheque number then overwrite the
    // control's values, trimmed.
    if (!Texto(c.cheque).trimmed().isEmpty() || !FormaDePagoVUK1->numcheque().trimmed().isEmpty())
        FormaDePagoVUK1->setFormapago(QStringLiteral("C"));
    FormaDePagoVUK1->setBanco(Texto(c.bcolibrad).trimmed());
    FormaDePagoVUK1->setNumcheque(Texto(c.nrocheque).trimmed());
}

void Frm0782::ActivaBotonesForm(const QString &NumCas, const QString &valor)
{
    // The value is parsed once; only the boxes from 552 to 561 use the number, while the others
    // compare the text.
    const int n = int(vb::Val(valor));
    if (NumCas == QLatin1String("871")) {
        Selecciona(OptRectifica, valor == QLatin1String("0") ? 0 : 1);
    } else if (NumCas == QLatin1String("873")) {
        // For box 873, "0" selects the first option and disables and greys boxes 840 to 853,
        // fourteen boxes; any other value selects option 1 without re-enabling them.
        if (valor == QLatin1String("0")) {
            Selecciona(OptGeneral, 0);
            for (int c = 840; c <= 853; ++c) {
                m_casillas.FijaHabilitada(c, false);
                m_casillas.FijaFondo(c, colores::GrisClaro);
            }
        } else {
            Selecciona(OptGeneral, 1);
        }
    } else if (NumCas == QLatin1String("874")) {
        if (valor == QLatin1String("0")) {
            Selecciona(OptExtranjero, 0);
            for (int i = 0; i <= 2; ++i)
                if (QPushButton *b = CmdExtranjero.value(i))
                    b->setEnabled(false);
            Grid_Extranjero->setEnabled(false);
        } else {
            Selecciona(OptExtranjero, 1);
        }
    } else if (NumCas == QLatin1String("875")) {
        if (valor == QLatin1String("0")) {
            Selecciona(OptFideicomiso, 0);
            for (int i = 0; i <= 2; ++i)
                if (QPushButton *b = cmdFideicomisos.value(i))
                    b->setEnabled(false);
            Grid_Fideicomisos->setEnabled(false);
        } else {
            Selecciona(OptFideicomiso, 1);
        }
    } else if (NumCas == QLatin1String("260") || NumCas == QLatin1String("261")) {
        // Nothing to restore.
    } else if (NumCas == QLatin1String("027")) {
        // Box 027 selects option 1 for "1" and option 2 for any other value, including a blank
        // one.
        Selecciona(optInmueble, valor == QLatin1String("1") ? 1 : 2);
    } else if (NumCas == QLatin1String("552")) {
        Selecciona(optPor, n); // a value that names no option selects none
    } else if (NumCas == QLatin1String("554")) {
        Selecciona(optSom, n);
    } else if (NumCas == QLatin1String("556")) {
        Selecciona(OptElabora, n);
    } else if (NumCas == QLatin1String("559")) {
        Selecciona(optCondomino, n);
    } else if (NumCas == QLatin1String("560")) {
        Selecciona(optExonera, n);
    } else if (NumCas == QLatin1String("561")) {
        Selecciona(optInafecta, n);
    }
}

void Frm0782::CargaNombre()
{
    NombreDeclarante n;
    if (!LeeNombreDeclarante(&n))
        return;
    m_casillas.FijaTexto(801, Texto(n.apellidoP));
    m_casillas.FijaTexto(802, Texto(n.apellidoM));
    // Box 803 joins both first names with a space, so "ANA" and "MARIA" give "ANA MARIA", and a
    // null second name leaves a trailing space.
    m_casillas.FijaTexto(803, Texto(n.nombre1) + QLatin1Char(' ') + Texto(n.nombre2));
}

void Frm0782::CargaDeclaracionGuardada()
{
    // The header is loaded first, then the saved boxes are applied through the receptor.
    CargarCab();
    ReceptorFormulario receptor(*this);
    CargaCasillas(LeeCasillasGuardadas(), m_casillas, receptor);
}

void Frm0782::TerminaCarga()
{
    // The name is reloaded and the import answer locked only when giOpcion is not 1; the lock
    // applies when option 1 of optSom is selected.
    if (giOpcion != 1) {
        CargaNombre();
        if (Elegido(optSom) == 1)
            ImportacionTerminada();
    }
    ConectaComandos();
    // The co-owner fingerprint is taken last, after every load step and the command connections.
    m_huellaCondominos = HuellaCondominos();
}
