#include "core/forms/MDIFrm.h"

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/forms/UbicaFormulario.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/help.h"

#include <QKeyEvent>
#include <QStatusBar>

namespace {
MDIFrm *g_main = nullptr;
}

MDIFrm *mainWindow() { return g_main; }

MDIFrm::MDIFrm(QWidget *parent) : QMainWindow(parent)
{
    g_main = this;
    setObjectName(QStringLiteral("MDIFrm"));
    setWindowTitle(QStringLiteral("0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0"));
    setStyleSheet(QStringLiteral("QMainWindow { background: #c0c0c0; }"));
    m_barra = new BarradeEstadoVUK(this);
    statusBar()->addPermanentWidget(m_barra, 1);
    statusBar()->setSizeGripEnabled(false);
}

MDIFrm::~MDIFrm()
{
    if (g_main == this)
        g_main = nullptr;
}

bool MDIFrm::Load()
{
    UbicaFormulario(this, 0, 0, 7320, 9555);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    show();
    LeeConfiguracion();
    if (!ConectaBase())
        return false;
    gsFormulario = QStringLiteral("0762");
    help::setHelpFile(gsSysPath + gsFormulario + QStringLiteral("\\") + QStringLiteral("Mirdal"));
    m_barra->setNumdoc(QString());
    m_barra->setRazonsocial(QString());
    m_barra->setFormulario(gsFormulario);
    m_barra->setPeriodo_ejercicio(gsPeriodo);
    m_barra->setEsruc(1);
    m_helpContext = 1039;
    return true;
}

void MDIFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        help::showContext(m_helpContext);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
