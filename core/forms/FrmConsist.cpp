#include "core/forms/FrmConsist.h"

#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "platform/cp1252.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/paths.h"
#include "platform/twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

FrmConsist::FrmConsist(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsist"));
    setWindowTitle(QStringLiteral("Inconsistencias detectadas"));
    // It takes its size from its findings (AjustaALineas), whatever window
    // it opens over.
    ventana::PreparaModal(this, [this] { CmdGrabar_Click(); }, ventana::Tamano::Propio);
    setAttribute(Qt::WA_DeleteOnClose, false);

    TxtPreliminar = new QPlainTextEdit(this);
    TxtPreliminar->setObjectName(QStringLiteral("TxtPreliminar"));
    Label1
        = leyenda::Nueva(QStringLiteral(
                             "En su declaración se han detectado las siguientes inconsistencias :"),
                         this,
                         {TxtPreliminar});
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtPreliminar->setReadOnly(true);
    TxtPreliminar->setFrameShape(QFrame::NoFrame);
    TxtPreliminar->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fijo(QStringLiteral("Courier New"));
    fijo.setStyleHint(QFont::TypeWriter);
    fijo.setFixedPitch(true);
    fijo.setPointSizeF(8.25);
    TxtPreliminar->setFont(fijo);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmConsist::cmdImprimir_Click);

    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdGrabar->setDefault(true);
    connect(CmdGrabar, &QPushButton::clicked, this, &FrmConsist::CmdGrabar_Click);

    // The caption above the list, the list filling the window, the buttons
    // at its foot on the right.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(TxtPreliminar, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton *b : {cmdImprimir, CmdGrabar}) {
        b->setMinimumWidth(twipsToPixels(1305));
        botones->addWidget(b);
    }
    todo->addLayout(botones);
    setFixedSize(twipsToPixels(8250), twipsToPixels(4125));
}

void FrmConsist::Form_Load()
{
    QFile archivo(localPath(gsRutaArchivo));
    QString texto;
    if (archivo.open(QIODevice::ReadOnly)) {
        texto = cp1252::decode(archivo.readAll());
        // The file's CR LF line ends show as plain line breaks.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        archivo.close();
    }
    TxtPreliminar->setPlainText(texto);
    AjustaALineas();
}

void FrmConsist::AjustaALineas()
{
    // Wide enough for the longest finding and tall enough for all of them,
    // as far as the screen allows: no finding runs past the right edge.
    const QFontMetrics fm(TxtPreliminar->font());
    const QStringList lineas = TxtPreliminar->toPlainText().split(QLatin1Char('\n'));
    int ancho = 0;
    for (const QString &l : lineas)
        ancho = qMax(ancho, fm.horizontalAdvance(l));
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TxtPreliminar);
    const int margen = 2 * int(std::ceil(TxtPreliminar->document()->documentMargin()))
                       + 2 * TxtPreliminar->frameWidth();
    const QSize caja(ancho + margen + barra + 2,
                     int(lineas.size()) * fm.lineSpacing() + margen + barra + 2);
    // The window around the list: what the layout gives the rest.
    layout()->activate();
    const QSize fuera = size() - TxtPreliminar->geometry().size();
    medidas::Crece(this, caja + fuera);
}

void FrmConsist::Muestra(QWidget *parent)
{
    FrmConsist form(parent);
    form.Form_Load();
    form.exec();
}

void FrmConsist::cmdImprimir_Click()
{
    formularios::abre(kImpresion, this);
}

void FrmConsist::CmdGrabar_Click()
{
    accept();
}
