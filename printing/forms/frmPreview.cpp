/*
 * Shows a report file from the report folder one page at a time, or prints it. MuestraReporte is
 * the entry point: for Vprevia it builds the preview, whose Form_Load reads the file into one
 * hidden surface widget per page and shows the first. Any other type prints directly. Each surface
 * is a fixed-size child of a white viewport, moved under it by two scroll bars whose values are in
 * twips. The toolbar pages back and forth, prints with the same range, or closes.
 */
#include "printing/forms/frmPreview.h"

#include "core/Globales.h"
#include "core/forms/MDIFrm.h"
#include "platform/forms/VentanaModal.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "printing/forms/ImpresoraQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// The page surface's size in twips; PreparaPagina maps this design size onto the widget's
// rectangle.
constexpr int kAnchoSuperficie = 17000; // twips
constexpr int kAltoSuperficie = 30000;
// Used to turn the viewport's pixel size back into twips when the scroll bars' reach is
// recomputed.
constexpr int kTwipsPorPixel = 15;
// The design's viewport (9240 x 5040 twips) and how far into the page its
// scroll bars reached (x 6900 and y 11000 beyond it).
constexpr int kAnchoVista = 9240;
constexpr int kAltoVista = 5040;
// At the design width, the horizontal bar therefore reaches 16140 − 9240 = 6900 twips.
constexpr int kAnchoAlcanzable = kAnchoVista + 6900;
constexpr int kAltoAlcanzable = kAltoVista + 11000;

QString rutaLocal(const QString &archivo)
{
    // The folder and name are joined with a backslash, and the whole path is passed through
    // localPath.
    return localPath(gsRutaRpt + QLatin1Char('\\') + archivo);
}

// Prints the pages of the range of a report file of the report folder.  A
// document that went into a file (there is no print queue) says which, once
// the file holds it whole: a print again of the same report takes a name of
// its own.
bool imprime(const QString &archivo, const std::optional<report::RangoHojas> &rango)
{
    const QString ruta = rutaLocal(archivo);
    std::unique_ptr<report::Impresora> impresora = CreaImpresora(ruta);
    // A failed read is shown by MuestraFalloLectura; the saved-file message follows only a
    // successful read.
    const report::Lectura l = report::LeeImpresion(ruta, rango, *impresora);
    report::MuestraFalloLectura(l);
    const QString escrito = impresora->archivoEscrito();
    if (l.ok() && !escrito.isEmpty())
        msg::show(QStringLiteral("El reporte se guardó en el archivo ")
                      + QDir::toNativeSeparators(escrito),
                  QStringLiteral("Impresión"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
    return l.ok();
}

} // namespace

SuperficiePrevia::SuperficiePrevia(QWidget *parent, report::Superficie superficie)
    : QWidget(parent)
    , m_superficie(std::move(superficie))
{
    // The surface keeps the full page size; the viewport shows part of it.
    setFixedSize(twipsToPixels(kAnchoSuperficie), twipsToPixels(kAltoSuperficie));
    // paintEvent fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SuperficiePrevia::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_superficie.fondo);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on, drawing is in the page's twips, scaled onto the widget rectangle.
    report::PreparaPagina(p, rect(), QSizeF(kAnchoSuperficie, kAltoSuperficie));
    report::PintorTrazos pintor(p);
    for (const report::Trazo &t : m_superficie.trazos)
        pintor.pinta(t);
    p.end();
    // Emitted after the painter has ended, on every repaint.
    Q_EMIT pintada();
}

frmPreview::frmPreview(const QString &sRut,
                       const std::optional<report::RangoHojas> &rango,
                       QWidget *parent)
    : QDialog(parent ? parent : mainWindow())
    , m_sRut(sRut)
    , m_rango(rango)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Presentación Preliminar"));
    // PreparaModal is given Salir's handler (button 5).
    ventana::PreparaModal(
        this, [this] { tlbPrevia_ButtonClick(5); }, ventana::Tamano::Propio);
    setModal(true);

    // The page shows in the viewport; the scroll bars move it under it.
    m_fondo = new QWidget(this);
    m_fondo->setObjectName(QStringLiteral("picFondo"));
    m_fondo->setMinimumSize(twipsToPixels(3000), twipsToPixels(2000));
    m_fondo->setAutoFillBackground(true);
    QPalette pal = m_fondo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_fondo->setPalette(pal);
    // The filter catches the viewport's resizes, so the bars' reach follows its size.
    m_fondo->installEventFilter(this);

    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("vsbPic_0"));
    // These ranges fit the design viewport; ajustaBarras recomputes the maxima once the viewport
    // has its real size.
    m_vertical->setRange(0, kAltoAlcanzable - kAltoVista);
    m_vertical->setSingleStep(400);
    m_vertical->setPageStep(400);
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("HScroll1"));
    m_horizontal->setRange(0, kAnchoAlcanzable - kAnchoVista);
    // Steps are in twips, like the values: 400 per vertical step or page, 45 per horizontal arrow
    // and 1000 per horizontal page.
    m_horizontal->setSingleStep(45);
    m_horizontal->setPageStep(1000);
    connect(m_vertical, &QScrollBar::valueChanged, this, [this] { colocaSuperficie(); });
    connect(m_horizontal, &QScrollBar::valueChanged, this, [this] { colocaSuperficie(); });

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tlbPrevia"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList textos{QStringLiteral("Pag Anterior"),
                             QStringLiteral("Pag Sgt"),
                             QStringLiteral("Imprimir"),
                             QStringLiteral("Salir")};
    for (int i = 0; i < textos.size(); ++i) {
        QAction *a = m_toolbar->addAction(textos.at(i));
        // Actions are numbered 2 to 5 so they match tlbPrevia_ButtonClick's cases.
        a->setObjectName(QStringLiteral("tlbPrevia_%1").arg(i + 2));
        connect(a, &QAction::triggered, this, [this, i] { tlbPrevia_ButtonClick(i + 2); });
    }

    auto *rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(0);
    rejilla->addWidget(m_fondo, 0, 0);
    rejilla->addWidget(m_vertical, 0, 1);
    rejilla->addWidget(m_horizontal, 1, 0);
    rejilla->addWidget(m_toolbar, 2, 0, 1, 2);
    // The user may make it larger or smaller; it opens showing the page's
    // whole width and as much of its height as the screen allows.
    setSizeGripEnabled(true);
    // Full reach in pixels plus the vertical bar's width, and in height the horizontal bar and the
    // toolbar; then capped to the screen less 40 by 80 pixels.
    QSize tamano(twipsToPixels(kAnchoAlcanzable) + m_vertical->sizeHint().width(),
                 twipsToPixels(kAltoAlcanzable) + m_horizontal->sizeHint().height()
                     + m_toolbar->sizeHint().height());
    if (QScreen *pantalla = screen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() - QSize(40, 80));
    resize(tamano);
}

bool frmPreview::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_fondo && evento->type() == QEvent::Resize)
        ajustaBarras();
    return QDialog::eventFilter(objeto, evento);
}

void frmPreview::ajustaBarras()
{
    // The bars reach as far into the page as the design's viewport did,
    // whatever the viewport's size now.
    m_vertical->setMaximum(qMax(0, kAltoAlcanzable - m_fondo->height() * kTwipsPorPixel));
    m_horizontal->setMaximum(qMax(0, kAnchoAlcanzable - m_fondo->width() * kTwipsPorPixel));
    // setMaximum may not change the value, so the page is placed again explicitly.
    colocaSuperficie();
}

void frmPreview::wheelEvent(QWheelEvent *e)
{
    // The wheel scrolls anywhere in the dialog; Shift sends it to the horizontal bar.
    QCoreApplication::sendEvent((e->modifiers() & Qt::ShiftModifier) ? m_horizontal : m_vertical, e);
}

bool frmPreview::Form_Load()
{
    report::VistaPrevia vista;
    const report::Lectura l = report::LeePrevia(rutaLocal(m_sRut), m_rango, &vista);
    report::MuestraFalloLectura(l);
    // Only a malformed file stops the preview. Other failed reads have already shown their
    // message, and the preview still opens, possibly with no pages.
    if (l.estado == report::Lectura::Estado::Malformada)
        return false;
    for (int i = 0; i < vista.superficies.size(); ++i) {
        auto *s = new SuperficiePrevia(m_fondo, vista.superficies.at(i));
        s->setObjectName(QStringLiteral("picPrevia_%1").arg(i));
        // Every surface starts hidden; pMostrar(0) shows the first.
        s->setVisible(false);
        m_superficies << s;
    }
    pMostrar(0);
    return true;
}

void frmPreview::colocaSuperficie()
{
    // QList::value gives nullptr outside the list, so an empty preview places nothing. The page is
    // shifted left by 100 twips plus the horizontal value, and up by the vertical value.
    if (SuperficiePrevia *s = m_superficies.value(m_nroHoja))
        s->move(-twipsToPixels(100) - twipsToPixels(m_horizontal->value()),
                -twipsToPixels(m_vertical->value()));
}

void frmPreview::pMostrar(int nroHoja)
{
    // 0 goes to the first page, −2 back and −1 forward, each stopping at the ends; any other value
    // keeps the current page.
    int n = m_nroHoja;
    if (nroHoja == 0)
        n = 0;
    else if (nroHoja == -2 && m_nroHoja > 0)
        n = m_nroHoja - 1;
    else if (nroHoja == -1 && m_nroHoja != iTotHojas() - 1)
        n = m_nroHoja + 1;
    m_nroHoja = n;
    for (int i = 0; i < m_superficies.size(); ++i)
        m_superficies.at(i)->setVisible(i == n);
    // Every page change returns to the top of the page; the horizontal position is kept.
    m_vertical->setValue(0);
    colocaSuperficie();
}

void frmPreview::tlbPrevia_ButtonClick(int indice)
{
    switch (indice) {
    case 2:
        pMostrar(-2);
        break;
    case 3:
        pMostrar(-1);
        break;
    case 4:
        // The same file with the same range; a print that fails closes the
        // preview as well.
        if (!imprime(m_sRut, m_rango))
            done(QDialog::Rejected);
        break;
    case 5:
        // Salir closes as Accepted; MuestraReporte returns true once exec ends, whatever the
        // result.
        done(QDialog::Accepted);
        break;
    default:
        break;
    }
}

bool MuestraReporte(const QString &sNombreArchivo,
                    const QString &sTipo,
                    const std::optional<report::RangoHojas> &rango)
{
    // Only the exact text Vprevia opens the preview; frmImprimir's Imprimir passes another text,
    // so it prints.
    if (sTipo == QLatin1String("Vprevia")) {
        frmPreview previa(sNombreArchivo, rango);
        // A malformed file returns false before the dialog is shown.
        if (!previa.Form_Load())
            return false;
        previa.exec();
        return true;
    }
    // Printing returns whether the file was read successfully.
    return imprime(sNombreArchivo, rango);
}
