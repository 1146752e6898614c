// Frm0782: the consistency check of the open return (Validar and the save),
// read from the form's boxes and controls.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModGen01.h"
#include "core/forms/FrmConsist.h"
#include "declaration/ArchivoHallazgos.h"
#include "declaration/ValidaTodo.h"
#include "platform/forms/FormaDePagoVUK.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The check's view of the form.
class FormularioDeclaracion : public FormularioValidable {
public:
    explicit FormularioDeclaracion(Frm0782 &f) : m_f(f) {}

    const Casillero &Casillas() const override { return m_f.Casillas(); }
    DatosConsistencia DatosParaReglas() const override { return m_f.DatosParaReglas(); }
    QString Titulo() const override { return Frm0782::Titulo(); }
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

DatosConsistencia Frm0782::DatosParaReglas() const
{
    DatosConsistencia d;
    d.optInmueble = Elegido(optInmueble);
    d.OptElabora = Elegido(OptElabora);
    d.optPor = Elegido(optPor);
    d.optExonera = Elegido(optExonera);
    d.optInafecta = Elegido(optInafecta);
    d.optCondomino = Elegido(optCondomino);
    d.OptGeneral = Elegido(OptGeneral);
    d.OptExtranjero = Elegido(OptExtranjero);
    d.OptFideicomiso = Elegido(OptFideicomiso);
    for (auto it = cmbtipdoc.cbegin(); it != cmbtipdoc.cend(); ++it)
        d.cmbtipdoc.insert(it.key(), it.value()->currentText());
    d.cboProfesion = cboProfesion->currentText();
    d.MkeFecNac = MkeFecNac->Text();
    d.TxtTotal = TxtTotal->text();
    // The lists of investments abroad and in trusts show their working tables;
    // they are read only when their question is answered "Si".
    d.hayExtranjero = d.OptExtranjero == 1 && CuentaFilas(QStringLiteral("TMP_F0772EXTRA")) > 0;
    d.hayFideicomisos = d.OptFideicomiso == 1 && CuentaFilas(QStringLiteral("TMP_F0762FIDEI")) > 0;
    d.numSuministros = NumSuministros();
    d.formapago = FormaDePagoVUK1->formapago();
    d.banco = FormaDePagoVUK1->banco();
    d.numcheque = FormaDePagoVUK1->numcheque();
    d.importe = FormaDePagoVUK1->importe();
    d.ruc = gsRuc;
    return d;
}

bool Frm0782::ValidaTodo(const QString &Tipo)
{
    FormularioDeclaracion formulario(*this);
    return EjecutaValidaTodo(formulario, Tipo);
}
