#include "platform/forms/VisorAyuda.h"

#include "platform/forms/VentanaModal.h"
#include "platform/help.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace help {

namespace {

// The browser pane: it reads nothing but what the help may show, and follows
// only links to pages of the help.
class PaginaAyuda : public QTextBrowser
{
public:
    explicit PaginaAyuda(QWidget *parent)
        : QTextBrowser(parent)
    {
        setObjectName(QStringLiteral("txtAyuda"));
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, &PaginaAyuda::Sigue);
    }

    // Shows a page already read (and so known to be one the help may show).
    void Muestra(const QString &pagina, const QByteArray &html, const QString &ancla = QString())
    {
        m_leida = QFileInfo(pagina).absoluteFilePath();
        m_html = html;
        setSource(QUrl::fromLocalFile(m_leida));
        m_leida.clear();
        m_html.clear();
        if (!ancla.isEmpty())
            scrollToAnchor(ancla);
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? m_base.resolved(name) : name;
        if (type == QTextDocument::HtmlResource && !m_leida.isEmpty()
            && url.toLocalFile() == m_leida)
            return QVariant(m_html); // the page just read is not read again
        QByteArray datos;
        const bool ok = type == QTextDocument::HtmlResource ? readPage(url.toLocalFile(), &datos)
                                                            : readResource(url, &datos);
        // Refused: an empty value, never a null one, on which the document
        // would read the file itself.
        return QVariant(ok ? datos : QByteArray());
    }

protected:
    // Every page shown, the history's too, is the base of its relative names.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        m_base = name.isRelative() ? m_base.resolved(name) : name;
        QTextBrowser::doSetSource(name, type);
    }

private:
    void Sigue(const QUrl &enlace)
    {
        if (enlace.isRelative() && enlace.path().isEmpty() && enlace.hasFragment()) {
            scrollToAnchor(enlace.fragment());
            return;
        }
        const QUrl url = enlace.isRelative() ? m_base.resolved(enlace) : enlace;
        const QString local = localBelowHelp(url);
        if (!url.isLocalFile() || (local.isEmpty() && QFileInfo::exists(url.toLocalFile()))) {
            msg::show(QStringLiteral("Este enlace lleva fuera de la ayuda; no se abre."),
                      QStringLiteral("Ayuda"),
                      msg::Icon::Information,
                      msg::Buttons::Ok);
            return;
        }
        QByteArray html;
        if (local.isEmpty() || !readPage(local, &html)) {
            msg::show(QStringLiteral("No hay ayuda disponible para este tema."),
                      QStringLiteral("Ayuda"),
                      msg::Icon::Information,
                      msg::Buttons::Ok);
            return;
        }
        Muestra(url.toLocalFile(), html, url.fragment());
    }

    QUrl m_base; // the page shown: relative names resolve against it
    // The page being shown and its text, read once by whoever checked it.
    QString m_leida;
    QByteArray m_html;
};

QPointer<QDialog> g_visor;

QDialog *NuevoVisor()
{
    auto *d = new QDialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::activeWindow());
    d->setObjectName(QStringLiteral("frmAyuda"));
    d->setWindowTitle(QStringLiteral("Ayuda"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::ApplicationModal);
    auto *pagina = new PaginaAyuda(d);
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
    QByteArray html;
    if (!readPage(page, &html))
        return false;
    if (!g_visor)
        g_visor = NuevoVisor();
    auto *pagina = static_cast<PaginaAyuda *>(
        g_visor->findChild<QTextBrowser *>(QStringLiteral("txtAyuda")));
    pagina->Muestra(page, html);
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
