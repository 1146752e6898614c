// Entry of the boxes of the declaration form: the key filters of each kind of
// box, the assistant boxes, the focus handling with its length limits and
// display, and the guards that keep pasted text out.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/forms/EnviaTab.h"
#include "core/forms/Formularios.h"
#include "declaration/Entrada0782.h"
#include "platform/Libreria.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>

namespace {

bool EsDigito(int codigo)
{
    return codigo >= '0' && codigo <= '9';
}

} // namespace

// ---------------------------------------------------------------------------
// Keys.

bool Frm0782::CajaTecla(CajaValor *caja, int codigo)
{
    const int n = caja->casilla();
    if (m_casillas.Bloqueada(n))
        return true;
    // An assistant box opens its window on a digit or Enter; Enter moves on
    // from any other.
    if (entrada::EsAsistente(n) || entrada::EsAsistenteDeLineas(n)) {
        if (codigo == 13 || EsDigito(codigo))
            AbreAsistente(n);
    } else if (codigo == 13) {
        EnviaTab(QStringLiteral("TAB"));
    }
    Modificado = true;
    return CajaFiltra(caja, codigo) != 0;
}

int Frm0782::CajaFiltra(const CajaValor *caja, int codigo) const
{
    const int n = caja->casilla();
    if (m_casillas.Bloqueada(n))
        return codigo;
    // An assistant box takes no key: its window writes it.
    if (entrada::EsAsistente(n) || entrada::EsAsistenteDeLineas(n))
        return 0;
    const Libreria &lib = libreria();
    if (const int lista = entrada::ListaDeDocumento(n)) {
        // The number takes the keys of the document type chosen.
        const QComboBox *tipos = cmbtipdoc.value(lista);
        return documentos::TeclaNumero(tipos ? tipos->currentText() : QString(),
                                       codigo,
                                       documentos::ReglaNumero::AlfanumericoSiTipoCero);
    }
    int tecla = codigo;
    lib.TeclaMayuscula(tecla);
    if (n == 140) {
        const int r = lib.FiltraTeclaNumero(tecla, false, false, false);
        return (r == '1' || r == '2' || r == 8) ? r : 0;
    }
    if (entrada::EsNombre(n))
        return lib.FiltraTeclaNombre(tecla, false);
    return lib.FiltraTeclaNumero(tecla, false, false, false);
}

void Frm0782::AbreAsistente(int casilla)
{
    const QString nombre = NombreAsistente(casilla);
    if (!formularios::estaRegistrado(nombre))
        return;
    // The window takes the focus from the box and gives it back when it
    // closes: the box shows its total formatted meanwhile and plain again
    // after.
    // A modal window leaves the form inactive when it closes, so the box does
    // not "have" the focus yet: what counts is that it is still the form's
    // focus field, which it gets back with the activation.
    formularios::Apertura apertura;
    apertura.casilla = QString::number(casilla);
    TxtValor_LostFocus(casilla);
    formularios::abre(nombre, this, apertura);
    CajaValor *caja = m_cajas.value(casilla);
    if (caja && caja->window()->focusWidget() == caja)
        TxtValor_GotFocus(casilla);
}

void Frm0782::CajaEntra(CajaValor *caja)
{
    TxtValor_GotFocus(caja->casilla());
}
void Frm0782::CajaSale(CajaValor *caja)
{
    TxtValor_LostFocus(caja->casilla());
}
campos::CajaFiltrada::Forma Frm0782::CajaFormaAlEntrar(const CajaValor *caja) const
{
    return FormaAlEntrar(caja->casilla());
}

// ---------------------------------------------------------------------------
// Focus.

void Frm0782::TxtValor_GotFocus(int n)
{
    CajaValor *caja = m_cajas.value(n);
    if (!caja)
        return;
    m_calculo->ReiniciaContadores();
    DeduccionEditada = false;
    if (m_casillas.Bloqueada(n)) {
        tab0795->setFocus();
        return;
    }
    FormaEnfocada(n);
    // What is typed after entering, by Tab or by a click, replaces the amount.
    if (m_casillas.Habilitada(n) && entrada::SeleccionaAlEntrar(n))
        caja->selectAll();
}

campos::CajaFiltrada::Forma Frm0782::FormaAlEntrar(int n) const
{
    const CajaValor *caja = m_cajas.value(n);
    if (!caja)
        return {};
    const bool habilitada = m_casillas.Habilitada(n);
    const entrada::Grupo grupo = entrada::GrupoDeFoco(n);
    const montos::FormatoMonto &f = habilitada ? entrada::FormatoDe(grupo)
                                               : entrada::FormatoDeshabilitada();
    campos::CajaFiltrada::Forma forma{m_casillas.Texto(n), caja->Limite()};
    if (!habilitada || !entrada::MantieneLongitud(n) || grupo == entrada::Grupo::Ruc
        || grupo == entrada::Grupo::Indicador)
        forma.limite = f.largo;
    // Box 115 shows "0" while none of its lines holds an amount.
    if (n == 115 && habilitada && Vale(525) + Vale(555) + Vale(526) + Vale(527) == 0)
        forma.texto = QStringLiteral("0");
    else
        forma.texto = f.Enfocado(forma.texto);
    return forma;
}

void Frm0782::FormaEnfocada(int n)
{
    CajaValor *caja = m_cajas.value(n);
    if (!caja)
        return;
    const campos::CajaFiltrada::Forma forma = FormaAlEntrar(n);
    caja->FijaLimite(forma.limite);
    m_casillas.FijaTexto(n, forma.texto);
}

void Frm0782::TxtValor_LostFocus(int n)
{
    if (!m_cajas.value(n) || m_casillas.Bloqueada(n))
        return;
    const QString texto = m_casillas.Texto(n).trimmed();
    const bool habilitada = m_casillas.Habilitada(n);
    const entrada::Grupo grupo = entrada::GrupoDeFoco(n);
    // An amount left in a deduction is remembered ("0" is none).
    if (habilitada && grupo == entrada::Grupo::Parentesis && !texto.isEmpty()
        && texto != QLatin1String("0"))
        DeduccionEditada = true;
    FormaMostrada(n);
    if (!habilitada || grupo != entrada::Grupo::Plano)
        return;
    if (n == 107 || n == 108) {
        if (Vale(107) > 0 || Vale(108) > 0)
            HabCuarta();
        else
            DesCuarta();
    } else if (n == 100 || n == 102) {
        SeguimientoCondominos();
    }
}

void Frm0782::FormaMostrada(int n)
{
    CajaValor *caja = m_cajas.value(n);
    if (!caja)
        return;
    const QString texto = m_casillas.Texto(n);
    const bool habilitada = m_casillas.Habilitada(n);
    const entrada::Grupo grupo = entrada::GrupoDeFoco(n);
    const montos::FormatoMonto &f = habilitada ? entrada::FormatoDe(grupo)
                                               : entrada::FormatoDeshabilitada();
    // 890 to 892 take names: leaving them changes nothing.
    const bool nombre = habilitada && n >= 890 && n <= 892;
    if (f.largoFuera > 0 && !nombre)
        caja->FijaLimite(f.largoFuera);
    // A sent return being numbered shows its boxes as they were loaded.
    const bool formatea = habilitada ? !nombre : !gbRegistraOrden;
    // A deduction of "0" stays "0".
    const bool cero = grupo == entrada::Grupo::Parentesis && texto.trimmed() == QLatin1String("0");
    if (formatea && !cero)
        m_casillas.FijaTexto(n, f.Mostrado(texto));
}

void Frm0782::SeguimientoCondominos()
{
    if (Vale(100) > 0 || Vale(102) > 0) {
        fraCondominios->setEnabled(true);
        optCondomino.value(0)->setEnabled(true);
        optCondomino.value(1)->setEnabled(true);
        return;
    }
    if (NumSuministros() != QLatin1String("0"))
        return;
    fraCondominios->setEnabled(false);
    Selecciona(optCondomino, -1);
    optCondomino.value(0)->setEnabled(false);
    optCondomino.value(1)->setEnabled(false);
}
