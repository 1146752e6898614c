// What a table tells a screen reader of its rows coming and going.  The
// toolkit applies a table's model change to the table's interface (its row
// headers move with their rows) before it hands the notice on, and the
// gathering hands it on from there: to the platform's bridge, or to whatever
// handled the notices before it.  Handed to the toolkit's road again, the
// change was applied twice, and a row header a reader had read named another
// row, or was gone while its row stayed.
#include "tests/avisos/Lector.h"

#include "platform/forms/AvisosAsistidos.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>

using prueba::ConLector;

namespace {

// A table's model change as a handler gets it.
struct Cambio
{
    QPointer<QObject> objeto;
    QAccessibleTableModelChangeEvent::ModelChangeType tipo;
    int primera, ultima;
    bool comoVino; // the toolkit's own notice, not one made on the way

    bool operator==(const Cambio &o) const
    {
        return objeto == o.objeto && tipo == o.tipo && primera == o.primera && ultima == o.ultima
               && comoVino == o.comoVino;
    }
};

QList<Cambio> g_cambios;

void AnotaCambio(QAccessibleEvent *aviso)
{
    if (aviso->type() != QAccessible::TableModelChanged)
        return;
    const auto *e = static_cast<QAccessibleTableModelChangeEvent *>(aviso);
    g_cambios.append({aviso->object(),
                      e->modelChangeType(),
                      e->firstRow(),
                      e->lastRow(),
                      typeid(*aviso) == typeid(QAccessibleTableModelChangeEvent)});
}

void PrintTo(const Cambio &c, std::ostream *os)
{
    *os << "{" << (c.objeto ? c.objeto->metaObject()->className() : "(gone)") << ", type "
        << int(c.tipo) << ", rows " << c.primera << "-" << c.ultima
        << (c.comoVino ? "" : ", not the toolkit's notice") << "}";
}

QList<QStandardItem *> Fila(const QString &rotulo)
{
    return {new QStandardItem(rotulo + QStringLiteral(" a")),
            new QStandardItem(rotulo + QStringLiteral(" b"))};
}

// Reads every piece of the table, as a reader walking it does: the row
// headers read, by the row each names.
QHash<QString, QAccessible::Id> Lee(QAccessibleInterface *tabla)
{
    QHash<QString, QAccessible::Id> cabeceras;
    for (int i = 0; i < tabla->childCount(); ++i) {
        QAccessibleInterface *hijo = tabla->child(i);
        if (hijo && hijo->role() == QAccessible::RowHeader)
            cabeceras.insert(hijo->text(QAccessible::Name), QAccessible::uniqueId(hijo));
    }
    return cabeceras;
}

// Each row's header (in the table's order of its pieces, row by row) names
// its row, and is the one the reader read for that row where it read one;
// each cell names its own text.
void Comprueba(QAccessibleInterface *tabla,
               const QStandardItemModel &modelo,
               const QHash<QString, QAccessible::Id> &leidas)
{
    int fila = 0;
    for (int i = 0; i < tabla->childCount(); ++i) {
        QAccessibleInterface *hijo = tabla->child(i);
        ASSERT_TRUE(hijo) << "piece " << i;
        if (hijo->role() == QAccessible::RowHeader) {
            const QString rotulo = modelo.headerData(fila, Qt::Vertical).toString();
            EXPECT_EQ(hijo->text(QAccessible::Name), rotulo) << "the header of row " << fila;
            if (leidas.contains(rotulo))
                EXPECT_EQ(QAccessible::uniqueId(hijo), leidas.value(rotulo))
                    << rotulo.toStdString() << "'s header is not the one the reader read";
            ++fila;
        } else if (hijo->role() == QAccessible::Cell) {
            const QAccessibleTableCellInterface *celda = hijo->tableCellInterface();
            ASSERT_TRUE(celda);
            EXPECT_EQ(hijo->text(QAccessible::Name),
                      modelo.index(celda->rowIndex(), celda->columnIndex()).data().toString());
        }
    }
    EXPECT_EQ(fila, modelo.rowCount());
    // A header the reader read names its row while the row stays.
    QStringList rotulos;
    for (int f = 0; f < modelo.rowCount(); ++f)
        rotulos.append(modelo.headerData(f, Qt::Vertical).toString());
    for (auto l = leidas.cbegin(); l != leidas.cend(); ++l) {
        if (!rotulos.contains(l.key()))
            continue;
        QAccessibleInterface *cabecera = QAccessible::accessibleInterface(l.value());
        EXPECT_TRUE(cabecera && cabecera->text(QAccessible::Name) == l.key())
            << l.key().toStdString() << "'s header as the reader read it "
            << (cabecera ? "names " + cabecera->text(QAccessible::Name).toStdString()
                         : std::string("is gone"));
    }
}

} // namespace

// A row put into a table with row headers, and then one taken out, each in
// an action of its own, where a reader had read the table: the gathering
// hands the notices to the platform's bridge, or to the handler that stood
// before it, and every row header still names its own row.
TEST(AvisosDeTabla, EachRowHeaderNamesItsOwnRowAfterARowComesAndOneGoes)
{
    ASSERT_TRUE(ConLector());
    for (const bool antes : {false, true}) {
        SCOPED_TRACE(antes ? "a handler before the gathering" : "the platform's bridge");
        g_cambios.clear();
        QAccessible::installUpdateHandler(antes ? &AnotaCambio : nullptr);
        accesible::InstalaAvisos();

        QStandardItemModel modelo(0, 2);
        const QStringList rotulos{QStringLiteral("Uno"),
                                  QStringLiteral("Dos"),
                                  QStringLiteral("Tres"),
                                  QStringLiteral("Cuatro")};
        for (const QString &rotulo : rotulos)
            modelo.appendRow(Fila(rotulo));
        modelo.setVerticalHeaderLabels(rotulos);
        QTableView vista;
        vista.setModel(&modelo);
        vista.show();
        QCoreApplication::processEvents();
        QAccessibleInterface *tabla = QAccessible::queryAccessibleInterface(&vista);
        ASSERT_TRUE(tabla && tabla->tableInterface());

        {
            SCOPED_TRACE("a row put in as the second");
            const QHash<QString, QAccessible::Id> leidas = Lee(tabla);
            ASSERT_EQ(leidas.size(), 4);
            modelo.insertRow(1, Fila(QStringLiteral("Nueva")));
            modelo.setVerticalHeaderItem(1, new QStandardItem(QStringLiteral("Nueva")));
            QCoreApplication::processEvents();
            Comprueba(tabla, modelo, leidas);
        }
        {
            SCOPED_TRACE("the third row taken out");
            const QHash<QString, QAccessible::Id> leidas = Lee(tabla);
            ASSERT_EQ(leidas.size(), 5);
            modelo.removeRow(2);
            QCoreApplication::processEvents();
            Comprueba(tabla, modelo, leidas);
        }
        if (antes) {
            // The handler got each of the table's notices as the toolkit gave
            // it, once (its headers, views of the same model, tell their own).
            QList<Cambio> deLaTabla;
            for (const Cambio &c : std::as_const(g_cambios))
                if (c.objeto == &vista)
                    deLaTabla.append(c);
            EXPECT_EQ(deLaTabla,
                      (QList<Cambio>{
                          {&vista, QAccessibleTableModelChangeEvent::RowsInserted, 1, 1, true},
                          {&vista, QAccessibleTableModelChangeEvent::RowsRemoved, 2, 2, true}}));
        }
    }
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}
