#include "core/forms/CajaMonto.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/vbformat.h"

#include <cmath>

namespace campos {

CajaMonto::CajaMonto(QWidget *parent, bool vacioEsCero)
    : CajaFiltrada(parent)
    , m_vacioEsCero(vacioEsCero)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One decimal point: a second one is typed only over a selected one.
    filtro = [this](int codigo) {
        if (codigo == '.' && text().contains(QLatin1Char('.'))
            && !selectedText().contains(QLatin1Char('.')))
            return 0;
        return libreria().FiltraTeclaNumero(codigo, true, false, false);
    };
    alEnter = [this] {
        QString t = text();
        int decimales = 2;
        if (ValidaDigitos(t, 10, decimales)
            && (!exigeMonto || vb::Val(QuitaComas(t).trimmed()) != 0))
            EnviaTab(QStringLiteral("TAB"));
    };
    // The amount taken on entering is selected whole, also after a click:
    // what is typed replaces it.
    ventana::ConservaSeleccionAlClic(this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_cambiando || !m_vacioEsCero || t.trimmed().isEmpty() || vb::IsNumeric(t))
            return;
        m_cambiando = true;
        setText(QStringLiteral("0."));
        setCursorPosition(2);
        m_cambiando = false;
    });
}

QString CajaMonto::Valor() const
{
    QString t = text();
    QuitaComas(t);
    return vb::Format(vb::Val(t), QStringLiteral("#########0.00"));
}

void CajaMonto::Muestra(const QString &monto)
{
    m_cambiando = true;
    setText(monto);
    m_cambiando = false;
    if (!hasFocus())
        Sale();
}

void CajaMonto::Entra()
{
    setMaxLength(13);
    QString t = text();
    m_cambiando = true;
    if (!t.trimmed().isEmpty()) {
        QString plano = vb::NumberText(std::fabs(vb::ToNumber(t)));
        setText(vb::Format(vb::Val(FormateaMonto(plano)), QStringLiteral("#0.#0")));
    } else if (m_vacioEsCero) {
        setText(QStringLiteral("0.00"));
    }
    m_cambiando = false;
    setSelection(0, 13);
}

void CajaMonto::Sale()
{
    m_cambiando = true;
    const QString t = text();
    if (!t.trimmed().isEmpty() && !vb::IsNumeric(t))
        setText(QStringLiteral("0.00"));
    setMaxLength(16);
    if (!text().trimmed().isEmpty()) {
        const double v = vb::ToNumber(text());
        setText(v == 0 ? QStringLiteral("0.00") : vb::Format(v, QStringLiteral("###,###,###0.00")));
    }
    m_cambiando = false;
}

QSize CajaMonto::minimumSizeHint() const
{
    static const QString kMayor = QStringLiteral("9,999,999,999.99");
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, kMayor)));
    return s;
}

QSize CajaMonto::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

void CajaMonto::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    Entra();
}

void CajaMonto::focusOutEvent(QFocusEvent *e)
{
    Sale();
    QLineEdit::focusOutEvent(e);
}

} // namespace campos
