// A read-only text the user reads (the list of inconsistencies, a help page)
// is read by keys, as an assistive tool on the bus hears it: the arrows,
// Home, End and the page keys move a caret and, with Shift, select, each
// move told as the caret moved to its new place, where the line a reader
// reads is the line the caret stands on.  The pages took only the mouse's
// selection: Down and Up scrolled the list and told nothing, so a reader
// said its first finding and none of the others.  Nothing changes the text:
// no key, paste, drop, input method or tool's write, and it stays read-only.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/support/TextoSinTeclas.h"

#include "core/Globales.h"
#include "core/forms/FrmConsist.h"
#include "platform/paths.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <functional>
#include <memory>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Herramienta;
using prueba::Ruta;

namespace {

// Findings as the check of a return with empty boxes writes them, one a
// line.
const QStringList kHallazgos{
    QStringLiteral("Indique datos del declarante ( casilla Datos Contri./Rep. Legal/Cónyuge)"),
    QStringLiteral("Ingrese la ocupación del declarante"),
    QStringLiteral("Indique si tiene rentas exoneradas"),
    QStringLiteral("Indique si tiene rentas Inafectas"),
    QStringLiteral("Ingrese el tipo de documento del Representante Legal"),
    QStringLiteral("Ingrese número de documento del Representante Legal"),
    QStringLiteral("Ingrese Nombres del Representante Legal"),
    QStringLiteral("Ingrese información por lo menos en una de estas casillas 100, 102, 520"),
    QStringLiteral("Ingrese el importe a pagar ( casilla ubicada en el rubro Determinación)"),
    QStringLiteral("Ingrese la Forma de pago( dato ubicado en el rubro Determinación de la deuda)"),
    QStringLiteral("Ingrese detalle de Alquileres de Bienes Inmuebles"),
    QStringLiteral("Señale si el declarante tiene cónyuge"),
};

// The bus's kind of piece for a line.
constexpr uint kLinea = 5; // ATSPI_TEXT_BOUNDARY_LINE_START

// A place on a line: its start or its end.
constexpr int kInicio = 0;
constexpr int kFin = -1;

class LecturaPorTeclas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
        for (const char *evento : {"object:text-caret-moved",
                                   "object:text-selection-changed",
                                   "object:text-changed:insert",
                                   "object:text-changed:delete"})
            ASSERT_TRUE(tool->Escucha(QString::fromLatin1(evento))) << tool->Error().toStdString();
    }

    // The list of inconsistencies as the check shows it, loaded from its
    // findings file; its lines, the empty one after the last line end among
    // them.
    std::unique_ptr<FrmConsist> Inconsistencias()
    {
        EXPECT_TRUE(dir.isValid());
        QFile f(dir.path() + QStringLiteral("/Mens.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &h : kHallazgos)
            f.write(h.toLatin1() + "\r\n");
        f.close();
        gsRutaArchivo = systemPath(f.fileName());
        auto form = std::make_unique<FrmConsist>();
        form->setModal(false);
        form->Form_Load();
        gsRutaArchivo.clear();
        lineas = kHallazgos + QStringList{QString()};
        return form;
    }

    // The window shown and active, the focus on the page.
    void Muestra(QWidget *ventana, QWidget *pagina)
    {
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
        pagina->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->hasFocus(); }, 2000));
        this->pagina = pagina;
        // The program tells a tool's kinds of notice once it has heard from
        // the registry that the tool listens: the caret is moved until the
        // tool hears it, and left at the start.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                PonCursor(1, 1);
                PonCursor(0, 0);
                return !Cursores().isEmpty();
            },
            10000))
            << "the tool hears no caret";
        Alcanza();
    }

    void PonCursor(int ancla, int lugar)
    {
        QTextCursor c = Cursor();
        c.setPosition(ancla);
        c.setPosition(lugar, QTextCursor::KeepAnchor);
        if (auto *plana = qobject_cast<QPlainTextEdit *>(pagina))
            plana->setTextCursor(c);
        else
            static_cast<QTextEdit *>(pagina)->setTextCursor(c);
    }

    QTextCursor Cursor() const
    {
        if (auto *plana = qobject_cast<QPlainTextEdit *>(pagina))
            return plana->textCursor();
        return static_cast<QTextEdit *>(pagina)->textCursor();
    }
    QString Texto() const
    {
        if (auto *plana = qobject_cast<QPlainTextEdit *>(pagina))
            return plana->toPlainText();
        return static_cast<QTextEdit *>(pagina)->toPlainText();
    }
    bool SoloLectura() const
    {
        if (auto *plana = qobject_cast<QPlainTextEdit *>(pagina))
            return plana->isReadOnly();
        return static_cast<QTextEdit *>(pagina)->isReadOnly();
    }

    // The place of `columna` (kInicio, kFin) of line `linea`.
    int Lugar(int linea, int columna) const
    {
        int lugar = 0;
        for (int k = 0; k < linea; ++k)
            lugar += int(lineas.at(k).size()) + 1;
        return columna == kFin ? lugar + int(lineas.at(linea).size()) : lugar + columna;
    }

    // Presses and releases keys on the page, as the user does, and waits
    // until the page has had them: the platform's bridge hands each key to
    // the assistive tools first, and to the window once they have answered.
    ::testing::AssertionResult Pulsa(const std::function<void()> &teclas, int cuantas)
    {
        struct Sueltas : QObject
        {
            int n = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::KeyRelease;
                return false;
            }
        } sueltas;
        pagina->installEventFilter(&sueltas);
        teclas();
        if (QTest::qWaitFor([&] { return sueltas.n >= cuantas; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the page had " << sueltas.n << " of " << cuantas << " keys";
    }
    ::testing::AssertionResult Pulsa(Qt::Key tecla, Qt::KeyboardModifiers con = Qt::NoModifier)
    {
        return Pulsa([&] { QTest::keyClick(pagina, tecla, con); }, 1);
    }

    // What the application told the bus so far has reached the tool: it
    // answers a call after the notices it sent before it.
    void Alcanza() { Propiedad("CaretOffset"); }
    // A number the page's text tells a tool (its caret's place, its count
    // of characters).
    int Propiedad(const char *nombre)
    {
        return tool->Propiedad(Ruta(pagina), Atspi("Text"), QString::fromLatin1(nombre)).toInt();
    }

    // The caret places the tool heard from the page.
    QList<int> Cursores() const
    {
        QList<int> lugares;
        for (const Herramienta::Oido &o : tool->Oidos())
            if (o.ruta == Ruta(pagina) && o.senal == QLatin1String("TextCaretMoved"))
                lugares << o.valor;
        return lugares;
    }
    int Oidas(const char *senal) const
    {
        return int(std::count_if(tool->Oidos().cbegin(),
                                 tool->Oidos().cend(),
                                 [&](const Herramienta::Oido &o) {
                                     return o.ruta == Ruta(pagina)
                                            && o.senal == QLatin1String(senal);
                                 }));
    }

    // The line a reader reads at `lugar`, asked over the bus.
    QString LineaEn(int lugar)
    {
        QString linea = tool->Pide(Ruta(pagina), Atspi("Text"), "GetTextAtOffset", {lugar, kLinea})
                            .constFirst()
                            .toString();
        if (linea.endsWith(QLatin1Char('\n')))
            linea.chop(1);
        return linea;
    }

    // The keys move the caret and select line by line, and each move is
    // told: the caret's new place, where a reader reads the line it stands
    // on; a selection is told as it changes and read as it stands.
    void LeePorTeclas()
    {
        const int ultima = int(lineas.size()) - 1;
        struct Paso
        {
            const char *nombre;
            Qt::Key tecla;
            Qt::KeyboardModifiers con;
            int linea, columna;
            int desdeLinea = -1, desdeColumna = kInicio; // the selection's other end
        };
        const Qt::KeyboardModifiers sin = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const QList<Paso> pasos{
            {"Down", Qt::Key_Down, sin, 1, kInicio},
            {"Down", Qt::Key_Down, sin, 2, kInicio},
            {"Down", Qt::Key_Down, sin, 3, kInicio},
            {"Up", Qt::Key_Up, sin, 2, kInicio},
            {"End", Qt::Key_End, sin, 2, kFin},
            {"Home", Qt::Key_Home, sin, 2, kInicio},
            {"PageDown", Qt::Key_PageDown, sin, ultima, kInicio},
            {"PageUp", Qt::Key_PageUp, sin, 0, kInicio},
            {"Ctrl+End", Qt::Key_End, ctrl, ultima, kFin},
            {"Ctrl+Home", Qt::Key_Home, ctrl, 0, kInicio},
            {"Shift+Down", Qt::Key_Down, shift, 1, kInicio, 0},
            {"Shift+Down", Qt::Key_Down, shift, 2, kInicio, 0},
            {"Shift+Up", Qt::Key_Up, shift, 1, kInicio, 0},
            {"Shift+End", Qt::Key_End, shift, 1, kFin, 0},
            {"Shift+Home", Qt::Key_Home, shift, 1, kInicio, 0},
            {"Shift+PageDown", Qt::Key_PageDown, shift, ultima, kInicio, 0},
            {"Shift+PageUp", Qt::Key_PageUp, shift, 0, kInicio, 0},
            {"Down", Qt::Key_Down, sin, 1, kInicio},
        };
        ASSERT_EQ(Cursor().position(), 0);
        for (const Paso &p : pasos) {
            SCOPED_TRACE(p.nombre);
            tool->Olvida();
            const int antes = Cursor().position();
            ASSERT_TRUE(Pulsa(p.tecla, p.con));
            const int lugar = Lugar(p.linea, p.columna);
            const int desde = p.desdeLinea < 0 ? lugar : Lugar(p.desdeLinea, p.desdeColumna);
            ASSERT_NE(lugar, antes);
            ASSERT_EQ(Cursor().position(), lugar);
            ASSERT_EQ(Cursor().anchor(), desde);
            // Told once, at its new place, where the line read is the
            // line's.
            EXPECT_EQ(Propiedad("CaretOffset"), lugar);
            if (p.linea == ultima && lineas.at(p.linea).isEmpty()) {
                // Past the last line's end (the findings file ends each
                // line): a reader finds the text's end there, after a line
                // feed, and says the line is blank.
                EXPECT_EQ(Propiedad("CharacterCount"), lugar);
                const QDBusMessage r
                    = tool->Llama(pagina, Atspi("Text"), "GetText", {lugar - 1, lugar});
                EXPECT_EQ(r.arguments().value(0).toString(), QStringLiteral("\n"));
            } else {
                EXPECT_EQ(LineaEn(lugar), lineas.at(p.linea));
            }
            // The selection as it stands.
            const QDBusMessage s = tool->Llama(pagina, Atspi("Text"), "GetNSelections");
            EXPECT_EQ(s.arguments().value(0).toInt(), desde == lugar ? 0 : 1);
            if (desde != lugar) {
                const QDBusMessage r = tool->Llama(pagina, Atspi("Text"), "GetSelection", {0});
                EXPECT_EQ(r.arguments().value(0).toInt(), std::min(desde, lugar));
                EXPECT_EQ(r.arguments().value(1).toInt(), std::max(desde, lugar));
            }
            EXPECT_EQ(Cursores(), QList<int>{lugar}) << "the caret's move was not told once";
            if (p.desdeLinea >= 0)
                EXPECT_GE(Oidas("TextSelectionChanged"), 1) << "the selection was not told";
        }
    }

    // Nothing the user or a tool does changes the text or is heard as a
    // change of it; the page stays read-only, with a selection over its
    // second line for what would cut or replace it.
    void NadaLaCambia()
    {
        const QString texto = Texto();
        ASSERT_FALSE(texto.isEmpty());
        const auto tecla = [this](Qt::Key k, Qt::KeyboardModifiers con = Qt::NoModifier) {
            return [this, k, con] { EXPECT_TRUE(Pulsa(k, con)); };
        };
        const auto herramienta = [this](const char *miembro, const QVariantList &argumentos) {
            return [this, miembro, argumentos] {
                const QDBusMessage r = tool->Llama(pagina,
                                                   Atspi("EditableText"),
                                                   QString::fromLatin1(miembro),
                                                   argumentos);
                // Answered as what it did: nothing.
                EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
                EXPECT_FALSE(r.arguments().value(0).toBool());
            };
        };
        const QList<std::pair<const char *, std::function<void()>>> vias{
            {"typing",
             [this] {
                 EXPECT_TRUE(Pulsa([this] { QTest::keyClicks(pagina, QStringLiteral("x1 ")); }, 3));
             }},
            {"Backspace", tecla(Qt::Key_Backspace)},
            {"Delete", tecla(Qt::Key_Delete)},
            {"Ctrl+V", tecla(Qt::Key_V, Qt::ControlModifier)},
            {"Shift+Insert", tecla(Qt::Key_Insert, Qt::ShiftModifier)},
            {"Ctrl+X", tecla(Qt::Key_X, Qt::ControlModifier)},
            {"Ctrl+Z", tecla(Qt::Key_Z, Qt::ControlModifier)},
            {"Ctrl+Y", tecla(Qt::Key_Y, Qt::ControlModifier)},
            {"the middle button's paste",
             [this] {
                 QTest::mouseClick(static_cast<QAbstractScrollArea *>(pagina)->viewport(),
                                   Qt::MiddleButton);
             }},
            {"a drop", [this] { EXPECT_FALSE(prueba::Suelta(pagina, QStringLiteral("SOLTADO"))); }},
            {"an input method's commit", [this] { prueba::Compone(pagina, QStringLiteral("é")); }},
            {"a tool's SetTextContents", herramienta("SetTextContents", {QStringLiteral("ACCX")})},
            {"a tool's InsertText", herramienta("InsertText", {1, QStringLiteral("ACCX"), 4})},
            {"a tool's DeleteText", herramienta("DeleteText", {0, 5})},
            {"a tool's CutText", herramienta("CutText", {0, 5})},
            {"a tool's PasteText", herramienta("PasteText", {1})},
        };
        QApplication::clipboard()->setText(QStringLiteral("PEGADO"));
        QApplication::clipboard()->setText(QStringLiteral("SELECCION"), QClipboard::Selection);
        for (const auto &[nombre, via] : vias) {
            SCOPED_TRACE(nombre);
            // The second line chosen.
            PonCursor(Lugar(1, kInicio), Lugar(2, kInicio));
            Alcanza();
            tool->Olvida();
            via();
            Alcanza();
            EXPECT_EQ(Texto(), texto);
            EXPECT_EQ(Oidas("TextChanged"), 0);
            EXPECT_TRUE(SoloLectura());
            const QAccessible::State estado = QAccessible::queryAccessibleInterface(pagina)->state();
            EXPECT_TRUE(estado.readOnly);
            EXPECT_FALSE(estado.editable);
        }
        // Return presses the window's default button, if it has one; it
        // leaves the text as it is.
        tool->Olvida();
        EXPECT_TRUE(Pulsa(Qt::Key_Return));
        Alcanza();
        EXPECT_EQ(Texto(), texto);
        EXPECT_EQ(Oidas("TextChanged"), 0);
    }

    QTemporaryDir dir;
    std::unique_ptr<Herramienta> tool;
    QWidget *pagina = nullptr;
    QStringList lineas;
};

TEST_F(LecturaPorTeclas, TheListOfInconsistenciesIsReadLineByLineByKeysAndStaysLocked)
{
    const std::unique_ptr<FrmConsist> form = Inconsistencias();
    ASSERT_NO_FATAL_FAILURE(Muestra(form.get(), form->TxtPreliminar));
    ASSERT_NO_FATAL_FAILURE(LeePorTeclas());
    ASSERT_NO_FATAL_FAILURE(NadaLaCambia());
}

TEST_F(LecturaPorTeclas, AHelpPageIsReadLineByLineByKeysAndStaysLocked)
{
    help::VisorAyuda ayuda;
    lineas = {QStringLiteral("Casilla 100: ingrese la renta de primera categoría."),
              QStringLiteral("Casilla 102: ingrese las rentas de segunda categoría."),
              QStringLiteral("Casilla 105: los ingresos de cuarta categoría."),
              QStringLiteral("Casilla 107: las retenciones que le efectuaron."),
              QStringLiteral("Vea también la ayuda de la forma de pago.")};
    QString html;
    for (const QString &l : std::as_const(lineas))
        html += QStringLiteral("<p>") + l.toHtmlEscaped() + QStringLiteral("</p>");
    ayuda.Pagina()->setHtml(html);
    ASSERT_NO_FATAL_FAILURE(Muestra(&ayuda, ayuda.Pagina()));
    ASSERT_EQ(Texto(), lineas.join(QLatin1Char('\n')));
    ASSERT_NO_FATAL_FAILURE(LeePorTeclas());
    ASSERT_NO_FATAL_FAILURE(NadaLaCambia());
}

} // namespace
