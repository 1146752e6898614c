#include "programs/mirdal-ayuda/forms/VisorAyuda.h"

#include "platform/help.h"
#include "platform/messages.h"
#include "programs/mirdal-ayuda/forms/EncimaDelDuenio.h"
#include "programs/mirdal-ayuda/lecturaayuda.h"
#include "programs/mirdal-ayuda/recursosayuda.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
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

    // Shows a page already read (and so known to be one the help may show),
    // laid out whole.
    void Muestra(const QString &pagina, const QByteArray &html, const QString &ancla = QString())
    {
        m_leida = QFileInfo(pagina).absoluteFilePath();
        m_html = html;
        setSource(QUrl::fromLocalFile(m_leida));
        m_leida.clear();
        m_html.clear();
        // The layout runs in steps as the pane is painted; the page counts
        // as shown once all of it is laid out.
        document()->documentLayout()->documentSize();
        if (!ancla.isEmpty())
            scrollToAnchor(ancla);
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? m_base.resolved(name) : name;
        if (type == QTextDocument::HtmlResource) {
            if (!m_leida.isEmpty() && url.toLocalFile() == m_leida)
                return QVariant(m_html); // the page just read is not read again
            QByteArray html;
            return QVariant(readPage(url.toLocalFile(), &html) ? html : QByteArray());
        }
        if (type == QTextDocument::ImageResource) {
            // Refused, the image is an empty one: on a null one the
            // document would load the file named itself.
            const QPixmap imagen = m_recursos.imagen(url);
            return imagen.isNull() ? QVariant(Vacia()) : QVariant(imagen);
        }
        // Refused, an empty value, never a null one: on that too the
        // document would read the file itself.
        return QVariant(type == QTextDocument::StyleSheetResource ? m_recursos.hojaDeEstilo(url)
                                                                  : QByteArray());
    }

protected:
    // Every page shown, the history's too, is the base of its relative names
    // and starts with the whole allowance of resources.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        m_base = name.isRelative() ? m_base.resolved(name) : name;
        m_recursos.nuevaPagina();
        QTextBrowser::doSetSource(name, type);
    }

private:
    static QPixmap Vacia()
    {
        QPixmap vacia(1, 1);
        vacia.fill(Qt::transparent);
        return vacia;
    }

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
            tellNoHelp();
            return;
        }
        Muestra(url.toLocalFile(), html, url.fragment());
    }

    QUrl m_base; // the page shown: relative names resolve against it
    RecursosDePagina m_recursos;
    // The page being shown and its text, read once by whoever checked it.
    QString m_leida;
    QByteArray m_html;
};

} // namespace

VisorAyuda::VisorAyuda(QWidget *padre)
    : QDialog(padre)
    , m_pagina(new PaginaAyuda(this))
    , m_encima(new EncimaDelDuenio(this))
{
    setObjectName(QStringLiteral("frmAyuda"));
    setWindowTitle(QStringLiteral("Ayuda"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    auto *botones = new QDialogButtonBox(this);
    QPushButton *cerrar = botones->addButton(QStringLiteral("&Cerrar"),
                                             QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pagina);
    todo->addWidget(botones);
    resize(640, 480);
}

bool VisorAyuda::Muestra(const QString &pagina, quint64 duenio)
{
    QByteArray html;
    if (!readPage(pagina, &html))
        return false;
    // Shown first, so that the page is laid out at the window's width.
    show();
    static_cast<PaginaAyuda *>(m_pagina)->Muestra(pagina, html);
    m_pagina->viewport()->repaint();
    m_encima->Fija(duenio);
    activateWindow();
    m_pagina->setFocus();
    return true;
}

} // namespace help
