#include "core/forms/mod_Combo.h"

#include "core/ModFuncionesGenerales.h"
#include "core/ModGen01.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

namespace {

void agrega(QComboBox *combo, const QList<ItemCombo> &items)
{
    for (const ItemCombo &item : items)
        combo->addItem(item.texto, item.codigo);
}

void vaciaConBlanco(QComboBox *combo, bool bBlanco)
{
    combo->clear();
    if (bBlanco)
        combo->addItem(kItemBlanco, QString());
}

void ajustaLista(QComboBox *combo, int ancho) { combo->view()->setMinimumWidth(qMax(0, ancho)); }

} // namespace

void LlenaComboParam(QComboBox *combo, const QString &numero, const QString &patron, int longitud, int desde,
                     db::Error *err)
{
    combo->addItem(QString(), QString());
    agrega(combo, ItemsComboParam(numero, patron, longitud, desde, err));
}

void LlenaComboParamCod(QComboBox *combo, const QString &numero, const QString &patron, int longitud, int desde,
                        bool bBlanco, const FiltroFuncion &filtro, db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    agrega(combo, ItemsComboParamCod(numero, patron, longitud, desde, filtro, err));
}

void LlenaComboParamDesc(QComboBox *combo, const QString &numero, const QString &patron, int longitud, int desde,
                         bool bBlanco, db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    agrega(combo, ItemsComboParamDesc(numero, patron, longitud, desde, err));
}

void LlenaComboTipoDoc(QComboBox *combo, int iColumna, bool bBlanco, db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    agrega(combo, ItemsComboTipoDoc(iColumna, err));
}

void CargaContribuyentes(QComboBox *combo, db::Error *err)
{
    agrega(combo, ItemsContribuyentes(err));
}

void SeleccionaCombo(QComboBox *combo, const QString &valor, int longitud)
{
    const int n = combo->count();
    if (n == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    const QString buscado = valor.trimmed();
    auto selecciona = [combo](int i) {
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    };
    for (int i = 0; i < n; ++i) {
        selecciona(i);
        if (combo->itemText(i).left(longitud).trimmed() == buscado)
            return;
    }
    // No item has the code: never leave the last item chosen by accident.
    for (int i = 0; i < n; ++i) {
        if (combo->itemText(i).trimmed().isEmpty()) {
            selecciona(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

int AnchoCaracter(const QWidget *form)
{
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetrics(form->font()).horizontalAdvance(letras) / int(letras.size());
}

void AjustaAnchoCombo(const QWidget *form, QComboBox *combo)
{
    qsizetype mayor = 0;
    for (int i = 0; i < combo->count(); ++i)
        mayor = qMax(mayor, combo->itemText(i).size());
    ajustaLista(combo, AnchoCaracter(form) * (int(mayor) - 2));
}

void FijaAnchoCombo(const QWidget *form, QComboBox *combo, int nChars)
{
    ajustaLista(combo, AnchoCaracter(form) * (nChars - 2));
}
