/*
 * Fills combo boxes from parameter item lists and controls how their items look. An item may carry
 * a visible length under kRolVisible, and TextoVisible cuts the item's text there and drops the
 * trailing spaces. A combo with any such item gets a shared proxy style, a delegate that paints
 * each row through a proxy model showing only the visible part, and a filter that sizes the
 * drop-down list for those parts. Other combos get only the style, which in the closed box shows a
 * code-list item's code alone when its full text does not fit. SeleccionaCombo picks an item by
 * its leading code.
 */
#include "core/forms/mod_Combo.h"

#include "core/ModFuncionesGenerales.h"
#include "core/ModGen01.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <cmath>

namespace {

void vaciaConBlanco(QComboBox *combo, bool bBlanco)
{
    combo->clear();
    if (bBlanco)
        combo->addItem(kItemBlanco, QString());
}

void ajustaLista(QComboBox *combo, int ancho)
{
    // Sets only the list's minimum width. A negative width, which comes from texts shorter than
    // two characters, is clamped to 0.
    combo->view()->setMinimumWidth(qMax(0, ancho));
}

// The items as the user sees them: the visible part is their display text.
class ModeloVisible : public QIdentityProxyModel
{
public:
    explicit ModeloVisible(QComboBox *combo)
        : QIdentityProxyModel(combo)
        , m_combo(combo)
    {
        // The source model is taken once, here, so a model the combo receives later is not
        // followed.
        setSourceModel(combo->model());
    }

    QVariant data(const QModelIndex &indice, int rol) const override
    {
        // The display text becomes the visible part, and every other role, including the item
        // data, comes from the combo's own model.
        if (rol == Qt::DisplayRole)
            return TextoVisible(m_combo, indice.row());
        return QIdentityProxyModel::data(indice, rol);
    }

private:
    QComboBox *m_combo;
};

// The drop-down list paints and measures each item through the combo's own
// delegate, which reads the visible part as the item's text.
class DelegadoVisible : public QAbstractItemDelegate
{
public:
    DelegadoVisible(QComboBox *combo, QAbstractItemDelegate *propio)
        : QAbstractItemDelegate(combo)
        , m_propio(propio)
        , m_modelo(new ModeloVisible(combo))
    {}

    void paint(QPainter *pintor,
               const QStyleOptionViewItem &opcion,
               const QModelIndex &indice) const override
    {
        // Painting is handed to the delegate the combo had before, with the index mapped into the
        // proxy so that it reads the cut text. If that delegate is gone, nothing is painted.
        if (m_propio)
            m_propio->paint(pintor, opcion, m_modelo->mapFromSource(indice));
    }

    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        return m_propio ? m_propio->sizeHint(opcion, m_modelo->mapFromSource(indice)) : QSize();
    }

private:
    QPointer<QAbstractItemDelegate> m_propio;
    ModeloVisible *m_modelo;
};

// The code of a code-list item ("<code>     <description>", or a document
// type's "<code>  -  <name>"), as its text writes it ("06" for the document
// type 6); empty for an item without a code or of another form.
QString CodigoDeLista(const QComboBox *combo, int indice)
{
    // An item whose data is blank has no code.
    if (combo->itemData(indice).toString().trimmed().isEmpty())
        return QString();
    const QString texto = combo->itemText(indice);
    const QString codigo = texto.section(QLatin1Char(' '), 0, 0);
    if (codigo.isEmpty())
        return QString();
    qsizetype i = codigo.size();
    qsizetype blancos = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' ')) {
        ++i;
        ++blancos;
    }
    // An item with no space after its first word, or with only spaces up to the end, is not a
    // code-list item.
    if (i >= texto.size() || blancos == 0)
        return QString();
    const bool guion = texto.at(i) == QLatin1Char('-') && i + 1 < texto.size()
                       && texto.at(i + 1) == QLatin1Char(' ');
    // "06     X" has five spaces after "06" and gives "06". "06  -  X" gives "06" through the
    // dash. "06 X", with one space and no dash, gives an empty code.
    return blancos >= 5 || guion ? codigo : QString();
}

// The closed box paints the visible part of the chosen item; a code-list
// item whose text does not fit the box shows its code alone (its description
// stands in the box beside it), never a cut piece of the description.
class EstiloParteVisible : public QProxyStyle
{
public:
    // Proxies a fresh instance of the application's current style, looked up by name, so combos
    // keep the usual look while the proxy owns its base style.
    EstiloParteVisible()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {}

    void drawControl(ControlElement elemento,
                     const QStyleOption *opcion,
                     QPainter *pintor,
                     const QWidget *widget) const override
    {
        const auto *combo = qobject_cast<const QComboBox *>(widget);
        const auto *o = qstyleoption_cast<const QStyleOptionComboBox *>(opcion);
        // Only the label of a closed box with a current item is rewritten, and only when the
        // option's text is the combo's own current text. Every other element and text is drawn as
        // given.
        if (elemento == CE_ComboBoxLabel && combo && o && combo->currentIndex() >= 0
            && o->currentText == combo->currentText()) {
            QStyleOptionComboBox visible(*o);
            visible.currentText = TextoCerrado(combo, o);
            QProxyStyle::drawControl(elemento, &visible, pintor, widget);
            return;
        }
        QProxyStyle::drawControl(elemento, opcion, pintor, widget);
    }

    QString TextoCerrado(const QComboBox *combo, const QStyleOptionComboBox *o) const
    {
        const int i = combo->currentIndex();
        const QString texto = TextoVisible(combo, i);
        const QString codigo = CodigoDeLista(combo, i);
        if (codigo.isEmpty())
            return texto;
        // Fit is measured in the combo's font against the edit field the style reserves. A text
        // wider than the field is replaced by its code.
        const QRect campo = subControlRect(CC_ComboBox, o, SC_ComboBoxEditField, combo);
        return combo->fontMetrics().horizontalAdvance(texto) <= campo.width() ? texto : codigo;
    }
};

QStyle *estiloParteVisible()
{
    // One style is shared by all combos and parented to the application. The QPointer lets it be
    // created again if it was deleted.
    static QPointer<EstiloParteVisible> estilo;
    if (!estilo) {
        estilo = new EstiloParteVisible;
        estilo->setParent(qApp);
    }
    return estilo;
}

// Keeps the drop-down list of a combo with visible parts as wide as those
// parts need, not as their whole texts.
class AnchoParteVisible : public QObject
{
public:
    AnchoParteVisible(QComboBox *combo, QWidget *lista)
        : QObject(combo)
        , m_combo(combo)
        , m_lista(lista)
    {
        setObjectName(QStringLiteral("AnchoParteVisible"));
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The width is recomputed each time the list is shown, so items added since the last time
        // are counted.
        if (objeto == m_lista && evento->type() == QEvent::Show)
            Ajusta();
        return false;
    }

private:
    void Ajusta()
    {
        QAbstractItemView *vista = m_combo->view();
        // The view measures through DelegadoVisible, which is installed together with this filter,
        // so the hint measures the visible parts.
        int ancho = static_cast<QAbstractItemView *>(vista)->sizeHintForColumn(
            m_combo->modelColumn());
        if (auto *v = qobject_cast<QFrame *>(vista))
            ancho += 2 * v->frameWidth();
        if (auto *marco = qobject_cast<QFrame *>(m_lista.data()))
            ancho += 2 * marco->frameWidth();
        // Room for a scroll bar is added only when there are more items than the list shows at
        // once.
        if (m_combo->count() > m_combo->maxVisibleItems())
            ancho += vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
        // Four pixels of slack are added. The list is never narrower than the closed box, the
        // view's minimum set by ajustaLista, or its own minimum size.
        ancho = qMax(ancho + 4, m_combo->width());
        ancho = qMax(ancho, vista->minimumWidth());
        ancho = qMax(ancho, m_lista->minimumSizeHint().width());
        // The maximum is set as well as the size, so the list is held at this width.
        m_lista->setMaximumWidth(ancho);
        m_lista->resize(ancho, m_lista->height());
    }

    QComboBox *m_combo;
    QPointer<QWidget> m_lista;
};

} // namespace

void AgregaItems(QComboBox *combo, const QList<ItemCombo> &items)
{
    bool conParte = false;
    for (const ItemCombo &item : items) {
        combo->addItem(item.texto, item.codigo);
        // Any item with a visible length of zero or more switches the whole combo to visible
        // parts, while -1 leaves the text whole.
        if (item.visible >= 0) {
            combo->setItemData(combo->count() - 1, item.visible, kRolVisible);
            conParte = true;
        }
    }
    // Combos without visible parts still get the style, for the code-only display of long
    // code-list items.
    if (conParte)
        MuestraParteVisible(combo);
    else
        combo->setStyle(estiloParteVisible());
}

QString TextoVisible(const QComboBox *combo, int indice)
{
    QString t = combo->itemText(indice);
    const QVariant visible = combo->itemData(indice, kRolVisible);
    // With a visible length of 2, "06  Text" becomes "06". With 3 it becomes "06 ", and the
    // trailing space is then dropped.
    if (visible.isValid())
        t = t.left(visible.toInt());
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace())
        --n;
    return t.left(n);
}

void MuestraParteVisible(QComboBox *combo)
{
    // The filter's object name marks a combo already set up, so a second call only recomputes the
    // width instead of stacking delegates and filters.
    if (!combo->findChild<AnchoParteVisible *>(QStringLiteral("AnchoParteVisible"),
                                               Qt::FindDirectChildrenOnly)) {
        // The style first: the combo picks its delegate for the style.
        combo->setStyle(estiloParteVisible());
        // The new delegate wraps the combo's current one, and its proxy model is built now over
        // the combo's model.
        combo->setItemDelegate(new DelegadoVisible(combo, combo->itemDelegate()));
        new AnchoParteVisible(combo, combo->view()->parentWidget());
    }
    // The closed box asks for room for the widest visible part.
    int mayor = 0;
    const QFontMetricsF fm(combo->font());
    for (int i = 0; i < combo->count(); ++i)
        mayor = qMax(mayor, int(std::ceil(fm.horizontalAdvance(TextoVisible(combo, i)))));
    // The width is counted in characters: the widest part divided by the width of "X", rounded up.
    // For example, 130 pixels with an "X" of 9 gives 15. It only ever grows above the combo's
    // existing minimum.
    const qreal letra = fm.horizontalAdvance(QLatin1Char('X'));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(
        qMax(combo->minimumContentsLength(), int(std::ceil(mayor / letra))));
}

void LlenaComboParam(QComboBox *combo,
                     const QString &numero,
                     const QString &patron,
                     int longitud,
                     int desde,
                     db::Error *err)
{
    // This call does not clear the combo: it appends an empty item and then the items.
    combo->addItem(QString(), QString());
    AgregaItems(combo, ItemsComboParam(numero, patron, longitud, desde, err));
}

void LlenaComboParamCod(QComboBox *combo,
                        const QString &numero,
                        const QString &patron,
                        int longitud,
                        int desde,
                        bool bBlanco,
                        const FiltroFuncion &filtro,
                        db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    AgregaItems(combo, ItemsComboParamCod(numero, patron, longitud, desde, filtro, err));
}

void LlenaComboParamDesc(QComboBox *combo,
                         const QString &numero,
                         const QString &patron,
                         int longitud,
                         int desde,
                         bool bBlanco,
                         db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    AgregaItems(combo, ItemsComboParamDesc(numero, patron, longitud, desde, err));
}

void LlenaComboTipoDoc(QComboBox *combo, int iColumna, bool bBlanco, db::Error *err)
{
    vaciaConBlanco(combo, bBlanco);
    AgregaItems(combo, ItemsComboTipoDoc(iColumna, err));
}

void CargaContribuyentes(QComboBox *combo, db::Error *err)
{
    AgregaItems(combo, ItemsContribuyentes(err));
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
        // activated is emitted for every item tried, not only for the one found, so listeners see
        // each step of the search.
        Q_EMIT combo->activated(i);
    };
    // Compares the first longitud characters of each item, trimmed, with the trimmed value. With a
    // longitud of 2, "06     X" matches "06" and " 06 ".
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
    static const QString letras = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters in the window's font, in whole pixels because of the
    // integer division.
    return QFontMetrics(form->font()).horizontalAdvance(letras) / int(letras.size());
}

void AjustaAnchoCombo(const QWidget *form, QComboBox *combo)
{
    qsizetype mayor = 0;
    for (int i = 0; i < combo->count(); ++i)
        mayor = qMax(mayor, combo->itemText(i).size());
    // The list's minimum is the average letter width times the longest text's length less two: 7
    // pixels and 30 characters give 196.
    ajustaLista(combo, AnchoCaracter(form) * (int(mayor) - 2));
}

void FijaAnchoCombo(const QWidget *form, QComboBox *combo, int nChars)
{
    // The same rule for a given count: 20 characters at 7 pixels give 126.
    ajustaLista(combo, AnchoCaracter(form) * (nChars - 2));
}
