// Frm0782: the consistency check of the open return (Validar and the save),
// read from the form's boxes and controls.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/forms/FrmConsist.h"
#include "core/listadetalle/TextosLista.h"
#include "declaration/ArchivoHallazgos.h"
#include "declaration/ValidaTodo.h"
#include "platform/forms/FormaDePagoVUK.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The check's view of the form.
class FormularioDeclaracion : public FormularioValidable
{
public:
    // The adapter the shared check runs against; it holds a reference to the form, so it must not
    // outlive it, and ValidaTodo keeps it on the stack for one call.
    explicit FormularioDeclaracion(Frm0782 &f)
        : m_f(f)
    {}

    const Casillero &Casillas() const override { return m_f.Casillas(); }
    DatosConsistencia DatosParaReglas() const override { return m_f.DatosParaReglas(); }
    QString Titulo() const override { return Frm0782::Titulo(); }
    // The findings file is lent to the form only while ValIdent runs, and the pointer is cleared
    // as soon as the call returns.
    bool ValIdentHallazgos(ArchivoHallazgos &archivo) override
    {
        m_f.ArchivoDeHallazgos = &archivo;
        const bool ok = m_f.ValIdent(QStringLiteral("0"));
        m_f.ArchivoDeHallazgos = nullptr;
        return ok;
    }
    void MuestraInconsistencias() override { FrmConsist::Muestra(&m_f); }

private:
    Frm0782 &m_f;
};

} // namespace

// A snapshot of the form's choices: the index chosen in each group of options, each document-type
// list's text under its box number, the payment fields from the payment control and the RUC from
// gsRuc.
ControlesDeclaracion Frm0782::LeeControles() const
{
    ControlesDeclaracion c;
    c.optInmueble = Elegido(optInmueble);
    c.OptElabora = Elegido(OptElabora);
    c.optPor = Elegido(optPor);
    c.optExonera = Elegido(optExonera);
    c.optInafecta = Elegido(optInafecta);
    c.optCondomino = Elegido(optCondomino);
    for (auto it = cmbtipdoc.cbegin(); it != cmbtipdoc.cend(); ++it)
        c.cmbtipdoc.insert(it.key(), it.value()->currentText());
    c.cboProfesion = cboProfesion->currentText();
    c.MkeFecNac = MkeFecNac->Text();
    c.formapago = FormaDePagoVUK1->formapago();
    c.banco = FormaDePagoVUK1->banco();
    c.numcheque = FormaDePagoVUK1->numcheque();
    c.importe = FormaDePagoVUK1->importe();
    c.ruc = gsRuc;
    return c;
}

DatosConsistencia Frm0782::DatosParaReglas() const
{
    DatosConsistencia d;
    // Assigning through the base reference fills only the part of d that ControlesDeclaracion
    // holds; the fields set below are those the rules need beyond it.
    static_cast<ControlesDeclaracion &>(d) = LeeControles();
    d.OptGeneral = Elegido(OptGeneral);
    d.OptExtranjero = Elegido(OptExtranjero);
    d.OptFideicomiso = Elegido(OptFideicomiso);
    d.TxtTotal = TxtTotal->text();
    // The lists of investments abroad and in trusts show their working tables;
    // they are read only when their question is answered "Si".
    d.hayExtranjero = d.OptExtranjero == 1
                      && anexos::CuentaFilas(anexos::TablaAnexo(QStringLiteral("TMP_F0772EXTRA")))
                             > 0;
    d.hayFideicomisos = d.OptFideicomiso == 1
                        && anexos::CuentaFilas(anexos::TablaAnexo(kFideicomisos)) > 0;
    // The same count text as the co-owners label uses, from NumSuministros.
    d.numSuministros = NumSuministros();
    return d;
}

bool Frm0782::ValidaTodo(const QString &Tipo)
{
    // The adapter lives only for this call; EjecutaValidaTodo reaches the form through it.
    FormularioDeclaracion formulario(*this);
    return EjecutaValidaTodo(formulario, Tipo);
}
