/*
 * Builds one breakdown dialog from a Desglose description and ties it to the declaration form,
 * reading boxes with Lee and writing them with Escribe. The constructor lays out one grid row per
 * line (text, box number, amount box) and records each amount box in TxtMonto by line index;
 * Form_Load must run afterwards to fill them. Every text change refreshes TxtTotal. Aceptar checks
 * the lines, writes them back in escritura order and recalculates. The legal-norm line is filled
 * only through AbreNormas.
 */
#include "annexes/investments/forms/DesgloseCasilla.h"

#include "annexes/investments/forms/LineaDesglose.h"
#include "annexes/investments/forms/frmNorma.h"
#include "core/ModGen00.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/help.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// Design sizes are in twips, and dividing by 15 gives pixels; for example, a width of 9450 becomes
// 630.
constexpr int kTwipsPorPixel = 15;

// Runs of blanks in a line's text start a new line of the label.
QString TextoDeLinea(const QString &texto)
{
    // Five or more blanks in a row make a single break, so a run of 20 blanks becomes one newline,
    // while shorter gaps stay as spaces.
    static const QRegularExpression blancos(QStringLiteral(" {5,}"));
    QString t = texto;
    return t.replace(blancos, QStringLiteral("\n"));
}
} // namespace

DesgloseCasilla::DesgloseCasilla(const desgloses::Desglose &desglose,
                                 DeclaracionParaAnexos &forma,
                                 QWidget *padre)
    : DialogoDesglose(padre)
    , m_desglose(desglose)
    , m_forma(forma)
{
    setObjectName(desglose.nombre);
    setWindowTitle(desglose.titulo);
    help::setTopic(this, desglose.ayuda);

    auto *todo = new QVBoxLayout(this);
    QLabel *encabezado = nullptr;
    if (!desglose.encabezado.isEmpty())
        encabezado = AgregaEncabezado(todo, desglose.encabezado);
    auto *rejilla = new QGridLayout;
    int fila = 0;
    QLabel *columna = nullptr;
    if (!desglose.columna.isEmpty()) {
        columna = new QLabel(desglose.columna, this);
        columna->setObjectName(QStringLiteral("lbl117_columna"));
        columna->setAlignment(Qt::AlignCenter);
        // With a column heading, the lines start on row 1, below it.
        rejilla->addWidget(columna, fila++, 2);
    }
    // Each line's box is named by its line's text, and under a header (the
    // column's, else the heading above the lines) by the header and its line.
    QList<QWidget *> cajas;
    QStringList textos;
    for (const desgloses::Linea &l : desglose.lineas) {
        // Only the line whose index equals lineaNormas gets the legal-norm format; with
        // lineaNormas at -1, no line does.
        campos::CajaMonto *caja = desgloses::NuevaLinea(l.indice,
                                                        this,
                                                        desgloses::FormatoLinea(
                                                            l.indice == desglose.lineaNormas));
        caja->setMinimumWidth(110);
        QLabel *texto = leyenda::Nueva(TextoDeLinea(l.texto), this, {caja});
        texto->setObjectName(QStringLiteral("lbl117_%1").arg(l.indice));
        texto->setWordWrap(true);
        cajas << caja;
        textos << texto->text();
        auto *numero = new QLabel(QString::number(l.casilla), this);
        numero->setObjectName(QStringLiteral("lblTab5_%1").arg(l.indice));
        numero->setFrameShape(QFrame::Box);
        numero->setAlignment(Qt::AlignCenter);
        numero->setMinimumWidth(36);
        // TxtMonto is keyed by line index, which Form_Load, CmdGrabar_Click and AbreNormas use to
        // find a line's box.
        TxtMonto.insert(l.indice, caja);
        rejilla->addWidget(texto, fila, 0);
        rejilla->addWidget(numero, fila, 1, Qt::AlignTop);
        rejilla->addWidget(caja, fila, 2, Qt::AlignTop);
        ++fila;
        // setText also emits textChanged, so filling the boxes in Form_Load or AbreNormas
        // refreshes the total too.
        connect(caja, &QLineEdit::textChanged, this, [this] { MuestraTotal(); });
        if (l.indice == desglose.lineaNormas) {
            // The legal-norm annex's total: read-only, opened by a digit or
            // Enter.
            bloqueo::Libera(caja, QColor(0, 255, 255));
            // The hook answers true for every code; only Enter (13) and the digits 0 to 9 open the
            // annex first.
            caja->setReadOnly(true);
            caja->antesDeTecla = [this](int codigo) {
                if (codigo == 13 || (codigo >= '0' && codigo <= '9'))
                    AbreNormas();
                return true;
            };
        }
    }
    if (QLabel *cabecera = columna ? columna : encabezado)
        leyenda::Columna(cabecera, cajas, textos);
    AgregaTotal(rejilla, fila, desglose.tituloTotal);
    rejilla->setColumnStretch(0, 1);
    todo->addLayout(rejilla);

    AgregaBotones(todo);
    // The design size, taller where the line texts need it to show whole.
    const int ancho = desglose.ancho / kTwipsPorPixel;
    int alto = desglose.alto / kTwipsPorPixel;
    // Word-wrapped labels give the layout a height for a width, so at the design width the height
    // grows to fit the wrapped texts but never drops below the design height.
    if (layout()->hasHeightForWidth())
        alto = qMax(alto, layout()->totalHeightForWidth(ancho));
    resize(ancho, alto);
}

void DesgloseCasilla::Form_Load()
{
    // Each line index here finds a box, because the constructor inserted one box per line of the
    // same description.
    for (const desgloses::Linea &l : m_desglose.lineas)
        TxtMonto.value(l.indice)->setText(m_forma.Lee(l.casilla));
    MuestraTotal();
}

void DesgloseCasilla::MuestraTotal()
{
    QStringList lineas;
    for (campos::CajaMonto *c : TxtMonto)
        lineas << c->text();
    TxtTotal->setText(desgloses::TotalLineas(lineas));
}

void DesgloseCasilla::Calcula()
{
    if (m_desglose.recalcula)
        m_forma.Recalcula(m_desglose.casilla);
}

void DesgloseCasilla::LimitaCasilla()
{
    // The box takes its new length limit; its text is written by the
    // calculation that follows.
    m_forma.Escribe(m_desglose.casilla, m_forma.Lee(m_desglose.casilla), 15);
}

bool DesgloseCasilla::CmdGrabar_Click()
{
    // Only digits can be typed, but check what the lines hold before it
    // reaches the return.
    for (const desgloses::Linea &l : m_desglose.lineas) {
        campos::CajaMonto *caja = TxtMonto.value(l.indice);
        // Checking stops at the first bad line: it is reported by its box number and focused, and
        // the dialog stays open.
        if (!desgloses::LineaValida(caja->text())) {
            MensajeError(QStringLiteral("El monto de la casilla %1 no es válido").arg(l.casilla),
                         windowTitle());
            caja->setFocus();
            return false;
        }
    }
    // A line still focused shows its final form.
    if (auto *enfocada = qobject_cast<campos::CajaMonto *>(focusWidget()))
        enfocada->Sale();
    // Boxes are written in escritura order, each matched to its line by box number; a box in
    // escritura with no line is written nothing.
    for (int casilla : m_desglose.escritura)
        for (const desgloses::Linea &l : m_desglose.lineas)
            if (l.casilla == casilla)
                m_forma.Escribe(casilla, TxtMonto.value(l.indice)->text());
    // Only box 200 has its limit reset, after its lines are written and before the calculation
    // that rewrites its text.
    if (m_desglose.casilla == 200)
        LimitaCasilla();
    // When every line is empty, TxtTotal is empty and the box is written empty.
    if (m_desglose.totalEnCasilla)
        m_forma.Escribe(m_desglose.casilla, TxtTotal->text());
    Calcula();
    Cierra();
    return true;
}

void DesgloseCasilla::cmdCancelar_Click()
{
    // What the legal-norm annex left in its line stays.
    if (m_desglose.lineaNormas >= 0) {
        for (const desgloses::Linea &l : m_desglose.lineas)
            if (l.indice == m_desglose.lineaNormas)
                m_forma.Escribe(l.casilla, TxtMonto.value(l.indice)->text());
        LimitaCasilla();
        Calcula();
    }
    Cierra();
}

void DesgloseCasilla::AbreNormas()
{
    // casilla stays 0 when no line carries the legal-norm index, and then nothing opens.
    int casilla = 0;
    for (const desgloses::Linea &l : m_desglose.lineas)
        if (l.indice == m_desglose.lineaNormas)
            casilla = l.casilla;
    campos::CajaMonto *caja = TxtMonto.value(m_desglose.lineaNormas);
    if (!caja || casilla == 0)
        return;
    // The annex writes the box through the form's writer for that box. Reading it back shows what
    // the annex left, and the textChanged hook then updates the total.
    anexos::AbreLista<frmNorma>(this, m_forma.EscritorCasilla(casilla), QString::number(casilla));
    caja->setText(m_forma.Lee(casilla));
}
