/*
 * Asks for the page range of a report preview. The constructor lays out a read-only warning text,
 * with the page total placed over a gap in its first line, plus two filtered page boxes and two
 * buttons. The dialog widens when the font needs more room. Preliminar validates the range and
 * opens the preview for those pages while this dialog stays open; Cancelar closes it. PreparaModal
 * is given Cancelar's handler.
 */
#include "printing/forms/frmImpxPag.h"

#include "core/forms/CajaFiltrada.h"
#include "core/forms/MDIFrm.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/forms/VentanaModal.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "printing/forms/frmPreview.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

// The run of blanks in the first line is where the total box sits, and its position is measured
// from the words before it, so those spaces must stay. Lines end in CRLF, and the CRs are removed
// before display.
const QString kExplicacion = QStringLiteral(
    "El   reporte   generado   contiene                  página(s).\r\n"
    "\r\n"
    "Si  su  consulta  contiene  más  de  10  páginas  puede\r\n"
    "ocasionar la caída del programa debido a la saturación\r\n"
    "de la memoria de la computadora.\r\n"
    "\r\n"
    "Se  recomienda  imprimir  en  rangos  no  mayores a 10\r\n"
    "páginas.");

// A page box as a whole number of pages: the number its text spells from the
// start (blanks anywhere passed over), rounded half to even.
double numeroDe(const QLineEdit *caja)
{
    // Example: " 1 2" becomes "12"; "2.5" rounds to 2 and "3.5" to 4.
    QString t = caja->text();
    t.remove(QLatin1Char(' '));
    return vb::RoundHalfEven(vb::Val(t));
}

void fuenteNegrita(QWidget *w)
{
    // The text and the total share this font, so the gap measured with it lines the total up with
    // what is drawn.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w->setFont(f);
}

// The page boxes take digits, the point and blanks.
campos::CajaFiltrada::Filtro FiltroPaginas()
{
    return [](int codigo, const campos::CajaFiltrada::Escritura &) {
        // Code 8 is backspace; every other key maps to 0.
        const bool vale = (codigo >= '0' && codigo <= '9') || codigo == '.' || codigo == ' '
                          || codigo == 8;
        return vale ? codigo : 0;
    };
}

} // namespace

frmImpxPag::frmImpxPag(int paginas, const QString &archivo, QWidget *parent)
    : QDialog(parent ? parent : mainWindow())
    , m_tag(archivo)
{
    setObjectName(QStringLiteral("frmImpxPag"));
    ventana::PreparaModal(this, [this] { cmdAccion_Click(1); });
    setModal(true);
    setFixedSize(twipsToPixels(5445), twipsToPixels(3570));
    const QString n = QString::number(paginas);
    setWindowTitle(QStringLiteral("Impresión de ") + n + QStringLiteral(" páginas"));

    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setGeometry(twipsToPixels(240),
                         twipsToPixels(120),
                         twipsToPixels(4875),
                         twipsToPixels(1695));
    m_texto->setFrameShape(QFrame::NoFrame);
    m_texto->setReadOnly(true);
    m_texto->setFocusPolicy(Qt::NoFocus);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without wrapping, each designed line stays whole, so the width loop below measures lines as
    // they are drawn.
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texto->setPlainText(QString(kExplicacion).remove(QLatin1Char('\r')));
    fuenteNegrita(m_texto);
    bloqueo::TextoDeVentana(m_texto);

    // The total shows the same number as the title, and ValidaRango compares the range against it.
    m_total = new QLineEdit(n, this);
    m_total->setObjectName(QStringLiteral("txtTotPaginas"));
    m_total->setFrame(false);
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setTextMargins(0, 0, 0, 0);
    fuenteNegrita(m_total);
    bloqueo::TextoDeVentana(m_total);

    // The explanation keeps its whole lines in this font: the dialog widens
    // when they need it, and the total lies over the gap of the first line.
    const QFontMetrics fm(m_texto->font());
    // The document margin offsets the text inside the editor, so both the width check and the
    // total's position add it.
    const int margen = int(m_texto->document()->documentMargin());
    int anchoTexto = 0;
    for (const QString &linea : m_texto->toPlainText().split(QLatin1Char('\n')))
        anchoTexto = qMax(anchoTexto, fm.horizontalAdvance(linea));
    // Widens by the longest line plus both margins and 4 spare pixels, or not at all. For example,
    // a 330-pixel line with a margin of 4 in a 325-pixel box gives extra = 330 + 8 + 4 − 325 = 17.
    const int extra = qMax(0, anchoTexto + 2 * margen + 4 - m_texto->width());
    setFixedSize(width() + extra, height());
    m_texto->resize(m_texto->width() + extra, m_texto->height());
    // hueco is the width of the words before the blank run, including one space, so the total
    // starts where the gap does. The box is 16 spaces wide and one line high.
    const int hueco = fm.horizontalAdvance(QStringLiteral("El   reporte   generado   contiene "));
    m_total->setGeometry(m_texto->x() + margen + hueco,
                         m_texto->y() + margen,
                         fm.horizontalAdvance(QString(16, QLatin1Char(' '))),
                         fm.height());

    auto *marco = new QGroupBox(QStringLiteral("Imprimir"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(twipsToPixels(300),
                       twipsToPixels(1920),
                       twipsToPixels(4875) + extra,
                       twipsToPixels(915));
    auto *l2 = new QLabel(QStringLiteral("&Desde :"), marco);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->setGeometry(twipsToPixels(660), twipsToPixels(405), twipsToPixels(675), twipsToPixels(315));
    m_desde = new campos::CajaFiltrada(FiltroPaginas(), false, marco);
    m_desde->setText(QStringLiteral("1"));
    m_desde->setObjectName(QStringLiteral("txtPagDesde"));
    // The page boxes have no paste guard: a paste goes through their filter.
    m_desde->FijaGuarda(campos::SinGuarda);
    m_desde->setGeometry(twipsToPixels(1440),
                         twipsToPixels(360),
                         twipsToPixels(615),
                         twipsToPixels(315));
    leyenda::Rotula(l2, {m_desde});
    auto *l1 = new QLabel(QStringLiteral("&Hasta :"), marco);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setGeometry(twipsToPixels(2640), twipsToPixels(405), twipsToPixels(615), twipsToPixels(315));
    m_hasta = new campos::CajaFiltrada(FiltroPaginas(), false, marco);
    m_hasta->setText(QStringLiteral("1"));
    m_hasta->setObjectName(QStringLiteral("txtPagHasta"));
    m_hasta->FijaGuarda(campos::SinGuarda);
    m_hasta->setGeometry(twipsToPixels(3360),
                         twipsToPixels(360),
                         twipsToPixels(615),
                         twipsToPixels(315));
    leyenda::Rotula(l1, {m_hasta});

    const QStringList textos{QStringLiteral("&Preliminar"), QStringLiteral("&Cancelar")};
    for (int i = 0; i < 2; ++i) {
        m_accion[i] = new QPushButton(textos.at(i), this);
        m_accion[i]->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        // Both buttons move right by the widening, so they keep their distance from the right
        // edge.
        m_accion[i]->setGeometry(twipsToPixels(i == 0 ? 1680 : 3555) + extra,
                                 twipsToPixels(3000),
                                 twipsToPixels(1620),
                                 twipsToPixels(375));
        connect(m_accion[i], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
    // Enter in the dialog presses Preliminar.
    m_accion[0]->setDefault(true);
    // Enter in a page box presses the default button.
    for (campos::CajaFiltrada *caja : {m_desde, m_hasta})
        caja->alEnter = [this] { m_accion[0]->click(); };
    // Tab goes Desde, Hasta, Preliminar, Cancelar; the text and total take no focus.
    setTabOrder(m_desde, m_hasta);
    setTabOrder(m_hasta, m_accion[0]);
    setTabOrder(m_accion[0], m_accion[1]);
    m_desde->setFocus();
}

bool frmImpxPag::ValidaRango(report::RangoHojas *rango)
{
    // Each failure shows its message under the dialog's title, puts focus on the box at fault and
    // returns false, so the caller stops.
    const auto error = [this](const QString &texto, QLineEdit *caja) {
        msg::show(texto, windowTitle(), msg::Icon::Critical, msg::Buttons::Ok);
        caja->setFocus();
        return false;
    };
    // The checks take the pages as they will be used: rounded to whole pages.
    const double total = numeroDe(m_total);
    // d is read before the blank check; a blank box would give 0, but the blank message is shown
    // first.
    const double d = numeroDe(m_desde);
    if (m_desde->text().trimmed().isEmpty())
        return error(QStringLiteral("Ingrese página de inicio"), m_desde);
    if (d <= 0)
        return error(QStringLiteral("Página inicial debe ser a partir de 1"), m_desde);
    // With 12 pages, Desde 13 fails here, while Desde 12.4 rounds to 12 and passes.
    if (total < d)
        return error(QStringLiteral(
                         "Página inicial no debe ser mayor a total de páginas del reporte"),
                     m_desde);
    if (m_hasta->text().trimmed().isEmpty())
        return error(QStringLiteral("Ingrese página de Fin"), m_hasta);
    const double h = numeroDe(m_hasta);
    // Hasta is compared only with Desde, not with the total; for example, Desde 3 with Hasta 2
    // fails.
    if (h < d)
        return error(QStringLiteral("Página inicial no debe ser mayor a página final"), m_hasta);
    // Both values are already whole after rounding. With 12 pages, Desde 1 and Hasta 40 give the
    // range 1 to 12.
    rango->desde = int(d);
    // A last page beyond the report is its last page.
    rango->hasta = int(qMin(h, total));
    return true;
}

void frmImpxPag::cmdAccion_Click(int indice)
{
    // Cancelar ends the dialog as Accepted, and frmImprimir does not look at the result.
    if (indice == 1) {
        done(QDialog::Accepted);
        return;
    }
    if (indice != 0)
        return;
    report::RangoHojas rango;
    if (!ValidaRango(&rango))
        return;
    // The preview runs modally; when it closes, this dialog is still open for another range.
    MuestraReporte(m_tag, QStringLiteral("Vprevia"), rango);
}
