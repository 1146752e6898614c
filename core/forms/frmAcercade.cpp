/*
 * Builds a fixed-size modal about box with an icon, the product title, a caption with the version
 * beneath it in a borderless read-only field, and a default Aceptar button that accepts the
 * dialog. The modal helper is given the same handler as the button, so both close the box the same
 * way.
 */
#include "core/forms/frmAcercade.h"

#include "core/forms/Puntero.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/VentanaModal.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

frmAcercade::frmAcercade(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAcercade"));
    setWindowTitle(QStringLiteral("Acerca de Velorian "));
    ventana::PreparaModal(this, [this] { cmdAceptar_Click(); });

    auto *imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("picIcon"));
    // The picture is the style's standard information icon at 48 x 48 pixels.
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    auto *titulo = new QLabel(QStringLiteral("Velorian"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont grande = titulo->font();
    grande.setPointSize(20);
    grande.setBold(true);
    titulo->setFont(grande);

    m_version = new QLineEdit(this);
    m_version->setObjectName(QStringLiteral("txtVersion"));
    // Read-only and frameless, so the version reads as plain text while it can still be selected
    // and copied.
    m_version->setReadOnly(true);
    m_version->setFrame(false);

    // The version is the version of the product above it.
    QLabel *producto
        = leyenda::Nueva(QStringLiteral(
                             "Formulario 0762 - Declaración Pago Anual del Impuesto a la Renta\n"
                             "Persona Natural - Otras Rentas - Ejercicio 2005"),
                         this,
                         {m_version});
    producto->setObjectName(QStringLiteral("lblProducto"));

    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &frmAcercade::cmdAceptar_Click);

    auto *layout = new QGridLayout(this);
    // The icon spans the first three rows of column 0, and the texts and the button stack in
    // column 1.
    layout->addWidget(imagen, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(titulo, 0, 1);
    layout->addWidget(producto, 1, 1);
    layout->addWidget(m_version, 2, 1);
    layout->addWidget(aceptar, 3, 1, Qt::AlignRight);
    // The size is frozen at the layout's hint once every widget is placed, so the box cannot be
    // resized.
    setFixedSize(sizeHint());

    // Loading.
    m_version->setText(QStringLiteral("Versión 1.0"));
    // Restores the default pointer in case the command that opened the box left the hourglass
    // showing.
    PunteroNormal();
}

void frmAcercade::cmdAceptar_Click()
{
    accept();
}
