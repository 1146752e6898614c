#include "core/forms/FrmConsist.h"

#include "core/Globales.h"
#include "platform/cp1252.h"
#include "platform/forms/VentanaModal.h"
#include "platform/paths.h"
#include "platform/twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>

namespace {

FrmConsist::Impresion &impresion()
{
    static FrmConsist::Impresion f;
    return f;
}

void Ubica(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace

FrmConsist::FrmConsist(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsist"));
    setWindowTitle(QStringLiteral("Inconsistencias detectadas"));
    ventana::PreparaModal(this, [this] { CmdGrabar_Click(); });
    setFixedSize(twipsToPixels(8250), twipsToPixels(4125));
    setAttribute(Qt::WA_DeleteOnClose, false);

    Label1 = new QLabel(QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Ubica(Label1, 285, 120, 5010, 285);
    // The caption stays whole in the system font, however wide it draws.
    Label1->resize(qMax(Label1->width(), Label1->sizeHint().width()), Label1->height());

    TxtPreliminar = new QPlainTextEdit(this);
    TxtPreliminar->setObjectName(QStringLiteral("TxtPreliminar"));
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
    Ubica(TxtPreliminar, 240, 480, 7800, 2580);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    Ubica(cmdImprimir, 5160, 3615, 1305, 375);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmConsist::cmdImprimir_Click);

    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    Ubica(CmdGrabar, 6720, 3615, 1305, 375);
    CmdGrabar->setDefault(true);
    connect(CmdGrabar, &QPushButton::clicked, this, &FrmConsist::CmdGrabar_Click);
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
}

void FrmConsist::Muestra(QWidget *parent)
{
    FrmConsist form(parent);
    form.Form_Load();
    form.exec();
}

void FrmConsist::RegistraImpresion(Impresion imprimir)
{
    impresion() = std::move(imprimir);
}

void FrmConsist::cmdImprimir_Click()
{
    if (impresion())
        impresion()(*this);
}

void FrmConsist::CmdGrabar_Click()
{
    accept();
}
