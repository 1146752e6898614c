// What the lines tell a screen reader of their changes, counted where the
// toolkit's bridge would carry it onto the accessibility bus.  Every write
// went out as a notice: an amount typed into box 105 rewrote the boxes the
// calculations reach as a number and then in their display form, box 146
// alone sent 192 text notices (and as many cursor moves) for one amount,
// showing 1,667 before and after; the reader fell seconds behind the keys
// and dropped the user's word moves.  Each action now tells each line's
// change once, and nothing where the line ends as it started; the line
// being typed in tells each character as it takes it.
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/forms/CajaFiltrada.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/EscrituraAsistida.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A notice of a line, as the bridge gets it.
struct Oido
{
    QLineEdit *caja;
    QAccessible::Event tipo;
    int donde;
    QString quitado, puesto;
};

QList<Oido> g_oidos;

void Oye(QAccessibleEvent *aviso)
{
    auto *caja = qobject_cast<QLineEdit *>(aviso->object());
    if (!caja)
        return;
    Oido o{caja, aviso->type(), -1, {}, {}};
    switch (aviso->type()) {
    case QAccessible::TextInserted: {
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(aviso);
        o.donde = e->changePosition();
        o.puesto = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        o.donde = e->changePosition();
        o.quitado = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *e = static_cast<QAccessibleTextUpdateEvent *>(aviso);
        o.donde = e->changePosition();
        o.quitado = e->textRemoved();
        o.puesto = e->textInserted();
        break;
    }
    default:
        break;
    }
    g_oidos.append(o);
}

bool EsCambio(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved
           || tipo == QAccessible::TextUpdated;
}

// The toolkit's bridge is switched on once the accessibility bus answers.
::testing::AssertionResult ConLector()
{
    QElapsedTimer reloj;
    reloj.start();
    while (!QAccessible::isActive() && reloj.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QAccessible::isActive())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no assistive tool's bus answered";
}

// A reader of a window's lines: it knows each line's text as it first read
// it, and then only by what the lines tell.  Each action is checked as it
// ends: the reader knows every line's text as it stands; no line but the one
// typed in told its text more than once, nor anything where it ends as it
// started; only the line with the focus told its cursor, once at most.
class Lector
{
public:
    explicit Lector(QWidget &ventana)
    {
        for (QLineEdit *caja : ventana.findChildren<QLineEdit *>()) {
            if (caja->echoMode() != QLineEdit::Normal)
                continue;
            m_sabe.insert(caja, accesible::Lugares(*caja));
            QObject::connect(caja, &QObject::destroyed, &m_vivas, [this, caja] {
                m_sabe.remove(caja);
            });
        }
        g_oidos.clear();
        QAccessible::installUpdateHandler(&Oye);
        accesible::InstalaAvisos();
    }
    ~Lector()
    {
        QAccessible::installUpdateHandler(nullptr);
        accesible::InstalaAvisos();
    }
    Lector(const Lector &) = delete;
    Lector &operator=(const Lector &) = delete;

    // Runs the action; where it is a key typed into `tecleada`, that line
    // tells the key's character as it goes in (after what it replaced).
    void Accion(const std::string &nombre,
                const std::function<void()> &accion,
                QLineEdit *tecleada = nullptr,
                const QString &tecla = {})
    {
        SCOPED_TRACE(nombre);
        QHash<QLineEdit *, QString> antes;
        for (auto it = m_sabe.cbegin(); it != m_sabe.cend(); ++it)
            antes.insert(it.key(), accesible::Lugares(*it.key()));
        g_oidos.clear();
        accion();
        QCoreApplication::processEvents();
        QHash<QLineEdit *, QList<Oido>> cambios;
        QHash<QLineEdit *, int> cursores;
        for (const Oido &o : std::as_const(g_oidos)) {
            if (!m_sabe.contains(o.caja))
                continue;
            if (o.tipo == QAccessible::TextCaretMoved)
                ++cursores[o.caja];
            if (!EsCambio(o.tipo))
                continue;
            cambios[o.caja].append(o);
            Aplica(o);
        }
        m_avisos += g_oidos.size();
        const QWidget *foco = QApplication::focusWidget();
        for (auto it = m_sabe.cbegin(); it != m_sabe.cend(); ++it) {
            QLineEdit *caja = it.key();
            const QString ahora = accesible::Lugares(*caja);
            const std::string nombreCaja = caja->objectName().toStdString();
            EXPECT_EQ(it.value(), ahora) << nombreCaja << " as the reader knows it";
            EXPECT_LE(cursores.value(caja), caja == foco ? 1 : 0) << nombreCaja << "'s cursor";
            if (caja == tecleada)
                continue;
            EXPECT_LE(cambios.value(caja).size(), 1) << nombreCaja;
            if (antes.value(caja) == ahora)
                EXPECT_TRUE(cambios.value(caja).isEmpty()) << nombreCaja << " ended as it started";
        }
        if (tecleada) {
            const QList<Oido> suyos = cambios.value(tecleada);
            ASSERT_FALSE(suyos.isEmpty()) << "the key typed";
            EXPECT_LE(suyos.size(), 2) << "what the key replaced, and the key";
            EXPECT_EQ(suyos.last().tipo, QAccessible::TextInserted);
            EXPECT_EQ(suyos.last().puesto, tecla);
        }
    }

    // Every notice given to the bridge, of lines or not.
    qsizetype Avisos() const { return m_avisos; }

private:
    void Aplica(const Oido &o)
    {
        QString &texto = m_sabe[o.caja];
        ASSERT_GE(o.donde, 0);
        ASSERT_LE(o.donde, texto.size());
        EXPECT_EQ(texto.mid(o.donde, o.quitado.size()), o.quitado)
            << o.caja->objectName().toStdString() << ": the text told as removed";
        texto.replace(o.donde, o.quitado.size(), o.puesto);
    }

    QHash<QLineEdit *, QString> m_sabe;
    QObject m_vivas; // a line freed meanwhile is read no more
    qsizetype m_avisos = 0;
};

// A window of lines where a key typed in the first rewrites the others: one
// as a number and then in its display form, one and back to what it showed,
// one emptied and filled again; and a line the program writes while no key
// is typed, as a return being loaded.
TEST(Avisos, EachLineTellsItsChangeOncePerActionAndTheTypedOneEachKey)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    const auto linea = [&](const char *nombre, const QString &texto) {
        auto *caja = new campos::CajaFiltrada(&ventana);
        caja->setObjectName(QLatin1String(nombre));
        caja->setText(texto);
        capa->addWidget(caja);
        return caja;
    };
    campos::CajaFiltrada *tecleada = linea("tecleada", QString());
    campos::CajaFiltrada *calculada = linea("calculada", QStringLiteral("1,667"));
    campos::CajaFiltrada *vuelta = linea("vuelta", QStringLiteral("(300)"));
    campos::CajaFiltrada *rehecha = linea("rehecha", QStringLiteral("ABC"));
    QPointer<campos::CajaFiltrada> pasajera = linea("pasajera", QStringLiteral("x"));
    QObject::connect(tecleada, &QLineEdit::textEdited, &ventana, [&](const QString &t) {
        const qlonglong n = t.toLongLong();
        for (int vez = 0; vez < 3; ++vez) {
            calculada->setText(QString::number(n * 3));
            calculada->setText(QLocale(QLocale::English).toString(n * 3));
            vuelta->setText(QStringLiteral("300"));
            vuelta->setText(QStringLiteral("(300)"));
            rehecha->clear();
            rehecha->setText(QStringLiteral("ABC") + t.right(1));
        }
        if (t.size() == 2 && pasajera) {
            pasajera->setText(QStringLiteral("y"));
            delete pasajera;
        }
    });
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    tecleada->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(tecleada->hasFocus());

    Lector lector(ventana);
    for (const char *tecla : {"1", "2", "5"})
        lector.Accion(
            std::string("the key ") + tecla,
            [&] { QTest::keyClick(tecleada, tecla[0]); },
            tecleada,
            QString::fromLatin1(tecla));
    lector.Accion("the cursor moved", [&] { tecleada->setCursorPosition(1); });
    lector.Accion(
        "the key 9 in the middle",
        [&] { QTest::keyClick(tecleada, '9'); },
        tecleada,
        QStringLiteral("9"));
    EXPECT_EQ(tecleada->text(), QStringLiteral("1925"));
    EXPECT_EQ(calculada->text(), QStringLiteral("5,775"));
    EXPECT_TRUE(pasajera.isNull());
    lector.Accion("the program's writes", [&] {
        for (int vez = 0; vez < 10; ++vez) {
            calculada->setText(QString::number(vez));
            rehecha->setText(QString::number(vez));
        }
        rehecha->setText(QStringLiteral("ABC5"));
    });
    EXPECT_EQ(calculada->text(), QStringLiteral("9"));
}

// The declaration form as a reader meets it: an amount typed key by key into
// box 105 of a saved return, Tab out of it, 300 typed into box 110 and Tab
// out of it.  Done first with every write told as it comes, as the toolkit
// tells them, then again with the lines' notices gathered: the calculations
// reach the same values both times.
TEST_F(Frm0782GrabacionTest, AnAmountTypedIsToldOnceWhereverTheCalculationsWriteIt)
{
    ASSERT_TRUE(ConLector());
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1); // Grabar: a saved return
    CajaValor *monto = f->TxtValor(105);
    CajaValor *deduccion = f->TxtValor(110);
    const auto textos = [&] {
        QMap<QString, QString> t;
        for (const QLineEdit *caja : f->findChildren<QLineEdit *>())
            t.insert(caja->objectName(), caja->text());
        return t;
    };
    // The user's actions, each handed to `accion`: its name, what it does,
    // and the box and key where it is a key.
    using Accion = std::function<
        void(const std::string &, const std::function<void()> &, QLineEdit *, const QString &)>;
    const auto usa = [&](const Accion &accion) {
        for (const char *tecla : {"1", "2", "3", "4", "5"})
            accion(
                std::string("105, the key ") + tecla,
                [&] { QTest::keyClick(monto, tecla[0]); },
                monto,
                QString::fromLatin1(tecla));
        accion("Tab out of 105", [&] { QTest::keyClick(monto, Qt::Key_Tab); }, nullptr, {});
        accion("into 110", [&] { Enfoca(*f, deduccion); }, nullptr, {});
        for (const char *tecla : {"3", "0", "0"})
            accion(
                std::string("110, the key ") + tecla,
                [&] { QTest::keyClick(deduccion, tecla[0]); },
                deduccion,
                QString::fromLatin1(tecla));
        accion("Tab out of 110", [&] { QTest::keyClick(deduccion, Qt::Key_Tab); }, nullptr, {});
    };

    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    const QMap<QString, QString> guardada = textos();
    // Every write told as it comes.
    g_oidos.clear();
    QAccessible::installUpdateHandler(&Oye);
    qsizetype sinReunir = 0;
    usa([&](const std::string &, const std::function<void()> &hace, QLineEdit *, const QString &) {
        hace();
        QCoreApplication::processEvents();
        sinReunir += g_oidos.size();
        g_oidos.clear();
    });
    accesible::InstalaAvisos();
    const QMap<QString, QString> calculada = textos();
    EXPECT_EQ(monto->text(), QStringLiteral("12,345"));
    EXPECT_EQ(deduccion->text(), QStringLiteral("(300)"));
    EXPECT_NE(calculada, guardada);
    // The saved return again, and the same actions with the notices gathered.
    Escribe(*f, 105, QStringLiteral("2500"));
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    ASSERT_EQ(textos(), guardada);
    qsizetype reunidos = 0;
    {
        Lector lector(*f);
        usa([&](const std::string &nombre,
                const std::function<void()> &hace,
                QLineEdit *caja,
                const QString &tecla) { lector.Accion(nombre, hace, caja, tecla); });
        reunidos = lector.Avisos();
    }
    EXPECT_EQ(textos(), calculada);
    std::printf("notices given to the bridge: %lld as they came, %lld gathered\n",
                static_cast<long long>(sinReunir),
                static_cast<long long>(reunidos));
}

} // namespace
