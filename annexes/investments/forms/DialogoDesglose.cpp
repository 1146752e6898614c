/*
 * Builds the parts that every breakdown dialog shares. A subclass's constructor calls
 * AgregaEncabezado, AgregaTotal and AgregaBotones while laying itself out. TxtTotal, CmdGrabar and
 * cmdCancelar stay null until those calls set them. Both buttons, and the window's own close, go
 * to the subclass's click handlers.
 */
#include "annexes/investments/forms/DialogoDesglose.h"

#include "platform/forms/Leyenda.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/ValorBloqueado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Closing the window runs cmdCancelar_Click, just as the Cancelar button does.
DialogoDesglose::DialogoDesglose(QWidget *padre)
    : DialogoModal(padre, [this] { cmdCancelar_Click(); })
{}

QLabel *DialogoDesglose::AgregaEncabezado(QVBoxLayout *todo, const QString &texto)
{
    auto *titulo = new QLabel(texto, this);
    titulo->setObjectName(QStringLiteral("lbl117_titulo"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    titulo->setAlignment(Qt::AlignCenter);
    todo->addWidget(titulo);
    return titulo;
}

void DialogoDesglose::AgregaTotal(QGridLayout *rejilla, int fila, const QString &titulo)
{
    TxtTotal = new QLineEdit(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    QLabel *tituloTotal = leyenda::Nueva(titulo, this, {TxtTotal});
    tituloTotal->setObjectName(QStringLiteral("Label1_0"));
    tituloTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A total of the widest lines still shows whole.
    TxtTotal->setMinimumWidth(medidas::AnchoCajaPara(TxtTotal, QString(15, QLatin1Char('9'))));
    bloqueo::PintaBloqueado(TxtTotal);
    // The caption spans columns 0 and 1, which leaves the total box alone in column 2.
    rejilla->addWidget(tituloTotal, fila, 0, 1, 2);
    rejilla->addWidget(TxtTotal, fila, 2);
}

void DialogoDesglose::AgregaBotones(QVBoxLayout *todo)
{
    auto *botones = new QHBoxLayout;
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botones->addStretch();
    for (QPushButton *b : {CmdGrabar, cmdCancelar}) {
        // With auto-default off, neither button becomes the dialog's default button when it takes
        // focus.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    todo->addLayout(botones);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}
