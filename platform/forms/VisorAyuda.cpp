#include "platform/forms/VisorAyuda.h"

#include "platform/forms/VentanaModal.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace help {

namespace {

QPointer<QDialog> g_visor;

QDialog *NuevoVisor()
{
    auto *d = new QDialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::activeWindow());
    d->setObjectName(QStringLiteral("frmAyuda"));
    d->setWindowTitle(QStringLiteral("Ayuda"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::ApplicationModal);
    auto *pagina = new QTextBrowser(d);
    pagina->setObjectName(QStringLiteral("txtAyuda"));
    pagina->setOpenLinks(true);
    pagina->setOpenExternalLinks(false);
    auto *botones = new QDialogButtonBox(d);
    QPushButton *cerrar = botones->addButton(QStringLiteral("&Cerrar"),
                                             QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    QObject::connect(cerrar, &QPushButton::clicked, d, &QDialog::reject);
    auto *todo = new QVBoxLayout(d);
    todo->addWidget(pagina);
    todo->addWidget(botones);
    d->resize(640, 480);
    ventana::PreparaModal(d, {});
    return d;
}

} // namespace

bool showInViewer(const QString &page)
{
    const QFileInfo info(page);
    if (!info.isFile() || !info.isReadable())
        return false;
    if (!g_visor)
        g_visor = NuevoVisor();
    auto *pagina = g_visor->findChild<QTextBrowser *>(QStringLiteral("txtAyuda"));
    pagina->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    g_visor->show();
    g_visor->raise();
    g_visor->activateWindow();
    pagina->setFocus();
    return true;
}

QDialog *viewer()
{
    return g_visor;
}

} // namespace help
