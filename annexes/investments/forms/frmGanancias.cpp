#include "annexes/investments/forms/frmGanancias.h"

#include "platform/forms/AyudaVentana.h"
#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/LineaDesglose.h"
#include "declaration/forms/CajaValor.h"
#include "declaration/forms/Frm0782.h"
#include "platform/help.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

frmGanancias::frmGanancias(Frm0782 &forma, QWidget *padre) : QDialog(padre), m_forma(forma)
{
    setObjectName(QStringLiteral("frmGanancias"));
    setWindowTitle(QStringLiteral("Cálculo de la ganancia de capital neta."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *todo = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Ganancias de Capital Neta"), this);
    titulo->setObjectName(QStringLiteral("lbl117_titulo"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    titulo->setAlignment(Qt::AlignCenter);
    todo->addWidget(titulo);
    auto *rejilla = new QGridLayout;
    const struct {
        int indice, casilla;
        const char *texto;
    } lineas[] = {{0, 550, "Valor enajenación inmueble(s)."}, {1, 551, "Costo computable  inmueble(s)."}};
    for (const auto &l : lineas) {
        auto *texto = new QLabel(QString::fromUtf8(l.texto), this);
        texto->setObjectName(QStringLiteral("lbl117_%1").arg(l.indice));
        auto *numero = new QLabel(QString::number(l.casilla), this);
        numero->setObjectName(QStringLiteral("lblTab5_%1").arg(l.indice));
        numero->setFrameShape(QFrame::Box);
        numero->setAlignment(Qt::AlignCenter);
        auto *caja = new LineaDesglose(this);
        caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(l.indice));
        caja->absolutoAlEntrar = true;
        if (l.indice == 1) {
            caja->limiteSale = 15;
            caja->mascaraSale = QStringLiteral("(#,###,###,##0)");
        }
        TxtMonto.insert(l.indice, caja);
        rejilla->addWidget(texto, l.indice, 0);
        rejilla->addWidget(numero, l.indice, 1);
        rejilla->addWidget(caja, l.indice, 2);
        connect(caja, &QLineEdit::textChanged, this, [this] { MuestraTotal(); });
    }
    auto *tituloTotal = new QLabel(QStringLiteral("Total:"), this);
    tituloTotal->setObjectName(QStringLiteral("Label1_0"));
    tituloTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTotal = new QLineEdit(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTotal->setEnabled(false);
    QPalette legible = TxtTotal->palette();
    legible.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::black));
    TxtTotal->setPalette(legible);
    rejilla->addWidget(tituloTotal, 2, 0, 1, 2);
    rejilla->addWidget(TxtTotal, 2, 2);
    rejilla->setColumnStretch(0, 1);
    todo->addLayout(rejilla);
    auto *botones = new QHBoxLayout;
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton *b : {CmdGrabar, cmdCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->insertStretch(0);
    botones->addStretch();
    todo->addLayout(botones);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    resize(4485 / 15, 2685 / 15);
}

void frmGanancias::Form_Load()
{
    TxtMonto.value(0)->setText(m_forma.TxtValor(550)->text());
    TxtMonto.value(1)->setText(m_forma.TxtValor(551)->text());
    help::setTopic(this, 1067);
    MuestraTotal();
}

double frmGanancias::Vale(int index) const { return desgloses::ValeGanancia(TxtMonto.value(index)->text(), index); }

void frmGanancias::MuestraTotal()
{
    TxtTotal->setText(desgloses::TotalGanancia(TxtMonto.value(0)->text(), TxtMonto.value(1)->text()));
}

bool frmGanancias::CmdGrabar_Click()
{
    if (auto *enfocada = qobject_cast<LineaDesglose *>(focusWidget()))
        enfocada->Sale();
    for (int i : {0, 1}) {
        // The cost shows in parentheses; its digits are what counts.
        QString t = TxtMonto.value(i)->text();
        if (i == 1 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
            t = t.mid(1, t.size() - 2);
        if (!desgloses::LineaValida(t)) {
            msg::show(QStringLiteral("El monto de la casilla %1 no es válido").arg(550 + i), windowTitle(),
                      msg::Icon::Critical, msg::Buttons::Ok);
            TxtMonto.value(i)->setFocus();
            return false;
        }
    }
    const desgloses::Ganancia g = desgloses::AceptaGanancia(TxtMonto.value(0)->text(), TxtMonto.value(1)->text());
    if (!g.error.isEmpty()) {
        msg::show(g.error, windowTitle(), msg::Icon::Critical, msg::Buttons::Ok);
        return false;
    }
    m_forma.TxtValor(550)->setText(g.c550);
    m_forma.TxtValor(551)->setText(g.c551);
    m_forma.TxtValor(520)->setText(g.c520);
    m_forma.TxtValor(523)->setText(g.c523);
    Cierra();
    return true;
}

void frmGanancias::cmdCancelar_Click() { Cierra(); }

void frmGanancias::Cierra()
{
    m_cerrando = true;
    done(QDialog::Accepted);
}

void frmGanancias::reject()
{
    if (m_cerrando)
        QDialog::reject();
}
