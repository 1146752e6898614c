// An assistive tool's writes into a text (a text set, inserted, deleted, cut
// or pasted) are answered by what the text took.  Every read-only text and
// box the windows show (the list of inconsistencies, a help page, the
// declaration's locked and computed boxes, the about box's version, the
// printing notice) takes none of them and answers each "not done", the
// clipboard as it was after a refused cut; a box the user may type in takes
// what its rules let in and answers that.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/Globales.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/frmAcercade.h"
#include "platform/paths.h"
#include "printing/forms/frmImpxPag.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <algorithm>
#include <memory>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Herramienta;

namespace {

constexpr int kFin = 1 << 20; // past any text's end

// A tool's write: its member and arguments.
struct Escritura
{
    const char *nombre;
    const char *miembro;
    QVariantList argumentos;
};

// Every write a tool may send, at the edges too.
const QList<Escritura> &Escrituras()
{
    static const QList<Escritura> e{
        {"a text set", "SetTextContents", {QStringLiteral("ACCX")}},
        {"an empty text set", "SetTextContents", {QString()}},
        {"an insert at the start", "InsertText", {0, QStringLiteral("ACCX"), 4}},
        {"an insert cut to its length", "InsertText", {1, QStringLiteral("ACCX"), 2}},
        {"an insert past the end", "InsertText", {kFin, QStringLiteral("9"), 1}},
        {"an insert before the start", "InsertText", {-1, QStringLiteral("9"), 1}},
        {"a delete", "DeleteText", {0, 5}},
        {"a delete to the end", "DeleteText", {0, -1}},
        {"a delete past the end", "DeleteText", {1, kFin}},
        {"a cut", "CutText", {0, 5}},
        {"a cut backwards", "CutText", {3, 1}},
        {"a cut to the end", "CutText", {0, -1}},
        {"a paste at the start", "PasteText", {0}},
        {"a paste past the end", "PasteText", {kFin}},
    };
    return e;
}

// A text's content as its widget holds it.
QString Contenido(const QWidget *w)
{
    if (auto *linea = qobject_cast<const QLineEdit *>(w))
        return linea->text();
    if (auto *texto = qobject_cast<const QTextEdit *>(w))
        return texto->toPlainText();
    if (auto *plano = qobject_cast<const QPlainTextEdit *>(w))
        return plano->toPlainText();
    return {};
}

// The texts of a window that the user cannot change.
QList<QWidget *> SoloLectura(QWidget *ventana)
{
    QList<QWidget *> textos;
    for (QLineEdit *l : ventana->findChildren<QLineEdit *>())
        if (l->isReadOnly() || !l->isEnabled())
            textos << l;
    for (QTextEdit *t : ventana->findChildren<QTextEdit *>())
        if (t->isReadOnly())
            textos << t;
    for (QPlainTextEdit *t : ventana->findChildren<QPlainTextEdit *>())
        if (t->isReadOnly())
            textos << t;
    return textos;
}

QString Nombre(const QWidget *w)
{
    QString n = w->objectName();
    if (QWidget *p = w->parentWidget(); p && n.isEmpty())
        n = p->objectName() + QStringLiteral("'s text");
    return n;
}

class EscriturasRechazadas : public Frm0782GrabacionTest
{
protected:
    void SetUp() override
    {
        Frm0782GrabacionTest::SetUp();
        ASSERT_TRUE(ConLector());
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
    }

    void Muestra(QWidget *ventana)
    {
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
        QApplication::setActiveWindow(ventana);
    }

    // Every write into every read-only text of the window: answered no,
    // nothing changed, the clipboard's two as they were.
    void NingunaEntra(QWidget *ventana, int minimo)
    {
        const QList<QWidget *> textos = SoloLectura(ventana);
        ASSERT_GE(textos.size(), minimo) << ventana->objectName().toStdString();
        QClipboard *portapapeles = QApplication::clipboard();
        for (QWidget *t : textos) {
            SCOPED_TRACE(Nombre(t).toStdString());
            const QString antes = Contenido(t);
            for (const Escritura &e : Escrituras()) {
                SCOPED_TRACE(e.nombre);
                portapapeles->setText(QStringLiteral("PEGADO"));
                portapapeles->setText(QStringLiteral("SELECCION"), QClipboard::Selection);
                const QDBusMessage r = tool->Llama(t,
                                                   Atspi("EditableText"),
                                                   QString::fromLatin1(e.miembro),
                                                   e.argumentos);
                ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
                EXPECT_FALSE(r.arguments().value(0).toBool());
                EXPECT_EQ(Contenido(t), antes);
                EXPECT_EQ(portapapeles->text(), QStringLiteral("PEGADO"));
                EXPECT_EQ(portapapeles->text(QClipboard::Selection), QStringLiteral("SELECCION"));
            }
        }
    }

    std::unique_ptr<Herramienta> tool;
};

TEST_F(EscriturasRechazadas, NoWriteIntoAReadOnlyTextOfAnyWindowIsDoneOrAnsweredDone)
{
    // The declaration with a return typed in: its computed boxes hold
    // figures.
    auto f = Abre(1);
    ASSERT_NO_FATAL_FAILURE(Llena(*f));
    ASSERT_NO_FATAL_FAILURE(Muestra(f.get()));
    const QList<QWidget *> cajas = SoloLectura(f.get());
    ASSERT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](QWidget *c) {
        return !Contenido(c).isEmpty();
    })) << "no locked box holds a figure";
    ASSERT_NO_FATAL_FAILURE(NingunaEntra(f.get(), 10));
    f->close();

    // The list of inconsistencies, loaded from its findings file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile hallazgos(dir.path() + QStringLiteral("/Mens.txt"));
    ASSERT_TRUE(hallazgos.open(QIODevice::WriteOnly));
    hallazgos.write("Ingrese la ocupación del declarante\r\nIndique si tiene rentas exoneradas\r\n");
    hallazgos.close();
    gsRutaArchivo = systemPath(hallazgos.fileName());
    FrmConsist consist;
    consist.setModal(false);
    consist.Form_Load();
    gsRutaArchivo.clear();
    ASSERT_FALSE(Contenido(consist.TxtPreliminar).isEmpty());
    ASSERT_NO_FATAL_FAILURE(Muestra(&consist));
    ASSERT_NO_FATAL_FAILURE(NingunaEntra(&consist, 1));
    consist.close();

    // A help page.
    help::VisorAyuda ayuda;
    ayuda.Pagina()->setHtml(QStringLiteral("<p>Casilla 100: ingrese la renta.</p><p>Vea la casilla 102.</p>"));
    ASSERT_NO_FATAL_FAILURE(Muestra(&ayuda));
    ASSERT_TRUE(SoloLectura(&ayuda).contains(static_cast<QWidget *>(ayuda.Pagina())));
    ASSERT_NO_FATAL_FAILURE(NingunaEntra(&ayuda, 1));
    ayuda.close();

    // The about box's version and the printing notice.
    frmAcercade acerca;
    ASSERT_NO_FATAL_FAILURE(Muestra(&acerca));
    ASSERT_NO_FATAL_FAILURE(NingunaEntra(&acerca, 1));
    acerca.close();
    frmImpxPag impresion(3, dir.path() + QStringLiteral("/impresion.txt"));
    ASSERT_NO_FATAL_FAILURE(Muestra(&impresion));
    ASSERT_NO_FATAL_FAILURE(NingunaEntra(&impresion, 2));
}

TEST_F(EscriturasRechazadas, ABoxTheUserTypesInAnswersWhatItTook)
{
    auto f = Abre(1);
    ASSERT_NO_FATAL_FAILURE(Llena(*f));
    ASSERT_NO_FATAL_FAILURE(Muestra(f.get()));
    QClipboard *portapapeles = QApplication::clipboard();
    struct Caso
    {
        const char *nombre;
        const char *miembro;
        QVariantList argumentos;
        bool hecho;
        QString queda, cortado;
    };
    // A box of each kind the user types in, and what it holds as each of its
    // cases starts.  One range is taken for the box and the clipboard: a
    // reversed one takes nothing, an end of -1 runs to the end, offsets out
    // of the text are brought into it; a copy takes the same range.  A box
    // the user is not in is left after the write; the user stays in the
    // date, which a half typed date would leave empty.
    struct Caja
    {
        QLineEdit *caja;
        QString inicial;
        bool dentro;
        QList<Caso> casos;
    };
    const QList<Caja> cajas{
        {f->TxtValor(105),
         QStringLiteral("12"),
         false,
         {
             {"a figure set", "SetTextContents", {QStringLiteral("9")}, true, "9", {}},
             {"letters set", "SetTextContents", {QStringLiteral("ACCX")}, false, "12", {}},
             {"a figure inserted", "InsertText", {2, QStringLiteral("3"), 1}, true, "123", {}},
             {"a figure inserted before the start", "InsertText", {-2, QStringLiteral("3"), 1}, true, "312", {}},
             {"a figure inserted past the end", "InsertText", {kFin, QStringLiteral("3"), 1}, true, "123", {}},
             {"a letter inserted", "InsertText", {1, QStringLiteral("x"), 1}, false, "12", {}},
             {"an insert of no length", "InsertText", {1, QStringLiteral("3"), 0}, false, "12", {}},
             {"an insert of a negative length", "InsertText", {1, QStringLiteral("3"), -1}, false, "12", {}},
             {"a delete", "DeleteText", {0, 1}, true, "2", {}},
             {"an empty delete", "DeleteText", {1, 1}, false, "12", {}},
             {"a delete backwards", "DeleteText", {1, 0}, false, "12", {}},
             {"a delete to the end", "DeleteText", {1, -1}, true, "1", {}},
             {"a cut", "CutText", {0, 1}, true, "2", "1"},
             {"a cut past the end", "CutText", {1, kFin}, true, "1", "2"},
             {"an empty cut", "CutText", {2, 2}, false, "12", {}},
             {"a cut backwards", "CutText", {2, 0}, false, "12", {}},
             {"a cut to the end", "CutText", {1, -1}, true, "1", "2"},
             {"a figure pasted", "PasteText", {0}, true, "712", {}},
         }},
        {Control<QLineEdit>(f.get(), "TxtTelefono"),
         QStringLiteral("2223333"),
         false,
         {
             {"a delete backwards", "DeleteText", {5, 2}, false, "2223333", {}},
             {"a delete to the end", "DeleteText", {2, -1}, true, "22", {}},
             {"a delete from before the start", "DeleteText", {-9, 3}, true, "3333", {}},
             {"a cut backwards", "CutText", {5, 2}, false, "2223333", {}},
             {"a cut to the end", "CutText", {2, -1}, true, "22", "23333"},
             {"a cut from before the start to the end", "CutText", {-1, -1}, true, "", "2223333"},
             {"a cut from past the end to the end", "CutText", {kFin, -1}, false, "2223333", {}},
             {"an insert of a negative length", "InsertText", {3, QStringLiteral("9"), -1}, false, "2223333", {}},
             {"a copy backwards", "CopyText", {5, 2}, false, "2223333", {}},
             {"a copy to the end", "CopyText", {2, -1}, true, "2223333", "23333"},
             {"a copy from before the start past the end", "CopyText", {-4, kFin}, true, "2223333", "2223333"},
         }},
        {f->TxtValor(814),
         QStringLiteral("GOMEZ"),
         false,
         {
             {"a delete backwards", "DeleteText", {4, 1}, false, "GOMEZ", {}},
             {"a delete to the end", "DeleteText", {2, -1}, true, "GO", {}},
             {"a delete past the end", "DeleteText", {3, kFin}, true, "GOM", {}},
             {"a cut backwards", "CutText", {4, 1}, false, "GOMEZ", {}},
             {"a cut to the end", "CutText", {2, -1}, true, "GO", "MEZ"},
             {"a cut from before the start", "CutText", {-3, 2}, true, "MEZ", "GO"},
             {"a cut from past the end to the end", "CutText", {kFin, -1}, false, "GOMEZ", {}},
             {"a letter inserted past the end", "InsertText", {kFin, QStringLiteral("S"), 1}, true, "GOMEZS", {}},
             {"an insert of a negative length", "InsertText", {5, QStringLiteral("S"), -1}, false, "GOMEZ", {}},
         }},
        {Control<QLineEdit>(f.get(), "MkeFecNac"),
         QStringLiteral("15/03/1970"),
         true,
         {
             {"a delete backwards", "DeleteText", {5, 1}, false, "15/03/1970", {}},
             {"a delete to the end", "DeleteText", {6, -1}, true, "15/03/____", {}},
             {"a cut backwards", "CutText", {5, 1}, false, "15/03/1970", {}},
             {"a cut to the end", "CutText", {6, -1}, true, "15/03/____", "1970"},
             {"a cut from before the start", "CutText", {-2, 2}, true, "__/03/1970", "15"},
             {"a cut from past the end to the end", "CutText", {kFin, -1}, false, "15/03/1970", {}},
             {"an insert of a negative length", "InsertText", {0, QStringLiteral("2"), -1}, false, "15/03/1970", {}},
             {"a copy backwards", "CopyText", {5, 1}, false, "15/03/1970", {}},
             {"a copy to the end", "CopyText", {6, -1}, true, "15/03/1970", "1970"},
         }},
    };
    for (const Caja &c : cajas) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        ASSERT_FALSE(c.caja->isReadOnly());
        if (c.dentro) {
            c.caja->setFocus();
            ASSERT_TRUE(c.caja->hasFocus());
        }
        for (const Caso &k : c.casos) {
            SCOPED_TRACE(k.nombre);
            if (auto *mascara = qobject_cast<campos::CajaMascara *>(c.caja))
                mascara->FijaText(c.inicial);
            else
                c.caja->setText(c.inicial);
            ASSERT_EQ(c.caja->displayText(), c.inicial);
            portapapeles->setText(QStringLiteral("7"));
            portapapeles->setText(QStringLiteral("SELECCION"), QClipboard::Selection);
            const QDBusMessage r = tool->Llama(c.caja,
                                               Atspi("EditableText"),
                                               QString::fromLatin1(k.miembro),
                                               k.argumentos);
            ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
            EXPECT_EQ(r.arguments().value(0).toBool(), k.hecho);
            EXPECT_EQ(c.caja->displayText(), k.queda);
            EXPECT_EQ(portapapeles->text(), k.cortado.isEmpty() ? QStringLiteral("7") : k.cortado);
            EXPECT_EQ(portapapeles->text(QClipboard::Selection), QStringLiteral("SELECCION"));
        }
    }
}

} // namespace
