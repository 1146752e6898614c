// The yes/no questions of the declaration form and the enabling of the groups
// of boxes they and the amounts switch; what the form hears of the user's
// choices.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/Elecciones.h"
#include "core/listadetalle/TablaAnexo.h"
#include "declaration/Entrada0782.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QColor FondoVentana()
{
    return QApplication::palette().color(QPalette::Base);
}
} // namespace

// ---------------------------------------------------------------------------
// The user's choices.

void Frm0782::ConectaElecciones()
{
    // The boxes mark the return through their change (the spouse's RUC too,
    // which is copied into box 236); of the answers only the rectification's
    // marks it, either answer the user gives.  The other answers, the lists,
    // the other text boxes outside the boxes and the payment mark nothing:
    // Salir hears them through what Grabar would store (HayCambios), so a
    // choice taken back is no change.
    for (QRadioButton *b : std::as_const(OptRectifica))
        campos::AvisaEleccion(b, [this] { Modificado = true; });
}

// ---------------------------------------------------------------------------
// One box and the groups.

void Frm0782::Habcasilla(int casilla)
{
    EntornoBasico::Habcasilla(casilla);
}
void Frm0782::Descasilla(int casilla)
{
    EntornoBasico::Descasilla(casilla);
}

void Frm0782::HabAmazonia()
{
    fraAmazonia->setEnabled(true);
    EntornoBasico::HabAmazonia();
}

void Frm0782::DesAmazonia()
{
    fraAmazonia->setEnabled(false);
    EntornoBasico::DesAmazonia();
}

void Frm0782::EstadoLista(QComboBox *lista, bool habilitada, const QColor &fondo)
{
    AplicaHabilitada(lista, habilitada, fondo);
}

void Frm0782::LimpiaLista(QComboBox *lista)
{
    // Clearing the choice from code is not a user's choice: the list's click
    // handling does not run.
    lista->setCurrentIndex(-1);
}

void Frm0782::HabCuarta()
{
    for (int c : {822, 823, 824, 825, 215, 217, 218, 219, 220, 221, 222, 223})
        Habcasilla(c);
    for (int l : {224, 225, 226, 227})
        EstadoLista(cmbtipdoc.value(l), true, FondoVentana());
}

void Frm0782::DesCuarta()
{
    for (int c : {822, 823, 824, 825, 215, 217, 218, 219, 220, 221, 222, 223})
        Descasilla(c);
    for (int l : {224, 225, 226, 227}) {
        LimpiaLista(cmbtipdoc.value(l));
        EstadoLista(cmbtipdoc.value(l), false, colores::GrisClaro);
    }
}

void Frm0782::HabAlquiler()
{
    for (int c : {819, 820, 821, 208, 209, 211, 212, 213, 214})
        Habcasilla(c);
    for (int l : {204, 205, 206})
        EstadoLista(cmbtipdoc.value(l), true, FondoVentana());
    if (!gbCargando)
        for (int l : {204, 205, 206})
            LimpiaLista(cmbtipdoc.value(l));
}

void Frm0782::DesAlquiler()
{
    for (int c : {819, 820, 821, 208, 209, 211, 212, 213, 214})
        Descasilla(c);
    for (int l : {204, 205, 206}) {
        LimpiaLista(cmbtipdoc.value(l));
        EstadoLista(cmbtipdoc.value(l), false, colores::GrisClaro);
    }
}

// ---------------------------------------------------------------------------
// The answers.

void Frm0782::RespuestaAsistente(int indice,
                                 int casilla,
                                 const QMap<int, QRadioButton *> &respuesta,
                                 const QList<int> &lineas)
{
    if (indice == 1) {
        Habcasilla(casilla);
        m_casillas.FijaFondo(casilla, colores::Cian);
        return;
    }
    // No waits for the end of loading: a return being opened is never asked
    // about nor loses its lines.
    if (indice != 0 || !FormularioCargado)
        return;
    if (!Vacio(casilla)) {
        const msg::Answer r = msg::show(QStringLiteral("Ya ha registrado datos en el asistente de "
                                                       "la casilla %1. Si cambia se borrará esta "
                                                       "información. ¿Esta seguro?")
                                            .arg(casilla),
                                        Titulo(),
                                        msg::Icon::Critical,
                                        msg::Buttons::YesNo,
                                        1);
        if (r != msg::Answer::Yes) {
            Selecciona(respuesta, 1);
            return;
        }
        for (int c : lineas)
            m_casillas.FijaTexto(c, QString());
        // The exempt income's line 539 is a list of legal norms.
        if (casilla == 200)
            BorraAsis539();
    }
    Descasilla(casilla);
}

void Frm0782::optExonera_Click(int indice)
{
    RespuestaAsistente(indice, 200, optExonera, entrada::LineasDe200());
}

void Frm0782::optInafecta_Click(int indice)
{
    RespuestaAsistente(indice, 201, optInafecta, entrada::LineasDe201());
}

void Frm0782::OptGeneral_Click(int indice)
{
    auto habilita = [this] {
        for (int c = 840; c <= 853; ++c) {
            m_casillas.FijaHabilitada(c, true);
            m_casillas.FijaFondo(c, FondoVentana());
        }
    };
    if (indice == 1) {
        habilita();
        return;
    }
    if (indice != 0)
        return;
    const QString texto = TxtTotal->text();
    const double total = texto.trimmed().isEmpty() ? 0 : vb::ToNumber(texto);
    bool borra = true;
    if (total > 0) {
        const msg::Answer r
            = msg::show(QStringLiteral("¿Existen Datos en información general. ")
                            + QStringLiteral("Si selecciona NO estas serán eliminadas. ")
                            + QStringLiteral(
                                "¿Confirma que va a eliminar los datos de información general?"),
                        Titulo(),
                        msg::Icon::Question,
                        msg::Buttons::YesNo,
                        1);
        borra = r == msg::Answer::Yes;
    }
    if (borra) {
        for (int c = 840; c <= 853; ++c) {
            m_casillas.FijaTexto(c, QString());
            m_casillas.FijaHabilitada(c, false);
            m_casillas.FijaFondo(c, colores::GrisClaro);
        }
    } else {
        habilita();
        Selecciona(OptGeneral, 1);
    }
}

void Frm0782::optInmueble_Click(int indice)
{
    if (indice == 1)
        HabAlquiler();
    else if (indice == 2)
        DesAlquiler();
}

void Frm0782::OptRectifica_Click(int indice)
{
    // Either answer the user gives marks the return (ConectaElecciones).
    if (indice == 1 && !gbCargando)
        msg::show(
            QStringLiteral(
                "Recuerde que debe consignar información en todas las casillas inclusive aquellas "
                "que no está rectificando."),
            Titulo(),
            msg::Icon::Exclamation,
            msg::Buttons::Ok);
}

void Frm0782::optSom_Click(int indice)
{
    if (QPushButton *importar = Cmdgeneral.value(3))
        importar->setEnabled(indice == 1);
}

void Frm0782::optPor_Click(int) {}

void Frm0782::optCondomino_Click(int indice)
{
    const bool si = indice == 1;
    for (QPushButton *b : std::as_const(cmdCondominio))
        b->setEnabled(si);
    fraDoc->setEnabled(si);
    if (si || !FormularioCargado || NumSuministros().toInt() < 1)
        return;
    const msg::Answer r = msg::show(
        QStringLiteral(
            "Ya ha registrado condóminos. Si cambia se borrará esta información. ¿Esta seguro?"),
        Titulo(),
        msg::Icon::Critical,
        msg::Buttons::YesNo,
        1);
    if (r != msg::Answer::Yes) {
        Selecciona(optCondomino, 1);
        return;
    }
    BorraSuministros();
    lblNumSum->setText(QStringLiteral("0 Registro(s)"));
    if (Vacio(100) && Vacio(102))
        Selecciona(optCondomino, -1);
}

void Frm0782::BorraAsis539()
{
    const anexos::Sentencia s
        = anexos::TablaAnexo(kNormas, {}, QStringLiteral("539")).SentenciaElimina({}, false);
    EjecutaSQL(s.sql, s.valores);
}
