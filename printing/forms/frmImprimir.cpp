/*
 * Builds the print selection dialog on a list window: a grid of returns read from the database,
 * three print options, nine annex checkboxes and three commands, all laid out in twips. Form_Load
 * uses gbEnviadas to pick the saved or sent query, then loads and sizes the grid. Choosing a row
 * copies its fields into the program's globals, and report generation reads them from there. The
 * print commands gather the selection, take the row again, check the user rule, load the box
 * values and write the report. They then either print it whole or open a page-range dialog whose
 * previews read that same file.
 */
#include "printing/forms/frmImprimir.h"
#include "platform/forms/AyudaVentana.h"

#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/Puntero.h"
#include "platform/Libreria.h"
#include "platform/forms/Leyenda.h"
#include "platform/twips.h"
#include "printing/CasillasImpresas.h"
#include "printing/GeneraReporte.h"
#include "printing/forms/frmImpxPag.h"
#include "printing/forms/frmPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// Captions of the nine annex checkboxes, in the order that fills SeleccionImpresion::anexos. The
// first five go in the left column and the rest in the right.
const char *const kAnexos[9] = {
    "Primera categoría",
    "Segunda categoría",
    "Cuarta y Quinta categorìa",
    "Renta Imponible",
    "Determinación de la deuda",
    "Rentas exoneradas e Inafectas",
    "Condóminos",
    "Fideicomisos",
    "Dividendos Percibidos",
};

// Places a widget by a rectangle given in twips, converting each coordinate on its own.
void coloca(QWidget *w, int x, int y, int ancho, int alto)
{
    w->setGeometry(twipsToPixels(x), twipsToPixels(y), twipsToPixels(ancho), twipsToPixels(alto));
}

} // namespace

frmImprimir::frmImprimir(QWidget *parent, QList<report::FilaReporte> filas)
    : VentanaLista(parent, QStringLiteral("frmImprimir"), QStringLiteral("Dta1"), ColumnasImprimir())
    , m_filas(std::move(filas))
{
    // Provisional size; it is set again below, once the annex captions' widths are known.
    setFixedSize(twipsToPixels(8685), twipsToPixels(5610));

    m_marcoLista = new QGroupBox(QStringLiteral("Declaraciones registradas"), this);
    m_marcoLista->setObjectName(QStringLiteral("Frame2"));
    coloca(m_marcoLista, 120, 120, 8415, 2535);
    // The grid is created by the base list window and moved here into the frame, so its position
    // is relative to the frame.
    m_grid->setParent(m_marcoLista);
    coloca(m_grid, 120, 240, 8115, 2205);
    EnterEsPrimerComando();

    auto *opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    opciones->setObjectName(QStringLiteral("Frame4"));
    coloca(opciones, 120, 2760, 3135, 2055);
    const struct
    {
        int indice;
        const char *texto;
        int y;
    } opts[3] = {{5, "Declaración", 420}, {4, "Anexo", 900}, {3, "Declaración y anexo", 1440}};
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = new QRadioButton(QString::fromUtf8(opts[i].texto), opciones);
        m_opt[i]->setObjectName(QStringLiteral("OptImp_%1").arg(opts[i].indice));
        coloca(m_opt[i], 240, opts[i].y, 2700, 300);
        const int indice = opts[i].indice;
        // Only user clicks run the handler, because setChecked from code does not emit clicked;
        // that is why Form_Load calls OptImp_Click itself.
        connect(m_opt[i], &QRadioButton::clicked, this, [this, indice] { OptImp_Click(indice); });
    }

    auto *anexos = new QGroupBox(QStringLiteral("Anexos"), this);
    anexos->setObjectName(QStringLiteral("Frame3"));
    coloca(anexos, 3480, 2760, 5055, 2055);
    int anchoIzquierda = 0, anchoDerecha = 0;
    for (int i = 0; i < 9; ++i) {
        m_anexos[i] = new QCheckBox(QString::fromUtf8(kAnexos[i]), anexos);
        m_anexos[i]->setObjectName(QStringLiteral("chkanexos762_%1").arg(i));
        // Keeps the widest caption per column: rows 0 to 4 on the left, 5 to 8 on the right.
        int &ancho = i < 5 ? anchoIzquierda : anchoDerecha;
        ancho = qMax(ancho, m_anexos[i]->sizeHint().width());
    }
    // The captions keep their whole text: the right column, the frame and the
    // window widen when the font needs it.
    const int xIzquierda = twipsToPixels(120);
    // The right column starts at its design position or after the widest left caption plus a
    // 12-pixel gap, whichever lies further right.
    const int xDerecha = qMax(twipsToPixels(2640), xIzquierda + anchoIzquierda + 12);
    const int anchoMarco = qMax(twipsToPixels(5055), xDerecha + anchoDerecha + 8);
    // extra is how many pixels the frame grew, and the window, list frame, grid and buttons widen
    // or shift by the same amount. If twipsToPixels(5055) gives 337 and the captions need 350,
    // extra is 13.
    const int extra = anchoMarco - twipsToPixels(5055);
    for (int i = 0; i < 9; ++i) {
        const int alto = m_anexos[i]->sizeHint().height();
        // Left rows are 360 twips apart and right rows 420, so the four right boxes spread over
        // about the height of the five left ones.
        if (i < 5)
            m_anexos[i]->setGeometry(xIzquierda, twipsToPixels(240 + 360 * i), anchoIzquierda, alto);
        else
            m_anexos[i]->setGeometry(xDerecha,
                                     twipsToPixels(240 + 420 * (i - 5)),
                                     anchoDerecha,
                                     alto);
    }
    anexos->setGeometry(twipsToPixels(3480), twipsToPixels(2760), anchoMarco, twipsToPixels(2055));
    setFixedSize(twipsToPixels(8685) + extra, twipsToPixels(5610));
    m_marcoLista->resize(m_marcoLista->width() + extra, m_marcoLista->height());
    m_grid->resize(m_grid->width() + extra, m_grid->height());

    const QStringList textos{QStringLiteral("&Preliminar"),
                             QStringLiteral("&Imprimir"),
                             QStringLiteral("&Salir")};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(textos.at(i), this);
        m_cmd[i]->setObjectName(QStringLiteral("CmdImprimir_%1").arg(i));
        // A button then never becomes the dialog's default just by taking focus.
        m_cmd[i]->setAutoDefault(false);
        coloca(m_cmd[i], 4080 + 1560 * i, 5040, 1305, 375);
        // Shifted by the widening, the buttons keep their distance from the right edge.
        m_cmd[i]->move(m_cmd[i]->x() + extra, m_cmd[i]->y());
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { CmdImprimir_Click(i); });
    }
    // Runs last because it configures the grid, the list frame's title and the first option, all
    // created above.
    Form_Load();
}

// Maps option numbers 5, 4 and 3 to their slots; any other number gives nullptr, so callers must
// pass one of those three.
QRadioButton *frmImprimir::OptImp(int indice) const
{
    switch (indice) {
    case 5:
        return m_opt[0];
    case 4:
        return m_opt[1];
    case 3:
        return m_opt[2];
    }
    return nullptr;
}

void frmImprimir::Form_Load()
{
    ConsultaLista consulta;
    // Sent returns hide only columns 2 and 9; saved returns also hide 5 to 8.
    if (gbEnviadas) {
        setWindowTitle(QStringLiteral("Imprimir Formularios enviados"));
        help::setTopic(this, 1042);
        m_marcoLista->setTitle(QStringLiteral("Declaraciones Enviadas"));
        for (int c : {2, 9})
            m_grid->setColumnHidden(c, true);
        consulta = ConsultaImprimirEnviadas(gsFormulario, UsuarioRestringido(), gsUsuario);
    } else {
        setWindowTitle(QStringLiteral("Imprimir "));
        for (int c : {2, 5, 6, 7, 8, 9})
            m_grid->setColumnHidden(c, true);
        consulta = ConsultaImprimirGrabadas(gsFormulario, UsuarioRestringido(), gsUsuario);
    }
    leyenda::Titula(m_marcoLista, {m_grid});
    PunteroEspera();
    // Loads under the wait pointer; its error goes to TrasCargar only after the columns are sized
    // and the pointer is back.
    const db::Error e = m_datos->Carga(gdbDatos, consulta);
    m_grid->resizeColumnsToContents();
    if (!gbEnviadas)
        m_grid->setColumnWidth(3, twipsToPixels(1000));
    // The name takes its width, or what the other columns leave of the grid.
    int otras = m_grid->verticalHeader()->width() + 2 * m_grid->frameWidth() + 2;
    for (int c = 0; c < m_datos->columnCount(); ++c)
        if (c != 1 && !m_grid->isColumnHidden(c))
            otras += m_grid->columnWidth(c);
    // A sent return's list scrolls sideways; its name keeps 3300 twips.
    m_grid->setColumnWidth(1,
                           gbEnviadas ? twipsToPixels(3300)
                                      : qBound(twipsToPixels(2500),
                                               m_grid->width() - otras,
                                               twipsToPixels(4000)));
    PunteroNormal();
    TrasCargar(e);

    // setChecked does not emit clicked, so the handler is called directly to disable and clear the
    // annex boxes.
    m_opt[0]->setChecked(true);
    OptImp_Click(5);
    CentraEnPrincipal(this);
    // Centring over a main window near the screen's left edge can give a negative x; the dialog is
    // pulled back to 0.
    if (x() < 0)
        move(0, y());
}

void frmImprimir::Form_Activate()
{
    // Nothing is reread while the grid is disabled or the window is closing.
    if (!m_grid->isEnabled() || Cerrando())
        return;
    // The statement runs again; the chosen return stays current, and with it
    // the status bar and what the commands print.
    const db::Error e = ReleeConservandoFila();
    if (e.isError())
        MuestraErrorLista(e);
    m_grid->viewport()->update();
    m_grid->setFocus();
    EscribeBarra();
}

void frmImprimir::EscribeBarra()
{
    // With no current row, the status bar keeps its previous text.
    const int f = FilaActual();
    if (f >= 0)
        EscribeBarraLista(m_datos->Texto(f, 0),
                          m_datos->Texto(f, 1),
                          m_datos->Texto(f, 4),
                          gsPeriodo);
}

void frmImprimir::grdContrib_RowColChange()
{
    const int f = FilaActual();
    if (f < 0)
        return;
    // The period is set before EscribeBarra, which writes gsPeriodo into the bar.
    gsPeriodo = QStringLiteral("2005");
    EscribeBarra();
    gsRuc = m_datos->Texto(f, 0).trimmed();
    gsNombre = m_datos->Texto(f, 1).trimmed();
    // Column 11 is read as an integer; text that is not a number gives 0.
    giSemana = int(m_datos->Texto(f, 11).trimmed().toInt());
}

void frmImprimir::OptImp_Click(int indice)
{
    // Options 4 (annex) and 3 (return and annex) enable the annex boxes. Option 5 disables them
    // and clears their ticks, so a form-only print never carries annexes.
    const bool anexos = indice == 4 || indice == 3;
    for (QCheckBox *c : m_anexos) {
        c->setEnabled(anexos);
        if (!anexos)
            c->setChecked(false);
    }
}

// The chosen row as the current return.  False when there is none.
bool frmImprimir::TomaFila()
{
    // A disabled grid counts as having no row, so no global is changed.
    const int f = FilaActual();
    if (f < 0 || !m_grid->isEnabled())
        return false;
    gsRuc = m_datos->Texto(f, 0).trimmed();
    gsPeriodo = QStringLiteral("2005");
    gsNombre = m_datos->Texto(f, 1).trimmed();
    // Unlike grdContrib_RowColChange, this also sets gsCorrel, gsNOrden and gsControl, from
    // columns 8, 5 and 7.
    gsCorrel = m_datos->Texto(f, 8).trimmed();
    gsNOrden = m_datos->Texto(f, 5).trimmed();
    gsControl = m_datos->Texto(f, 7).trimmed();
    giSemana = int(m_datos->Texto(f, 11).trimmed().toInt());
    return true;
}

void frmImprimir::CmdImprimir_Click(int indice)
{
    // Salir closes the window; any index other than 0 or 1 does nothing.
    if (indice == 2) {
        Cierra();
        return;
    }
    if (indice != 0 && indice != 1)
        return;

    report::SeleccionImpresion seleccion;
    // The form pages print unless the option is Anexo alone.
    seleccion.formulario = !OptImp(4)->isChecked();
    bool alguno = false;
    for (int i = 0; i < 9; ++i) {
        seleccion.anexos.at(size_t(i)) = m_anexos[i]->isChecked();
        alguno = alguno || m_anexos[i]->isChecked();
    }
    // An option that includes annexes needs at least one ticked; otherwise the message stops the
    // command before any row is taken.
    if (!OptImp(5)->isChecked() && !alguno) {
        libreria().MuestraMensaje(QStringLiteral("Debe seleccionar algún anexo"),
                                  QStringLiteral("Error"),
                                  1,
                                  1,
                                  1);
        return;
    }
    // Remembered before the row is taken, so the preview path can return to it once the range
    // dialog closes.
    const FilaRecordada recordada = RecuerdaFilaActual();
    if (!TomaFila())
        return;
    // The list was read some time ago: the user rule is asked again.
    if (!UsuarioPuedeVer(gsRuc)) {
        AvisaSinAcceso(this, gsRuc);
        return;
    }

    report::ValoresImpresos valores;
    // The box values load after TomaFila has set the globals; a load error shows its message and
    // stops here.
    const db::Error e = report::CargarCasillas(gdbDatos, &valores);
    if (e.isError()) {
        report::MuestraErrorReporte(e);
        return;
    }
    PunteroEspera();
    const report::ResultadoReporte r = report::GeneraReporte(seleccion, valores, m_filas);
    PunteroNormal();
    // Lets the restored pointer and pending repaints take effect before the next window opens.
    QCoreApplication::processEvents();
    if (!r.ok)
        return; // the job said why; nothing of it is left to show

    // Imprimir prints the whole report: any type other than Vprevia makes MuestraReporte print
    // instead of preview.
    if (indice == 1) {
        // Every page.
        MuestraReporte(r.archivo, QStringLiteral("xx"));
        return;
    }
    {
        // The range dialog is scoped so it is destroyed before the row is restored; it keeps
        // opening previews until Cancelar.
        frmImpxPag rango(r.paginas, r.archivo, this);
        rango.exec();
    }
    // Only the preview path returns to the remembered row, because Imprimir has already returned
    // above.
    VuelveALaFila(recordada);
}
