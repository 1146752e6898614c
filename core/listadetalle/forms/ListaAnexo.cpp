/*
 * Builds and runs the modal list window of an annex: a framed grid with a footer for the count and
 * the total, and four buttons whose clicks all pass through CmdITF_Click. Abre sets the box
 * writer, calls the overridable Form_Load and runs the dialog. Get_RET rebinds the grid and
 * refreshes the footer; it is also handed to the detail window and to a deletion as their reload
 * step. Salir writes the total to the box through the writer, then the further boxes, then closes.
 * Derived windows change behaviour through the virtual hooks, not through the button wiring.
 */
#include "core/listadetalle/forms/ListaAnexo.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/AccionesLista.h"
#include "platform/forms/Leyenda.h"
#include "platform/mascaras.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace anexos {

ListaAnexo::ListaAnexo(const TablaAnexo &tabla,
                       const QString &detalle,
                       QWidget *padre,
                       const NombresLista &nombres)
    : DialogoModal(padre, [this] { Salir(); })
    , sCasilla(tabla.casilla())
    , m_tabla(tabla)
    , m_detalle(detalle)
{
    m_cuerpo = new QVBoxLayout(this);
    m_marco = new QGroupBox(this);
    m_marco->setObjectName(nombres.marco);
    auto *dentro = new QVBoxLayout(m_marco);
    m_grilla = new GrillaAnexo(m_marco);
    m_grilla->setObjectName(nombres.grilla);
    dentro->addWidget(m_grilla);

    // The count and the total stand in a part of the frame of their own: a
    // value shown as text that is empty is read by nothing, not by the
    // frame's title (the toolkit names a nameless child of a frame by the
    // frame's title), and the total by its caption.
    auto *pie = new QWidget(m_marco);
    auto *fila = new QHBoxLayout(pie);
    fila->setContentsMargins(0, 0, 0, 0);
    m_cuenta = new QLabel(pie);
    m_cuenta->setObjectName(nombres.cuenta);
    m_cuenta->setFrameShape(QFrame::Box);
    m_cuenta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cuenta->setMinimumWidth(200);
    m_tituloTotal = new QLabel(pie);
    m_tituloTotal->setObjectName(nombres.tituloTotal);
    m_total = new QLabel(pie);
    m_total->setObjectName(nombres.total);
    m_total->setFrameShape(QFrame::Box);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setMinimumWidth(140);
    leyenda::Senala(m_tituloTotal, m_total);
    fila->addWidget(m_cuenta);
    fila->addStretch();
    fila->addWidget(m_tituloTotal);
    fila->addWidget(m_total);
    dentro->addWidget(pie);
    m_cuerpo->addWidget(m_marco);

    auto *botones = new QHBoxLayout;
    const QStringList textos{QStringLiteral("&Nuevo"),
                             QStringLiteral("&Modificar"),
                             QStringLiteral("&Eliminar"),
                             QStringLiteral("&Salir")};
    botones->addStretch();
    for (int i = 0; i < textos.size(); ++i) {
        auto *b = new QPushButton(textos.at(i), this);
        // Object names are the prefix, '_' and the index; with the default names, Nuevo is
        // CmdITF_0.
        b->setObjectName(nombres.botones + QLatin1Char('_') + QString::number(i));
        // With autoDefault off, a focused button does not become the dialog's default and take the
        // Enter key.
        b->setAutoDefault(false);
        // The captured index is the same number that m_botones is keyed on and that CmdITF_Click
        // switches on.
        connect(b, &QPushButton::clicked, this, [this, i] { CmdITF_Click(i); });
        botones->addWidget(b);
        m_botones.insert(i, b);
    }
    botones->addStretch();
    m_cuerpo->addLayout(botones);
    connect(m_grilla, &QTableView::doubleClicked, this, [this] { Grid_DblClick(); });
    resize(640, 380);
}

void ListaAnexo::showEvent(QShowEvent *evento)
{
    // Titling happens at show time, so a frame title set by a derived Form_Load is used. With an
    // empty frame title, the grid is named by the window's title.
    if (m_marco->title().isEmpty())
        leyenda::TitulaVentana(this, {m_grilla});
    else
        leyenda::Titula(m_marco, {m_grilla});
    DialogoModal::showEvent(evento);
}

Sentencia ListaAnexo::SentenciaLista() const
{
    return m_tabla.Seleccion();
}

void ListaAnexo::Abre(EscribeCasilla escritor)
{
    // Order matters here: the writer is set before anything can reach Salir, and Form_Load fills
    // the list before exec blocks until the dialog closes.
    FijaEscritor(std::move(escritor));
    Form_Load();
    exec();
}

void ListaAnexo::Get_RET()
{
    const db::Error e = m_grilla->Enlaza(SentenciaLista());
    // A failed statement shows an information box, and the count and total are still refreshed
    // afterwards.
    if (e.isError())
        msg::show(TextoError(e), QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
    Cuenta_y_Suma_Ret();
}

long ListaAnexo::Cuenta_Registros()
{
    // The count comes from the table through its own query, not from the grid's rows.
    return CuentaFilas(m_tabla);
}

void ListaAnexo::Cuenta_y_Suma_Ret()
{
    const long n = Cuenta_Registros();
    // A zero count leaves the label empty rather than showing 0.
    m_cuenta->setText(n == 0 ? QString()
                             : QStringLiteral("Cantidad de registros: ") + QString::number(n));
    // There is no total without rows or without a total field; otherwise the table's sum is
    // formatted with the integer mask.
    if (m_grilla->Filas() == 0 || m_tabla.campoTotal().isEmpty()) {
        m_total->setText(QString());
        return;
    }
    m_total->setText(vb::Format(m_tabla.SumaTexto(), vb::kMascaraEntera));
}

Apertura ListaAnexo::AperturaDetalle(Modo modo) const
{
    Apertura a;
    a.modo = modo;
    a.casilla = sCasilla;
    // Only Modifica carries the current row; Nuevo sets none here.
    if (modo == Modo::Modifica)
        a.fila = m_grilla->RegistroActual();
    // The detail opens read-only whenever gbRegistraOrden is set; the same flag turns off the
    // double click.
    a.soloLectura = gbRegistraOrden;
    // The reload step has to change the list, so const is cast away. The lambda is valid only
    // while this list exists.
    ListaAnexo *yo = const_cast<ListaAnexo *>(this);
    a.recarga = [yo] { yo->Get_RET(); };
    return a;
}

bool ListaAnexo::AbreDetalle(Modo modo)
{
    // False when no window is registered under m_detalle.
    return formularios::abre(m_detalle, this, AperturaDetalle(modo));
}

bool ListaAnexo::EliminaFila(const Fila &fila, db::Error *err)
{
    // The delete and its commit share one transaction; when starting it, the table's delete or the
    // commit fails, the engine's error is copied to err when one is given, and the result is
    // false.
    db::Transaction t(gdbDatos);
    if (!t.isActive()) {
        if (err)
            *err = t.error();
        return false;
    }
    if (!m_tabla.EliminaFila(fila, err))
        return false;
    if (!t.commit()) {
        if (err)
            *err = t.error();
        return false;
    }
    return true;
}

QString ListaAnexo::PreguntaEliminar() const
{
    return QStringLiteral("¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada");
}

void ListaAnexo::CmdITF_Click(int index)
{
    switch (index) {
    case 0:
        Nuevo();
        break;
    case 1:
        Modificar();
        break;
    case 2:
        Eliminar();
        break;
    case 3:
        // Salir returns at once, so DespuesDeBoton never runs after the window closes. Unknown
        // indices do nothing.
        Salir();
        return;
    default:
        return;
    }
    DespuesDeBoton(index);
}

void ListaAnexo::Grid_DblClick()
{
    // A double click acts as Modificar only while gbRegistraOrden is off.
    if (!gbRegistraOrden)
        CmdITF_Click(1);
}

void ListaAnexo::Nuevo()
{
    // The row passed to the action is ignored, because AperturaDetalle reads the current row
    // itself.
    AccionNuevo([this](Modo m, const Fila &) { return AbreDetalle(m); });
}

void ListaAnexo::Modificar()
{
    AccionModificar(m_grilla, windowTitle(), [this](Modo m, const Fila &) {
        return AbreDetalle(m);
    });
}

void ListaAnexo::Eliminar()
{
    AccionEliminar(m_grilla, windowTitle(), m_botones.value(0), [this](const Fila &fila) {
        EliminaConfirmando(
            PreguntaEliminar(),
            [&](db::Error *e) {
                // The changed flag is set before the deletion is tried, so it is set whatever the
                // deletion's outcome.
                if (m_eliminarMarcaCambio)
                    gbModificado = true;
                return EliminaFila(fila, e);
            },
            [this] { Get_RET(); });
    });
}

void ListaAnexo::Salir()
{
    const QString total = m_total->text();
    // The total is formatted again with the plain decimal mask only to measure its length. More
    // than 15 characters refuses Salir and keeps the window open.
    const QString medida = total.trimmed().isEmpty() ? QString()
                                                     : vb::Format(total, vb::kMascaraDecimalPlana);
    if (medida.size() > 15) {
        msg::show(QStringLiteral(
                      "El total es demasiado grande. Debe modificar alguno de los montos. "),
                  windowTitle(),
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return;
    }
    // The writer gets limit 18 and the trimmed total in the box's mask; an empty total writes an
    // empty text.
    EscribeEnCasilla(18,
                     total.trimmed().isEmpty() ? QString()
                                               : vb::Format(total.trimmed(), MascaraCasilla()));
    EscribeOtrasCasillas();
    // Cierra runs only after every box has been written.
    Cierra();
}

void ListaAnexo::EscribeEnCasilla(int limite, const QString &texto)
{
    // With no writer set, nothing is written and no message is shown.
    if (m_escritor)
        m_escritor(limite, texto);
}

} // namespace anexos
