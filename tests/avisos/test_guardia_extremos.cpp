// Every question a tool may ask with an integer in it, asked with the
// integers at the edges: -1, 0, the last valid value, one past it, and the
// least and greatest integers, in each integer argument in turn, of every
// member every kind of object describes (its own description on the bus
// says which).  Each is answered within a second, never with the bus's "no
// reply" (a call the program held past the tool's patience), and the
// program answers the next call; a call it never comes back from ends the
// test, named.  The bridge united the extents of every offset of a
// text's range one by one (the least integer to 0: two minutes; 0 to the
// greatest: for good), and read a table's cell by a rule of its own (past
// the last row: the program ended).
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/support/LimiteDeTiempo.h"

#include "core/forms/CajaFiltrada.h"
#include "core/forms/Grilla.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <utility>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Herramienta;

namespace {

// The longest a tool waits for an answer, and the time past which the
// program has stopped answering.
constexpr qint64 kPaciencia = 1000; // ms
constexpr std::chrono::seconds kColgada{20};

// What the toolkit complained of while a call was answered.
QStringList g_quejas;
QtMessageHandler g_antes = nullptr;

void Anota(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg)
        g_quejas << texto;
    g_antes(tipo, contexto, texto);
}

// A member as its object describes it: its arguments' types and names.
struct Miembro
{
    QString interfaz, nombre;
    QStringList tipos, nombres;
};

QList<Miembro> Miembros(const QString &descripcion)
{
    QList<Miembro> miembros;
    QXmlStreamReader r(QStringLiteral("<node>") + descripcion + QStringLiteral("</node>"));
    QString interfaz;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = r.attributes();
        if (r.name() == QLatin1String("interface")) {
            interfaz = a.value(QLatin1String("name")).toString();
        } else if (r.name() == QLatin1String("method")) {
            miembros.append({interfaz, a.value(QLatin1String("name")).toString(), {}, {}});
        } else if (r.name() == QLatin1String("property")) {
            // (What follows is of no member.)
            miembros.append(Miembro{});
        } else if (r.name() == QLatin1String("arg") && !miembros.isEmpty()
                   && a.value(QLatin1String("direction")) != QLatin1String("out")) {
            miembros.last().tipos << a.value(QLatin1String("type")).toString();
            miembros.last().nombres << a.value(QLatin1String("name")).toString();
        }
    }
    miembros.removeIf([](const Miembro &m) { return m.nombre.isEmpty(); });
    return miembros;
}

// The last valid value of an argument of a member, by what the object
// holds: a text's length for an offset, its last child, action, row or
// column for an index, its far edge for a point, its size for a size.
int UltimoValido(QAccessibleInterface *o, const Miembro &m, const QString &argumento)
{
    const QString a = argumento.toLower();
    QAccessibleTextInterface *texto = o->textInterface();
    QAccessibleTableInterface *tabla = o->tableInterface();
    if (a.contains(QLatin1String("offset")) || a.contains(QLatin1String("pos"))
        || a == QLatin1String("length"))
        return texto ? texto->characterCount() : 0;
    if (a == QLatin1String("selectionnum"))
        return texto ? std::max(0, texto->selectionCount() - 1) : 0;
    if (a == QLatin1String("index")) {
        if (m.interfaz == Atspi("Action"))
            return o->actionInterface() ? int(o->actionInterface()->actionNames().size()) - 1 : 0;
        return o->childCount() - 1;
    }
    if (a == QLatin1String("row"))
        return tabla ? tabla->rowCount() - 1 : 0;
    if (a == QLatin1String("column"))
        return tabla ? tabla->columnCount() - 1 : 0;
    if (a == QLatin1String("x"))
        return o->rect().right();
    if (a == QLatin1String("y"))
        return o->rect().bottom();
    if (a == QLatin1String("width"))
        return o->rect().width();
    if (a == QLatin1String("height"))
        return o->rect().height();
    if (a.contains(QLatin1String("cliptype")))
        return 3; // the last of the kinds of clipping
    if (a.contains(QLatin1String("coord")))
        return 2; // the last of the kinds of coordinates
    if (a == QLatin1String("type"))
        return 6; // the last of the kinds of boundaries of a text
    ADD_FAILURE() << "no last valid value for " << m.nombre.toStdString() << "'s "
                  << argumento.toStdString();
    return 0;
}

// The value of an argument of a type, where no integer is asked of it.
QVariant Corriente(const QString &tipo)
{
    if (tipo == QLatin1String("i"))
        return 0;
    if (tipo == QLatin1String("u"))
        return 0u;
    if (tipo == QLatin1String("b"))
        return false;
    if (tipo == QLatin1String("d"))
        return 0.0;
    if (tipo == QLatin1String("v"))
        return QVariant::fromValue(QDBusVariant(0));
    return QStringLiteral("x");
}

class Extremos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        auto *capa = new QVBoxLayout(&ventana);
        caja = new campos::CajaFiltrada(&ventana);
        caja->setText(QStringLiteral("12345"));
        lista = new QComboBox(&ventana);
        lista->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
        barra = new QScrollBar(Qt::Horizontal, &ventana);
        barra->setRange(0, 10);
        boton = new QPushButton(QStringLiteral("Aceptar"), &ventana);
        hojas = new QTabWidget(&ventana);
        hojas->addTab(new QWidget, QStringLiteral("Primera"));
        hojas->addTab(new QWidget, QStringLiteral("Segunda"));
        pagina = new QPlainTextEdit(&ventana);
        pagina->setPlainText(QStringLiteral("primera línea\nsegunda línea\ntercera"));
        pagina->setReadOnly(true);
        modelo.setHorizontalHeaderLabels({QStringLiteral("Uno"), QStringLiteral("Dos")});
        for (int f = 0; f < 3; ++f)
            modelo.appendRow({new QStandardItem(QStringLiteral("a%1").arg(f)),
                              new QStandardItem(QStringLiteral("b%1").arg(f))});
        grilla = NuevaGrilla(QStringLiteral("grilla"), &ventana);
        grilla->setModel(&modelo);
        for (QWidget *w :
             std::initializer_list<QWidget *>{caja, lista, barra, boton, hojas, pagina, grilla})
            capa->addWidget(w);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QTest::qWait(100); // the guard takes its place in front of the bridge
        herramienta = std::make_unique<Herramienta>();
        ASSERT_TRUE(herramienta->Conectada());
    }

    void TearDown() override
    {
        if (QWidget *abierta = QApplication::activePopupWidget())
            abierta->close();
    }

    QWidget ventana;
    campos::CajaFiltrada *caja = nullptr;
    QComboBox *lista = nullptr;
    QScrollBar *barra = nullptr;
    QPushButton *boton = nullptr;
    QTabWidget *hojas = nullptr;
    QPlainTextEdit *pagina = nullptr;
    QStandardItemModel modelo;
    QTableView *grilla = nullptr;
    std::unique_ptr<Herramienta> herramienta;
};

TEST_F(Extremos, EveryIntegerAtItsEdgesIsAnsweredAndTheProgramGoesOn)
{
    const auto de = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
    QAccessibleInterface *tabla = de(grilla);
    ASSERT_TRUE(tabla && tabla->tableInterface());
    const QList<std::pair<const char *, std::function<QAccessibleInterface *()>>> objetos = {
        {"a box", [&] { return de(caja); }},
        {"a list", [&] { return de(lista); }},
        {"a list's dropdown", [&] { return de(lista->view()); }},
        {"a scroll bar", [&] { return de(barra); }},
        {"a button", [&] { return de(boton); }},
        {"a tab bar", [&] { return de(hojas->tabBar()); }},
        {"a tab control's page", [&] { return de(hojas->widget(0)); }},
        {"a text page", [&] { return de(pagina); }},
        {"a grid", [&] { return tabla; }},
        {"a cell", [&] { return tabla->tableInterface()->cellAt(2, 1); }},
        {"a column's caption", [&] { return tabla->child(1); }},
        {"a window", [&] { return de(&ventana); }},
    };
    g_antes = qInstallMessageHandler(&Anota);
    int llamadas = 0;
    qint64 mayor = 0;
    QString masLenta;
    for (const auto &[cual, objeto] : objetos) {
        SCOPED_TRACE(cual);
        QAccessibleInterface *o = objeto();
        ASSERT_TRUE(o && o->isValid());
        const QString ruta = prueba::Ruta(o);
        const QDBusMessage descripcion
            = herramienta->Llama(ruta,
                                 QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                 QStringLiteral("Introspect"));
        const QList<Miembro> miembros = Miembros(descripcion.arguments().value(0).toString());
        ASSERT_FALSE(miembros.isEmpty());
        for (const Miembro &m : miembros) {
            for (int i = 0; i < m.tipos.size(); ++i) {
                if (m.tipos.at(i) != QLatin1String("i") && m.tipos.at(i) != QLatin1String("u"))
                    continue;
                // (Asked again for each call: an act may change what the
                // object holds.)
                QAccessibleInterface *ahora = objeto();
                ASSERT_TRUE(ahora) << cual << " is gone";
                const int ultimo = UltimoValido(ahora, m, m.nombres.at(i));
                for (const qint64 valor : {qint64(-1),
                                           qint64(0),
                                           qint64(ultimo),
                                           qint64(ultimo) + 1,
                                           qint64(INT_MIN),
                                           qint64(INT_MAX)}) {
                    QVariantList argumentos;
                    for (const QString &tipo : m.tipos)
                        argumentos << Corriente(tipo);
                    argumentos[i] = m.tipos.at(i) == QLatin1String("u") ? QVariant(quint32(valor))
                                                                        : QVariant(qint32(valor));
                    const std::string llamada = QStringLiteral("%1.%2, argument %3 = %4")
                                                    .arg(m.interfaz, m.nombre)
                                                    .arg(i)
                                                    .arg(valor)
                                                    .toStdString();
                    const std::string donde = llamada + " on " + cual;
                    QElapsedTimer reloj;
                    reloj.start();
                    QDBusMessage r;
                    {
                        // A call the program never comes back from ends the
                        // test here, named.
                        const prueba::LimiteDeTiempo limite(kColgada, donde);
                        r = herramienta->Llama(ruta, m.interfaz, m.nombre, argumentos);
                    }
                    const qint64 ms = reloj.elapsed();
                    if (ms > mayor) {
                        mayor = ms;
                        masLenta = QString::fromStdString(donde);
                    }
                    ++llamadas;
                    // Answered, and within a tool's patience: the bus's own
                    // "no reply" is a call the program held past it.
                    EXPECT_LE(ms, kPaciencia) << donde;
                    EXPECT_NE(r.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply"))
                        << donde;
                    EXPECT_NE(r.errorName(), QStringLiteral("prueba.SinRespuesta")) << donde;
                    // Nor does the toolkit complain of it.
                    EXPECT_EQ(std::exchange(g_quejas, {}), QStringList()) << llamada;
                    // A window an act opened (the list's dropdown) closes.
                    if (QWidget *abierta = QApplication::activePopupWidget())
                        abierta->close();
                    QDBusMessage despues;
                    {
                        const prueba::LimiteDeTiempo limite(kColgada, "the call after " + donde);
                        despues = herramienta->Llama(ruta,
                                                     Atspi("Accessible"),
                                                     QStringLiteral("GetRole"));
                    }
                    ASSERT_EQ(despues.type(), QDBusMessage::ReplyMessage)
                        << donde << ": " << despues.errorMessage().toStdString();
                }
            }
        }
    }
    qInstallMessageHandler(g_antes);
    std::printf("%d calls; the slowest, %lld ms: %s\n", llamadas, mayor, qPrintable(masLenta));
}

// A range asked past a text names the characters the text holds: its
// extents and its text are those of the whole text where it covers it, and
// of no character where it lies before it.
TEST_F(Extremos, ARangePastATextIsTheWholeTextsOrNoCharacters)
{
    for (QObject *objeto : {static_cast<QObject *>(caja), static_cast<QObject *>(pagina)}) {
        SCOPED_TRACE(objeto->metaObject()->className());
        const int largo
            = QAccessible::queryAccessibleInterface(objeto)->textInterface()->characterCount();
        const auto pide = [&](const char *miembro, QVariantList argumentos) {
            const QDBusMessage r = herramienta->Llama(objeto,
                                                      Atspi("Text"),
                                                      QString::fromLatin1(miembro),
                                                      argumentos);
            EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage)
                << miembro << r.errorMessage().toStdString();
            return r.arguments();
        };
        for (const uint coordenadas : {0u, 1u}) {
            const QVariantList todo = pide("GetRangeExtents", {0, largo, coordenadas});
            EXPECT_GT(todo.value(2).toInt(), 0);
            EXPECT_EQ(pide("GetRangeExtents", {0, INT_MAX, coordenadas}), todo);
            EXPECT_EQ(pide("GetRangeExtents", {INT_MIN, INT_MAX, coordenadas}), todo);
            EXPECT_EQ(pide("GetRangeExtents", {0, -1, coordenadas}), todo);
            EXPECT_LE(pide("GetRangeExtents", {INT_MIN, 0, coordenadas}).value(2).toInt(), 0);
            EXPECT_LE(pide("GetRangeExtents", {largo, INT_MAX, coordenadas}).value(2).toInt(), 0);
        }
        const QString texto = pide("GetText", {0, -1}).value(0).toString();
        EXPECT_EQ(texto.size(), largo);
        EXPECT_EQ(pide("GetText", {INT_MIN, INT_MAX}).value(0).toString(), texto);
        EXPECT_EQ(pide("GetText", {2, INT_MAX}).value(0).toString(), texto.mid(2));
        EXPECT_EQ(pide("GetText", {INT_MIN, 2}).value(0).toString(), texto.left(2));
    }
}

} // namespace
