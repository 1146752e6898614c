/*
 * Builds the net capital gain dialog over the declaration form it is given. It has two amount
 * lines for boxes 550 and 551, each with its label and box number, and a total that is redrawn on
 * every edit. Form_Load reads both boxes. CmdGrabar_Click validates each line, has
 * desgloses::AceptaGanancia derive boxes 550, 551, 520 and 523, writes all four back and closes.
 */
#include "annexes/investments/forms/frmGanancias.h"

#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/LineaDesglose.h"
#include "core/ModGen00.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/help.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmGanancias::frmGanancias(DeclaracionParaAnexos &forma, QWidget *padre)
    : DialogoDesglose(padre)
    , m_forma(forma)
{
    setObjectName(QStringLiteral("frmGanancias"));
    setWindowTitle(QStringLiteral("Cálculo de la ganancia de capital neta."));

    auto *todo = new QVBoxLayout(this);
    AgregaEncabezado(todo, QStringLiteral("Ganancias de Capital Neta"));
    auto *rejilla = new QGridLayout;
    // Each entry pairs the line index, used in widget names and as the TxtMonto key, with its
    // declaration box number.
    const struct
    {
        int indice, casilla;
        const char *texto;
    } lineas[] = {{0, 550, "Valor enajenación inmueble(s)."},
                  {1, 551, "Costo computable  inmueble(s)."}};
    for (const auto &l : lineas) {
        campos::CajaMonto *caja = desgloses::NuevaLinea(l.indice,
                                                        this,
                                                        desgloses::FormatoGanancia(l.indice));
        QLabel *texto = leyenda::Nueva(QString::fromUtf8(l.texto), this, {caja});
        texto->setObjectName(QStringLiteral("lbl117_%1").arg(l.indice));
        auto *numero = new QLabel(QString::number(l.casilla), this);
        numero->setObjectName(QStringLiteral("lblTab5_%1").arg(l.indice));
        numero->setFrameShape(QFrame::Box);
        numero->setAlignment(Qt::AlignCenter);
        TxtMonto.insert(l.indice, caja);
        rejilla->addWidget(texto, l.indice, 0);
        rejilla->addWidget(numero, l.indice, 1);
        rejilla->addWidget(caja, l.indice, 2);
        // Every edit recalculates the total, so it always matches what the two boxes show.
        connect(caja, &QLineEdit::textChanged, this, [this] { MuestraTotal(); });
    }
    AgregaTotal(rejilla, 2, QStringLiteral("Total:"));
    rejilla->setColumnStretch(0, 1);
    todo->addLayout(rejilla);
    AgregaBotones(todo);
    // 4485 / 15 = 299 wide by 2685 / 15 = 179 high.
    resize(4485 / 15, 2685 / 15);
}

void frmGanancias::Form_Load()
{
    // Only the two input boxes are read; 520 and 523 are derived and only written at save.
    TxtMonto.value(0)->setText(m_forma.Lee(550));
    TxtMonto.value(1)->setText(m_forma.Lee(551));
    help::setTopic(this, 1067);
    MuestraTotal();
}

double frmGanancias::Vale(int index) const
{
    // Delegates by index, since the cost line is read as an absolute value and the sale value is
    // not.
    return desgloses::ValeGanancia(TxtMonto.value(index)->text(), index);
}

void frmGanancias::MuestraTotal()
{
    TxtTotal->setText(
        desgloses::TotalGanancia(TxtMonto.value(0)->text(), TxtMonto.value(1)->text()));
}

bool frmGanancias::CmdGrabar_Click()
{
    // A box that still has the focus is made to leave first, so its text is in its left-the-box
    // form before it is checked.
    if (auto *enfocada = qobject_cast<campos::CajaMonto *>(focusWidget()))
        enfocada->Sale();
    for (int i : {0, 1}) {
        // The cost shows in parentheses; its digits are what counts.
        QString t = TxtMonto.value(i)->text();
        // For example "(1,200)" is checked as "1,200". A text with only one parenthesis is checked
        // whole.
        if (i == 1 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
            t = t.mid(1, t.size() - 2);
        if (!desgloses::LineaValida(t)) {
            // The box number follows from the index: 550 for the sale value, 551 for the cost.
            MensajeError(QStringLiteral("El monto de la casilla %1 no es válido").arg(550 + i),
                         windowTitle());
            TxtMonto.value(i)->setFocus();
            return false;
        }
    }
    const desgloses::Ganancia g = desgloses::AceptaGanancia(TxtMonto.value(0)->text(),
                                                            TxtMonto.value(1)->text());
    // A rejection from AceptaGanancia, such as only one line given, keeps the dialog open with
    // nothing written.
    if (!g.error.isEmpty()) {
        MensajeError(g.error, windowTitle());
        return false;
    }
    // The two inputs and both results are written together, so boxes 520 and 523 are always
    // replaced along with 550 and 551.
    m_forma.Escribe(550, g.c550);
    m_forma.Escribe(551, g.c551);
    m_forma.Escribe(520, g.c520);
    m_forma.Escribe(523, g.c523);
    Cierra();
    return true;
}

void frmGanancias::cmdCancelar_Click()
{
    Cierra();
}
