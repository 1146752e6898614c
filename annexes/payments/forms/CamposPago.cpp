#include "annexes/payments/forms/CamposPago.h"

#include "core/anexos/forms/CajaMonto.h"
#include "annexes/payments/PagosDirectos.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "core/forms/EnviaTab.h"
#include "declaration/forms/CajaValor.h"
#include "platform/Libreria.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace pagos {

QLabel *Etiqueta(const QString &texto, QWidget *padre) { return new QLabel(texto, padre); }

CajaMascara *NuevoPeriodo(QWidget *padre)
{
    auto *caja = new CajaMascara(QStringLiteral("99/2\\0\\05;_"), padre);
    caja->setObjectName(QStringLiteral("MkePeriodo"));
    caja->setMaximumWidth(80);
    return caja;
}

QWidget *NuevaIdentificacion(QWidget *padre, const QString &formulario, const QString &fecha,
                             QLineEdit *&TxtFormulario, QLineEdit *&txtOrden, CajaMascara *&MskFecPag)
{
    auto *ident = new QGroupBox(QStringLiteral("Datos de Identificación del pago a cuenta efectuado"), padre);
    ident->setObjectName(QStringLiteral("Frame2"));
    auto *rejilla = new QGridLayout(ident);
    TxtFormulario = NuevoTexto(QStringLiteral("TxtFormulario"), 4, ident);
    txtOrden = NuevoTexto(QStringLiteral("txtOrden"), 8, ident);
    MskFecPag = NuevaFecha(QStringLiteral("MskFecPag"), ident);
    rejilla->addWidget(Etiqueta(formulario, ident), 0, 0);
    rejilla->addWidget(TxtFormulario, 0, 1);
    rejilla->addWidget(Etiqueta(QStringLiteral("Número de Orden o Número de Operación"), ident), 1, 0);
    rejilla->addWidget(txtOrden, 1, 1);
    rejilla->addWidget(Etiqueta(fecha, ident), 2, 0);
    rejilla->addWidget(MskFecPag, 2, 1);
    return ident;
}

CajaMascara *NuevaFecha(const QString &nombre, QWidget *padre)
{
    auto *caja = new CajaMascara(QStringLiteral("99/99/9999;_"), padre);
    caja->setObjectName(nombre);
    caja->setMinimumWidth(110);
    caja->setMaximumWidth(130);
    return caja;
}

QLineEdit *NuevoTexto(const QString &nombre, int largo, QWidget *padre)
{
    auto *caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setMaxLength(largo);
    return caja;
}

anexos::CajaMonto *NuevoMonto(int indice, QWidget *padre)
{
    auto *caja = new anexos::CajaMonto(padre, false);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    return caja;
}

void Derivado(QLineEdit *caja)
{
    caja->setReadOnly(true);
    bloqueo::PintaBloqueado(caja);
}

void EnlazaPeriodo(anexos::DetalleAnexo &ventana, CajaMascara *caja)
{
    ventana.AgregaCampo({QStringLiteral("per_tri"), caja, true,
                         [caja] { return QVariant(PeriodoGuardado(caja->Text())); },
                         [caja](const QVariant &v) { caja->FijaText(PeriodoMostrado(v.toString())); },
                         [caja] { caja->clear(); }});
}

void EnlazaMonto(anexos::DetalleAnexo &ventana, const QString &campo, anexos::CajaMonto *caja,
                 std::function<void()> despues)
{
    ventana.AgregaCampo({campo, caja, false, [caja] { return QVariant(MontoGuardado(caja->text())); },
                         [caja, despues](const QVariant &v) {
                             const QString t = v.toString();
                             if (vb::IsNumeric(t) && vb::ToNumber(t) >= 0)
                                 caja->Muestra(vb::Format(vb::ToNumber(t), QStringLiteral("#,###,###,##0.00")));
                             else
                                 caja->clear();
                             if (despues)
                                 despues();
                         },
                         [caja] { caja->clear(); }});
}

void EnlazaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id)
{
    EnlazaPeriodo(ventana, id.periodo);
    ventana.AgregaTexto(QStringLiteral("num_for"), id.formulario, true);
    ventana.AgregaTexto(QStringLiteral("num_ord"), id.orden, true);
    ventana.AgregaFecha(QStringLiteral("fec_pago"), id.fecha);
}

FiltroTeclas *FiltraIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id)
{
    auto *filtro = new FiltroTeclas(&ventana);
    filtro->Filtra(id.formulario, EnterPasa(TeclaNumero()));
    filtro->Filtra(id.orden, EnterPasa(TeclaNumero()));
    filtro->Filtra(id.periodo, EnterPasa());
    filtro->Filtra(id.fecha, Modifica(EnterPasa()));
    id.formulario->installEventFilter(&ventana);
    id.orden->installEventFilter(&ventana);
    return filtro;
}

void ChequeaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id,
                           const QString &mensajePeriodo)
{
    CajaMascara *periodo = id.periodo;
    QLineEdit *formulario = id.formulario;
    QLineEdit *orden = id.orden;
    ventana.AgregaChequeo({[periodo] { return !libreria().EsPeriodoValido(periodo->Text(), QStringLiteral("01/2005"),
                                                                          QDate(2005, 12, 31)); },
                           mensajePeriodo, periodo, true});
    ventana.AgregaChequeo({[formulario] { return formulario->text().trimmed().isEmpty(); },
                           QStringLiteral("Debe registrar el número de formulario"), formulario, true});
    ventana.AgregaChequeo({[&ventana, formulario] { return !FormularioAceptado(ventana.Casilla, formulario->text()); },
                           QStringLiteral("El número de formulario no es válido"), formulario, true});
    ventana.AgregaChequeo({[orden] { return orden->text().trimmed().isEmpty(); },
                           QStringLiteral("Debe registrar el número de orden del formulario"), orden, true});
    ventana.AgregaChequeo({[orden] { return vb::Val(orden->text().trimmed()) == 0; },
                           QStringLiteral("El número de orden no puede ser cero"), orden, true});
    ventana.AgregaChequeo(ChequeoFechaPago(&ventana, id.fecha));
}

void DejaFormulario(QLineEdit *caja)
{
    caja->setText(libreria().RellenaIzquierda(caja->text(), 4, QStringLiteral("0")));
}

void DejaOrden(QLineEdit *caja) { caja->setText(vb::NumberText(vb::Val(caja->text()))); }

void EnfocaPrimero(anexos::DetalleAnexo *ventana)
{
    QWidget *w = ventana->PrimerCampoClave();
    if (w && !w->isEnabled())
        w = nullptr;
    for (QWidget *c = w ? nullptr : ventana->nextInFocusChain(); !w && c && c != ventana; c = c->nextInFocusChain())
        if (qobject_cast<QLineEdit *>(c) && c->isEnabled())
            w = c;
    if (w)
        w->setFocus();
}

Filtro EnterPasa(Filtro resto)
{
    return [resto = std::move(resto)](int c) {
        if (c == 13) {
            EnviaTab(QStringLiteral("TAB"));
            return 0;
        }
        return resto ? resto(c) : c;
    };
}

Filtro Modifica(Filtro filtro)
{
    return [filtro = std::move(filtro)](int c) {
        gbModificado = true;
        return filtro(c);
    };
}

Filtro TeclaNumero()
{
    return [](int c) { return libreria().FiltraTeclaNumero(c, false, false, false); };
}

Filtro TeclaNombre()
{
    return [](int c) {
        const Libreria &lib = libreria();
        lib.TeclaMayuscula(c);
        return lib.FiltraTeclaNombre(c, true);
    };
}

anexos::Chequeo ChequeoFechaPago(QWidget *ventana, CajaMascara *caja)
{
    return {[ventana, caja] {
                const Libreria &lib = libreria();
                const QString fecha = caja->Text();
                const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
                if (lib.EsFechaValida(fecha, QStringLiteral("01/01/1900"), hoy))
                    return false;
                lib.MuestraMensaje(NoEsFechaFutura(fecha) ? QStringLiteral("La fecha de pago no es válida")
                                                          : QStringLiteral("La fecha es mayor a la fecha del sistema"),
                                   ventana->windowTitle(), 1, 1, 1);
                return true;
            },
            QString(), caja};
}

anexos::Chequeo ChequeoDigitos(anexos::CajaMonto *caja, const QString &mensaje)
{
    return {[caja] {
                QString t = caja->text();
                t = FormateaMonto(t);
                int decimales = 2;
                return !ValidaDigitos(t, 10, decimales);
            },
            mensaje, caja};
}

} // namespace pagos
