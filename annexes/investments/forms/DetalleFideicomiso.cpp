/*
 * Builds the trust-investment detail window on DetalleAnexo over the given table, with mto_saldo
 * as its amount column. The constructor puts a frame in the body and keeps its grid as m_marco for
 * parts added later. ParteDocumento builds a framed document-type row and hands back its frame and
 * grid through out-parameters. Saldo moves an amount widget into a frame of its own at a given row
 * of m_marco. Both rely on the constructor having created m_marco.
 */
#include "annexes/investments/forms/DetalleFideicomiso.h"

#include "core/listadetalle/TablaAnexo.h"
#include "platform/forms/Leyenda.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DetalleFideicomiso::DetalleFideicomiso(const QString &tabla,
                                       const QString &nombre,
                                       const anexos::Apertura &apertura,
                                       QWidget *padre)
    : DetalleAnexo(anexos::TablaAnexo(tabla, QStringLiteral("mto_saldo")), apertura, padre)
{
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Inversiones en Fideicomisos"));
    boton(0)->setObjectName(QStringLiteral("CmdFideicomiso_0"));
    boton(1)->setObjectName(QStringLiteral("CmdFideicomiso_1"));
    auto *frame = new QGroupBox(QStringLiteral("Detalle de la Inversión en  Fideicomisos"),
                                cuerpo());
    (new QVBoxLayout(cuerpo()))->addWidget(frame);
    m_marco = new QGridLayout(frame);
    mensajeDuplicado = QStringLiteral("Datos ya fueron ingresados. ");
    preguntaAlSalir = true;
}

campos::FilaDocumento *DetalleFideicomiso::ParteDocumento(
    const QString &titulo,
    const campos::FilaDocumento::Nombres &nombres,
    QGroupBox **frame,
    QGridLayout **rejilla)
{
    // The new frame is parented to m_marco's widget but not added to m_marco; the caller places it
    // with the returned frame and may add more widgets to the returned grid.
    auto *f = new QGroupBox(titulo, m_marco->parentWidget());
    auto *l = new QGridLayout(f);
    auto *fila = new campos::FilaDocumento(nombres, documentos::ReglaNumero::NumericoSiTipoCinco, f);
    fila->nombre->setMinimumWidth(280);
    fila->numero->setAlignment(Qt::AlignRight);
    fila->numero->FijaLimite(8);
    fila->numero->setMaximumWidth(160);
    // The number of the type before is emptied.  (The user's choice of a type
    // and a key typed into the number are changes once the window binds them.)
    connect(fila, &campos::FilaDocumento::tipoElegido, this, [fila] { fila->numero->clear(); });
    l->addWidget(fila->LeyendaTipo(QStringLiteral("Tipo Documento :"), f), 0, 0);
    l->addWidget(fila->tipo, 0, 1);
    l->addWidget(fila->nombre, 0, 2, 1, 2);
    l->addWidget(fila->LeyendaNumero(QStringLiteral("Número de Documento :"), f), 1, 0);
    l->addWidget(fila->numero, 1, 1);
    *frame = f;
    *rejilla = l;
    return fila;
}

void DetalleFideicomiso::Saldo(const QString &titulo, QWidget *caja, int fila)
{
    auto *fs = new QGroupBox(titulo, m_marco->parentWidget());
    auto *ls = new QHBoxLayout(fs);
    // The box is reparented into the new frame before it is titled and laid out, so it moves
    // wherever it was built.
    caja->setParent(fs);
    leyenda::Titula(fs, {caja});
    ls->addWidget(caja);
    ls->addStretch();
    m_marco->addWidget(fs, fila, 0);
}
