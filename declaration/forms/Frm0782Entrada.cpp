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
#include "platform/vbformat.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

namespace {

bool EsDigito(int codigo)
{
    return codigo >= '0' && codigo <= '9';
}

} // namespace

void Frm0782::VaciaPortapapeles()
{
    if (QClipboard *cb = QGuiApplication::clipboard())
        cb->setText(QString());
}

// ---------------------------------------------------------------------------
// Keys.

bool Frm0782::CajaTeclaAbajo(CajaValor *caja, QKeyEvent *e)
{
    const int n = caja->casilla();
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier) {
        VaciaPortapapeles();
        return false;
    }
    if (e->key() == Qt::Key_Menu) {
        VaciaPortapapeles();
        return false;
    }
    if (e->key() == Qt::Key_Delete && entrada::EsAsistente(n)) {
        e->accept();
        return true;
    }
    return false;
}

int Frm0782::CajaTecla(CajaValor *caja, int codigo)
{
    const int n = caja->casilla();
    if (m_casillas.Bloqueada(n))
        return codigo;

    const Libreria &lib = libreria();
    int tecla = codigo;
    int resultado = 0;
    if (entrada::EsAsistente(n) || entrada::EsAsistenteDeLineas(n)) {
        if (tecla == 13 || EsDigito(tecla))
            AbreAsistente(n);
        resultado = 0;
    } else if (n == 140) {
        lib.TeclaMayuscula(tecla);
        const int r = lib.FiltraTeclaNumero(tecla, false, false, false);
        if (r == 0) {
            if (tecla == 13)
                EnviaTab(QStringLiteral("TAB"));
            resultado = 0;
        } else {
            resultado = (r == '1' || r == '2' || r == 8) ? r : 0;
        }
    } else if (const int lista = entrada::ListaDeDocumento(n)) {
        if (tecla == 13)
            EnviaTab(QStringLiteral("TAB"));
        const QComboBox *tipos = cmbtipdoc.value(lista);
        resultado = documentos::TeclaNumero(tipos ? tipos->currentText() : QString(),
                                            tecla,
                                            documentos::ReglaNumero::AlfanumericoSiTipoCero);
    } else if (n == 229 || n == 230) {
        if (tecla == 13)
            EnviaTab(QStringLiteral("TAB"));
        lib.TeclaMayuscula(tecla);
        resultado = lib.FiltraTeclaNumero(tecla, false, false, false);
    } else if (entrada::EsNombre(n)) {
        if (tecla == 13)
            EnviaTab(QStringLiteral("TAB"));
        lib.TeclaMayuscula(tecla);
        resultado = lib.FiltraTeclaNombre(tecla, false);
    } else {
        lib.TeclaMayuscula(tecla);
        resultado = lib.FiltraTeclaNumero(tecla, false, false, false);
        if (resultado == 0 && tecla == 13)
            EnviaTab(QStringLiteral("TAB"));
    }
    Modificado = true;
    return resultado;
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

void Frm0782::CajaRatonAbajo(CajaValor *, QMouseEvent *e)
{
    if (e->button() == Qt::RightButton)
        VaciaPortapapeles();
}

void Frm0782::CajaEntra(CajaValor *caja)
{
    TxtValor_GotFocus(caja->casilla());
}
void Frm0782::CajaSale(CajaValor *caja)
{
    TxtValor_LostFocus(caja->casilla());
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
    const QString texto = m_casillas.Texto(n);
    if (!m_casillas.Habilitada(n)) {
        caja->FijaLimite(11);
        m_casillas.FijaTexto(n, vb::Format(texto, QStringLiteral("###########")));
        return;
    }
    if (!entrada::MantieneLongitud(n))
        caja->FijaLimite(12);

    auto absoluto = [&] {
        bool ok = false;
        const double v = vb::ToNumber(m_casillas.Texto(n), &ok);
        if (!ok)
            return;
        DeduccionEditada = false;
        m_casillas.FijaTexto(n, vb::Format(std::fabs(v), QStringLiteral("###########0")));
    };

    switch (entrada::GrupoDeFoco(n)) {
    case entrada::Grupo::Plano:
        if (!texto.trimmed().isEmpty()) {
            const double v = vb::Val(vb::Format(texto, QStringLiteral("##########")));
            m_casillas.FijaTexto(n, vb::NumberText(v));
        }
        break;
    case entrada::Grupo::Parentesis:
        if (n == 115) {
            DeduccionEditada = false;
            if (Vale(525) + Vale(555) + Vale(526) + Vale(527) != 0)
                absoluto();
            else
                m_casillas.FijaTexto(n, QStringLiteral("0"));
        } else {
            absoluto();
        }
        break;
    case entrada::Grupo::Indicador:
        caja->FijaLimite(1);
        break;
    case entrada::Grupo::Pagar:
        caja->FijaLimite(13);
        m_casillas.FijaTexto(n, vb::Format(texto, QStringLiteral("###########0")));
        break;
    case entrada::Grupo::Ruc:
        caja->FijaLimite(11);
        break;
    case entrada::Grupo::Documento:
    case entrada::Grupo::Nombre:
        break;
    case entrada::Grupo::Otra:
        if (!texto.trimmed().isEmpty())
            m_casillas.FijaTexto(n, vb::Format(texto, QStringLiteral("###########0")));
        break;
    }
    // What is typed after entering, by Tab or by a click, replaces the amount.
    if (entrada::SeleccionaAlEntrar(n))
        caja->selectAll();
}

void Frm0782::TxtValor_LostFocus(int n)
{
    CajaValor *caja = m_cajas.value(n);
    if (!caja || m_casillas.Bloqueada(n))
        return;
    const QString texto = m_casillas.Texto(n);
    if (!m_casillas.Habilitada(n)) {
        caja->FijaLimite(14);
        if (!gbRegistraOrden)
            m_casillas.FijaTexto(n,
                                 vb::Format(texto,
                                            QStringLiteral("##,###,###,##0;(##,###,###,##0)")));
        return;
    }
    const bool lleno = !texto.trimmed().isEmpty();
    switch (entrada::GrupoDeFoco(n)) {
    case entrada::Grupo::Plano:
        caja->FijaLimite(17);
        if (lleno)
            m_casillas.FijaTexto(n,
                                 vb::Format(std::fabs(vb::Val(texto)),
                                            QStringLiteral("#,###,###,##0")));
        if (n == 107 || n == 108) {
            if (Vale(107) > 0 || Vale(108) > 0)
                HabCuarta();
            else
                DesCuarta();
        } else if (n == 100 || n == 102) {
            SeguimientoCondominos();
        }
        break;
    case entrada::Grupo::Parentesis: {
        caja->FijaLimite(17);
        const QString t = texto.trimmed();
        if (!t.isEmpty() && t != QLatin1String("0")) {
            DeduccionEditada = true;
            m_casillas.FijaTexto(n, vb::Format(texto, QStringLiteral("(#,###,###,##0)")));
        }
        break;
    }
    case entrada::Grupo::Indicador:
        caja->FijaLimite(1);
        break;
    case entrada::Grupo::Pagar:
        caja->FijaLimite(17);
        if (lleno)
            m_casillas.FijaTexto(n, vb::Format(vb::Val(texto), QStringLiteral("###,###,###,##0")));
        break;
    case entrada::Grupo::Ruc:
        caja->FijaLimite(11);
        break;
    case entrada::Grupo::Documento:
    case entrada::Grupo::Nombre:
        break;
    case entrada::Grupo::Otra:
        if (n >= 890 && n <= 892)
            break;
        caja->FijaLimite(15);
        if (lleno)
            m_casillas.FijaTexto(n, vb::Format(vb::Val(texto), QStringLiteral("###,###,###,##0")));
        break;
    }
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
