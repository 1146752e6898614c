#include "annexes/investments/forms/frmCondominio.h"

#include "core/anexos/ItemsDocumento.h"
#include "core/anexos/forms/CajaFiltrada.h"
#include "core/anexos/forms/CamposDetalle.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/mod_Combo.h"
#include "platform/Libreria.h"
#include "platform/forms/VentanaModal.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCondominio::frmCondominio(const anexos::Apertura &apertura, QWidget *padre)
    : QDialog(padre), m_tabla(QStringLiteral("TMP_F0762CONDOMI")), m_apertura(apertura)
{
    setObjectName(QStringLiteral("frmCondominio"));
    setWindowTitle(QStringLiteral("Condóminos"));
    ventana::PreparaModal(this, [this] { cmddetalle_Click(1); });
    setModal(true);
    auto *g = new QGridLayout(this);
    CboTipo = new QComboBox(this);
    CboTipo->setObjectName(QStringLiteral("CboTipo"));
    CboTipo->setMinimumContentsLength(30);
    txtDescDoc1 = new QLineEdit(this);
    txtDescDoc1->setObjectName(QStringLiteral("txtDescDoc1"));
    txtDescDoc1->setReadOnly(true);
    txtDescDoc1->setEnabled(false);
    TxtNumRUC = new anexos::CajaFiltrada(this);
    TxtNumRUC->setObjectName(QStringLiteral("TxtNumRUC"));
    TxtNumRUC->setMaxLength(15);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Documento"), this), 0, 0);
    g->addWidget(CboTipo, 0, 1);
    g->addWidget(txtDescDoc1, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Número de Documento"), this), 1, 0);
    g->addWidget(TxtNumRUC, 1, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    for (int i : {0, 1}) {
        auto *p = new QPushButton(i == 0 ? QStringLiteral("&Aceptar") : QStringLiteral("&Salir"), this);
        p->setObjectName(QStringLiteral("cmddetalle_%1").arg(i));
        p->setAutoDefault(false);
        b->addWidget(p);
        cmddetalle.insert(i, p);
        connect(p, &QPushButton::clicked, this, [this, i] { cmddetalle_Click(i); });
    }
    b->addStretch();
    g->addLayout(b, 2, 0, 1, 3);

    TxtNumRUC->saltaAlLlenar = true;
    TxtNumRUC->alTeclear = [] { gbModificado = true; };
    TxtNumRUC->filtro = anexos::FiltroNumeroSegunTipo(CboTipo);

    LlenaComboTipoDoc(CboTipo, 96, false);
    FijaAnchoCombo(this, CboTipo, 40);
    anexos::AnchoNombreDocumento(txtDescDoc1, CboTipo);
    CboTipo->setCurrentIndex(-1);
    connect(CboTipo, &QComboBox::currentIndexChanged, this, [this] { CboTipo_Click(); });
    cmddetalle.value(0)->setEnabled(!apertura.soloLectura);
}

QString frmCondominio::Codigo() const { return anexos::CodigoDocumento(CboTipo->currentText()); }

// The number is checked and stored without the blanks around it.
QString frmCondominio::Numero() const { return TxtNumRUC->text().trimmed(); }

void frmCondominio::Aviso(const QString &texto)
{
    msg::show(texto, windowTitle(), msg::Icon::Critical, msg::Buttons::Ok);
}

void frmCondominio::CboTipo_Click()
{
    anexos::MuestraNombreDocumento(txtDescDoc1, CboTipo);
    const QString codigo = Codigo();
    TxtNumRUC->setMaxLength(LongitudDocumento(codigo.isEmpty() ? QStringLiteral("0") : vb::NumberText(vb::Val(codigo))));
    const bool hayTipo = !codigo.isEmpty();
    TxtNumRUC->setEnabled(hayTipo);
    TxtNumRUC->clear();
    if (hayTipo)
        TxtNumRUC->setFocus();
}

void frmCondominio::LimpiaTextos()
{
    TxtNumRUC->clear();
    CboTipo->setCurrentIndex(-1);
    CboTipo->setFocus();
}

bool frmCondominio::ValidaCondomino(bool bNuevo)
{
    const QString codigo = Codigo();
    const QString numero = Numero();
    if (bNuevo && !codigo.isEmpty()) {
        db::Error e;
        const bool existe = m_tabla.Existe({{QStringLiteral("tip_doc_con"), vb::Val(codigo)}, {QStringLiteral("num_ruc"), numero}}, &e);
        if (e.isError()) {
            ErrorBaseDatos(e, false);
            return false;
        }
        if (existe) {
            libreria().MuestraMensaje(QStringLiteral("Ya se ingresó este condómino"), windowTitle(), 1, 0, 0);
            return false;
        }
    }
    if (codigo == QLatin1String("06") && numero == gsRuc) {
        Aviso(QStringLiteral("El RUC es igual al del declarante"));
        TxtNumRUC->setFocus();
        return false;
    }
    if (codigo.isEmpty()) {
        Aviso(QStringLiteral("Debe ingresar el tipo de documento del condómino"));
        if (CboTipo->isEnabled())
            CboTipo->setFocus();
        return false;
    }
    const bool ruc = vb::Val(codigo) == 6;
    if (!ValidaNumeroDoc(codigo, numero)) {
        Aviso(ruc ? QStringLiteral("La longitud del RUC no es válida") : QStringLiteral("La longitud del documento  no es válida"));
        TxtNumRUC->setFocus();
        return false;
    }
    if (ruc && !libreria().EsRucValido(numero)) {
        Aviso(QStringLiteral("El número de RUC no es válido"));
        TxtNumRUC->setFocus();
        return false;
    }
    return true;
}

bool frmCondominio::GrabarDet(bool bNuevo)
{
    db::Error e;
    const long cuenta = m_tabla.Cuenta({}, &e);
    if (!e.isError() && bNuevo && cuenta >= kMaximo) {
        Aviso(QStringLiteral("Solo puede ingresar hasta 50 condóminos"));
        return false;
    }
    const anexos::Fila clave{{QStringLiteral("tip_doc_con"), vb::Val(Codigo())}, {QStringLiteral("num_ruc"), Numero()}};
    if (!e.isError()) {
        gbEditando = true;
        if (bNuevo)
            m_tabla.Inserta(clave, &e);
        else
            m_tabla.Graba(clave, {}, &e);
    }
    if (e.isError()) {
        ErrorBaseDatos(e, true);
        gbEditando = false;
        return false;
    }
    gbEditando = false;
    libreria().MuestraMensaje(QStringLiteral("La información fue grabada satisfactoriamente. "), windowTitle(), 4, 0, 0);
    if (!bNuevo)
        accept();
    return true;
}

void frmCondominio::cmddetalle_Click(int index)
{
    if (index == 1) {
        accept();
        return;
    }
    if (index != 0 || m_apertura.soloLectura)
        return;
    if (!ValidaCondomino(bNuevoRuc) || !GrabarDet(bNuevoRuc))
        return;
    if (m_apertura.recarga)
        m_apertura.recarga();
    if (m_tabla.Cuenta() >= kMaximo) {
        Aviso(QStringLiteral("Solo puede ingresar hasta 50 condóminos"));
        accept();
        return;
    }
    LimpiaTextos();
}
