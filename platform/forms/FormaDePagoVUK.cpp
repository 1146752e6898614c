#include "platform/forms/FormaDePagoVUK.h"

#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

FormaDePagoVUK::FormaDePagoVUK(QWidget *parent, QLineEdit *numeroCheque)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormaDePagoVUK1"));
    auto *grid = new QGridLayout(this);
    m_cheque = new QRadioButton(QStringLiteral("Cheque"), this);
    m_cheque->setObjectName(QStringLiteral("optCheque"));
    m_efectivo = new QRadioButton(QStringLiteral("Efectivo"), this);
    m_efectivo->setObjectName(QStringLiteral("optEfectivo"));
    m_group = new QButtonGroup(this);
    m_group->addButton(m_cheque);
    m_group->addButton(m_efectivo);
    m_banco = new QComboBox(this);
    m_banco->setObjectName(QStringLiteral("cboBanco"));
    if (numeroCheque) {
        m_numcheque = numeroCheque;
        m_numcheque->setParent(this);
    } else {
        m_numcheque = new QLineEdit(this);
        m_numcheque->setMaxLength(15);
    }
    m_numcheque->setObjectName(QStringLiteral("txtNumCheque"));
    m_importe = new QLabel(this);
    m_importe->setObjectName(QStringLiteral("lblImporte"));
    m_importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A whole box around the amount, like the fields above it.
    m_importe->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_importe->setMinimumHeight(m_numcheque->sizeHint().height());
    // Each caption names what stands beside it; the question's options and
    // the amount keep their own text for a name.
    auto *pregunta = new QLabel(QStringLiteral("Forma de pago:"), this);
    leyenda::Senala(pregunta, m_cheque);
    grid->addWidget(pregunta, 0, 0);
    grid->addWidget(m_cheque, 0, 1);
    grid->addWidget(m_efectivo, 0, 2);
    grid->addWidget(leyenda::Nueva(QStringLiteral("Banco:"), this, {m_banco}), 1, 0);
    grid->addWidget(m_banco, 1, 1, 1, 2);
    grid->addWidget(leyenda::Nueva(QStringLiteral("Nro. Cheque:"), this, {m_numcheque}), 2, 0);
    grid->addWidget(m_numcheque, 2, 1, 1, 2);
    auto *importe = new QLabel(QStringLiteral("Importe a pagar:"), this);
    leyenda::Senala(importe, m_importe);
    grid->addWidget(importe, 3, 0);
    grid->addWidget(m_importe, 3, 1, 1, 2);
    m_banco->addItem(QString(), QStringLiteral("XX"));
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on) {
            updateEnabled();
            Q_EMIT changed();
        }
    });
    connect(m_banco, &QComboBox::currentIndexChanged, this, &FormaDePagoVUK::changed);
    connect(m_numcheque, &QLineEdit::textChanged, this, &FormaDePagoVUK::changed);
    updateEnabled();
}

void FormaDePagoVUK::setBancos(const QList<QPair<QString, QString>> &bancos)
{
    const QString current = banco();
    m_banco->blockSignals(true);
    m_banco->clear();
    m_banco->addItem(QString(), QStringLiteral("XX"));
    for (const auto &b : bancos)
        m_banco->addItem(b.first + QStringLiteral(" - ") + b.second.trimmed(), b.first);
    m_banco->blockSignals(false);
    setBanco(current);
}

QString FormaDePagoVUK::formapago() const
{
    if (m_cheque->isChecked())
        return QStringLiteral("C");
    if (m_efectivo->isChecked())
        return QStringLiteral("E");
    return QStringLiteral("XX");
}

QString FormaDePagoVUK::banco() const
{
    const QString code = m_banco->currentData().toString();
    return code.isEmpty() ? QStringLiteral("XX") : code;
}

QString FormaDePagoVUK::numcheque() const
{
    return m_numcheque->text();
}
QString FormaDePagoVUK::importe() const
{
    return m_importe->text();
}
QString FormaDePagoVUK::habilitado() const
{
    return m_habilitado ? QStringLiteral("True") : QStringLiteral("False");
}

void FormaDePagoVUK::setFormapago(const QString &v)
{
    const QString t = v.trimmed().toUpper();
    if (t == QLatin1String("C")) {
        m_cheque->setChecked(true);
    } else if (t == QLatin1String("E")) {
        m_efectivo->setChecked(true);
    } else {
        m_group->setExclusive(false);
        m_cheque->setChecked(false);
        m_efectivo->setChecked(false);
        m_group->setExclusive(true);
        updateEnabled();
        Q_EMIT changed();
    }
}

void FormaDePagoVUK::setBanco(const QString &v)
{
    int i = m_banco->findData(v.trimmed());
    if (i < 0)
        i = 0;
    m_banco->setCurrentIndex(i);
}

void FormaDePagoVUK::setNumcheque(const QString &v)
{
    m_numcheque->setText(v);
}
void FormaDePagoVUK::setImporte(const QString &v)
{
    m_importe->setText(v);
}

void FormaDePagoVUK::setHabilitado(const QString &v)
{
    m_habilitado = v.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
    updateEnabled();
}

void FormaDePagoVUK::updateEnabled()
{
    // The amount mirrors box 180 and takes no keys: it always shows the one
    // locked way.  A locked payment shows its choice, bank and cheque number
    // so too, readable.
    bloqueo::PintaBloqueado(m_importe);
    for (QWidget *w : std::initializer_list<QWidget *>{m_cheque, m_efectivo})
        bloqueo::Fija(w, !m_habilitado);
    const bool cheque = m_habilitado && m_cheque->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_banco, m_numcheque}) {
        if (m_habilitado) {
            bloqueo::Libera(w);
            w->setEnabled(cheque);
        } else {
            bloqueo::PintaBloqueado(w);
        }
    }
}
