/*
 * Builds one code-list frame and hands the new list and description label back through the
 * reference parameters. That lets the caller fill the list and rewrite the label later.
 */
#include "annexes/investments/forms/MarcoCodigo.h"

#include "platform/forms/Leyenda.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace inversiones {

QGroupBox *MarcoCodigo(const QString &titulo,
                       const QString &combo,
                       const QString &etiqueta,
                       int anchoEtiqueta,
                       QComboBox *&lista,
                       QLabel *&descripcion,
                       QWidget *padre)
{
    // The list and label are children of the frame and placed in its grid. The label is boxed and
    // at least anchoEtiqueta pixels wide, and the "Código :" caption is tied to the list.
    auto *f = new QGroupBox(titulo, padre);
    auto *lf = new QGridLayout(f);
    lista = new QComboBox(f);
    lista->setObjectName(combo);
    lista->setMinimumContentsLength(20);
    descripcion = new QLabel(f);
    descripcion->setObjectName(etiqueta);
    descripcion->setFrameShape(QFrame::Box);
    descripcion->setMinimumWidth(anchoEtiqueta);
    lf->addWidget(leyenda::Nueva(QStringLiteral("Código :"), f, {lista}), 0, 0);
    lf->addWidget(lista, 1, 0);
    lf->addWidget(new QLabel(QStringLiteral("Descripción :"), f), 0, 1);
    lf->addWidget(descripcion, 1, 1);
    return f;
}

} // namespace inversiones
