// The import dialog on an open declaration form: finding the taxpayer's
// archive, Aceptar's messages, the locked answer, Salir's boxes, and no way out
// while a load runs.
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/Formularios.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/paths.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/Legibilidad.h"
#include "tests/support/Pegados.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The working tables an import fills.
const QStringList kTablasImportadas{"TMP_F0762PAGOS",
                                    "TMP_F0762DETRTA",
                                    "TMP_F0762RETDET",
                                    "TMP_F0762PAGCTA",
                                    "TMP_F0762RETCAB",
                                    "TMP_F0762IMPORTA"};

// Fixture for the import dialog frmSombra over the open declaration form. SetUp points the
// program's globals at one taxpayer and period, Abre opens a dialog already reading the test
// folder, Archivo builds the taxpayer's archive of numbered files, and EnTrabajo reports which of
// those files were left in the working folder.
class Importacion : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        DeclaracionAbierta::SetUp();
        gsRuc = vuk::sampleTaxpayers().first().ruc;
        gsPeriodo = QStringLiteral("2005");
        gsFormulario = QStringLiteral("0762");
        carpeta = env.env().root + QStringLiteral("/disquete");
        QDir().mkpath(carpeta);
        // Both payer numbers get their check digit, so rows naming them pass the number check.
        a = vuk::rucWithCheckDigit(QStringLiteral("2010012345"));
        b = vuk::rucWithCheckDigit(QStringLiteral("2050067890"));
    }

    // Form_Load runs before CambiaCarpeta, and the folder is set before show, so the file list
    // already holds the test folder's archives when a test reads it. The caller owns the dialog;
    // it is destroyed when the pointer goes out of scope.
    std::unique_ptr<frmSombra> Abre()
    {
        auto d = std::make_unique<frmSombra>(forma, ventana.get());
        d->Form_Load();
        d->CambiaCarpeta(carpeta);
        d->show();
        return d;
    }

    ArchivoDePrueba Archivo() const
    {
        ArchivoDePrueba x(gsRuc);
        // Each fila puts one row into the archive's numbered file. The messages below name file 2
        // as box 106, file 3 as box 107, file 4 as box 108 and file 9 as box 129. File 5's rows
        // feed box 111, as the load test's total shows.
        x.fila(1, {"200501", "8390", "00012345", "20050215", "12", ""})
            .fila(2, {"06", a, "PAGADOR UNO", "200503", "1500"})
            .fila(3, {"06", a, "PAGADOR UNO", "200505", "02", "1", "123", "20050510", "2000.00"})
            .fila(3, {"06", a, "PAGADOR UNO", "200506", "07", "1", "9", "20050615", "250.00"})
            .fila(4, {"06", b, "PAGADOR DOS", "200501", "500"})
            .fila(5, {"06", b, "PAGADOR DOS", "200501", "3200.50"})
            .fila(6, {"06", a, "PAGADOR UNO", "200512", "12.40"})
            .fila(7, {"200506", "4819", "7788", "20050710", "45", ""})
            .fila(8, {"200505", "4819", "55501", "20050612", "", "", "", "300.00", ""})
            .fila(9, {"06", a, "PAGADOR UNO", "200503", "75"})
            .fila(10, {"06", b, "PAGADOR DOS", "200504", "80"})
            .fila(11, {"06", b, "PAGADOR DOS", "200501", "160"});
        return x;
    }

    // Empty means the import left none of the archive's files in the working folder gsRutaTmp; a
    // name is listed only if that file still exists there.
    QStringList EnTrabajo(const QString &base) const
    {
        QStringList out;
        for (const QString &n : personalizado::NombresArchivos(base))
            if (QFile::exists(QDir(localPath(gsRutaTmp)).filePath(n)))
                out << n;
        return out;
    }

    QString carpeta, a, b;
};

} // namespace

TEST_F(Importacion, AceptarImportsTheArchiveAndSalirAddsTheTotalsToTheBoxes)
{
    const ArchivoDePrueba x = Archivo();
    ASSERT_FALSE(x.escribe(carpeta).isEmpty());
    // Box 529 already holds 1,000: the import adds to it.
    forma->Escribe(529, QStringLiteral("(1,000)"));
    // Disabled here so the last checks can show it enabled again once the dialog is done.
    Control<QGroupBox>("fraCondominios")->setEnabled(false);

    auto d = Abre();
    ASSERT_EQ(d->flListaFiles->count(), 1);
    EXPECT_EQ(d->flListaFiles->item(0)->text(), x.base() + QStringLiteral(".zip"));
    d->CmdGrabar->click();
    ASSERT_FALSE(env.messages.boxes.isEmpty());
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Importar"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Information);
    EXPECT_TRUE(d->CmdGrabar->isEnabled());
    EXPECT_EQ(d->pbar1->value(), 0);
    // Both answers of optSom are disabled after an import, so the choice can no longer change. The
    // failure test below shows optSom_1 still enabled when nothing loaded.
    EXPECT_FALSE(Control<QRadioButton>("optSom_1")->isEnabled());
    EXPECT_FALSE(Control<QRadioButton>("optSom_0")->isEnabled());
    // Locked the one way: the answer shows as chosen, and the question beside
    // it stays readable (a disabled frame greyed it).
    EXPECT_GE(prueba::ContrasteDeEleccion(Control<QRadioButton>("optSom_1")), 4.5);
    for (const QLabel *pregunta : Control<QGroupBox>("Frame5")->findChildren<QLabel *>())
        EXPECT_TRUE(pregunta->isEnabled()) << pregunta->text().toStdString();
    EXPECT_TRUE(EnTrabajo(x.base()).isEmpty());
    EXPECT_EQ(anexos::Filas(gdbDatos, "TMP_F0762IMPORTA"), QStringList{"6|" + gsRuc + "|2005|0762"});

    // Salir hides the dialog and writes the imported totals into the form's boxes, which the map
    // below checks.
    d->CmdCancelar->click();
    EXPECT_FALSE(d->isVisible());
    // Worked sums: box 111 shows file 5's 3200.50 rounded to 3,201. Box 529 shows the 1,000
    // written before the import plus the archive's 45, giving 1,045 in parentheses.
    const QMap<int, QString> esperadas{{100, "100"},
                                       {106, "1,500"},
                                       {107, "1,750"},
                                       {108, "500"},
                                       {111, "3,201"},
                                       {522, "(12)"},
                                       {529, "(1,045)"},
                                       {127, "(300)"},
                                       {129, "(75)"},
                                       {130, "(80)"},
                                       {131, "(160)"},
                                       {133, "(12)"}};
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it)
        EXPECT_EQ(forma->Lee(it.key()).toStdString(), it.value().toStdString()) << it.key();
    EXPECT_TRUE(Control<QGroupBox>("fraCondominios")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>("optCondomino_0")->isEnabled());
}

// A payer named "EMPRESA, S.A." (the name check refuses the comma) lost its
// fee receipts without a word: box 107 stayed short and the import said it
// had ended well.  The import still stores exactly what it stored, and after
// its own message the dialog warns of the records of each file it left out,
// naming ten at most by what the user types into the box's annex and counting
// the rest; an import that left none out shows what it always showed.
TEST_F(Importacion, TheRecordsLeftOutAreToldAfterTheImportsOwnMessage)
{
    // Rows of all six tables are compared, so a left-out record that still reached any of them
    // would show.
    const QStringList &tablas = kTablasImportadas;
    struct Importado
    {
        QList<msg::Box> mensajes;
        QStringList filas;
        QString casilla107;
    };
    // Each run starts from empty tables, an empty box 107 and no recorded messages. The two
    // imports below are therefore compared from the same start, and the message list holds only
    // this import's boxes.
    const auto importa = [&](const ArchivoDePrueba &x) {
        for (const QString &t : tablas)
            EXPECT_TRUE(db::run(gdbDatos, "DELETE FROM " + t));
        forma->Escribe(107, QString());
        env.messages.clear();
        EXPECT_FALSE(x.escribe(carpeta).isEmpty());
        auto d = Abre();
        d->CmdGrabar_Click();
        Importado i;
        i.mensajes = env.messages.boxes;
        for (const QString &t : tablas)
            i.filas << t << anexos::Filas(gdbDatos, t);
        d->CmdCancelar_Click();
        i.casilla107 = forma->Lee(107);
        return i;
    };
    const QString exito = QStringLiteral("La importación ha terminado satisfactoriamente");

    const Importado todos = importa(Archivo());
    ASSERT_EQ(todos.mensajes.size(), 1);
    EXPECT_EQ(todos.mensajes.first().text, exito);
    EXPECT_EQ(todos.casilla107, QStringLiteral("1,750"));

    ArchivoDePrueba x = Archivo();
    const QString empresa = vuk::rucWithCheckDigit(QStringLiteral("2060011111"));
    // Twelve receipts numbered 41 to 52, with amounts 41.00 to 52.00, go into file 3, box 107. The
    // warning names 41 to 50 and counts 51 and 52 as "y 2 registros más".
    for (int numero = 41; numero <= 52; ++numero)
        x.fila(3,
               {"06",
                empresa,
                "EMPRESA, S.A.",
                "200508",
                "02",
                "1",
                QString::number(numero),
                "20050820",
                QStringLiteral("%1.00").arg(numero)});
    // A single left-out row in file 9 gives the second section, in the singular and with no count
    // of the rest.
    x.fila(9, {"06", empresa, "EMPRESA, S.A.", "200508", "300"});
    const Importado omitidos = importa(x);
    // Same rows and same box 107 as the run without them: the left-out records changed nothing
    // stored.
    EXPECT_EQ(omitidos.filas, todos.filas);
    EXPECT_EQ(omitidos.casilla107, todos.casilla107);
    ASSERT_EQ(omitidos.mensajes.size(), 2);
    EXPECT_EQ(omitidos.mensajes.at(0).text, exito);
    const msg::Box &aviso = omitidos.mensajes.at(1);
    QStringList recibos;
    // Each named record reads as payer number, name, period 200508 shown as 08/2005, and the
    // amount as written in the file.
    for (int numero = 41; numero <= 50; ++numero)
        recibos << QStringLiteral("    %1 EMPRESA, S.A.; 08/2005; %2.00").arg(empresa).arg(numero);
    EXPECT_EQ(aviso.text,
              QString(R"(Se omitieron estos registros porque sus datos no son válidos:

12 registros del archivo %1.003 (casilla 107):
%3
    y 2 registros más
1 registro del archivo %1.009 (casilla 129):
    %2 EMPRESA, S.A.; 08/2005; 300

Ingréselos en el anexo de su casilla.)")
                  .arg(x.base(), empresa, recibos.join('\n')));
    EXPECT_EQ(aviso.title, QStringLiteral("Importar"));
    EXPECT_EQ(aviso.icon, msg::Icon::Exclamation);
    EXPECT_EQ(aviso.buttons, msg::Buttons::Ok);
}

// A second Aceptar of the same archive stores nothing again; it says so.
TEST_F(Importacion, ASecondImportTellsTheRecordsAlreadyInTheAnnexes)
{
    // Only files 2 and 4 hold rows: one payer of box 106, and two periods of one payer of box 108.
    ArchivoDePrueba x(gsRuc);
    x.fila(2, {"06", a, "PAGADOR UNO", "200503", "1500"})
        .fila(4, {"06", b, "PAGADOR DOS", "200501", "500"})
        .fila(4, {"06", b, "PAGADOR DOS", "200502", "200"});
    x.escribe(carpeta);
    auto d = Abre();
    d->CmdGrabar_Click();
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("La importación ha terminado satisfactoriamente")});
    const QStringList filas = anexos::Instantanea(gdbDatos);
    env.messages.clear();
    // Same dialog, same archive: the import still reports success first. It then lists each record
    // it skipped as already present, grouped by file with its box.
    d->CmdGrabar_Click();
    EXPECT_EQ(anexos::Instantanea(gdbDatos), filas);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{QStringLiteral("La importación ha terminado satisfactoriamente"),
                           QString(R"(Se omitieron estos registros porque ya figuran en el anexo:

1 registro del archivo %1.002 (casilla 106):
    %2 PAGADOR UNO; 03/2005; 1500
2 registros del archivo %1.004 (casilla 108):
    %3 PAGADOR DOS; 01/2005; 500
    %3 PAGADOR DOS; 02/2005; 200)")
                               .arg(x.base(), a, b)}));
}

TEST_F(Importacion, SalirWithoutImportRewritesOnlyBox107FromItsAgents)
{
    // Box 106 keeps the 700 written here, while box 107's 900 is replaced on Salir.
    forma->Escribe(106, QStringLiteral("700"));
    forma->Escribe(107, QStringLiteral("900"));
    auto d = Abre();
    d->CmdCancelar_Click();
    // No agent of box 107: the box is left empty (it read "0" while Salir
    // took a list's total, which counts no rows as 0).
    EXPECT_EQ(forma->Lee(107), QString());
    EXPECT_EQ(forma->Lee(106), QStringLiteral("700"));

    // An agent of box 107 with a negative amount. With an agent present, Salir writes "0" instead
    // of leaving the box empty.
    ASSERT_TRUE(
        db::run(gdbDatos,
                "INSERT INTO TMP_F0762RETCAB VALUES ('107', 6, ?, 'X', '', '', '', '-50.00', NULL)",
                {a}));
    auto e = Abre();
    e->CmdCancelar_Click();
    EXPECT_EQ(forma->Lee(107), QStringLiteral("0"));
}

TEST_F(Importacion, AceptarTellsWhatWentWrongAndLeavesNoFileBehind)
{
    // No archive of this taxpayer in the folder.
    ArchivoDePrueba otro(vuk::rucWithCheckDigit(QStringLiteral("1044444444")));
    otro.escribe(carpeta);
    auto d = Abre();
    EXPECT_EQ(d->flListaFiles->count(), 0);
    d->CmdGrabar_Click();
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("No se ha encontrado el archivo de información"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Exclamation);

    // A file of that name that is no zip archive.
    const QString base = personalizado::KeyNombreArchivo(gsRuc, libreria());
    QFile falso(QDir(carpeta).filePath(base + ".zip"));
    ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
    falso.write("no zip");
    falso.close();
    d->CambiaCarpeta(carpeta);
    d->CmdGrabar_Click();
    EXPECT_TRUE(env.messages.last().text.startsWith(
        QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!.")));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);

    // A damaged file: its own message, nothing loaded, Aceptar available again.
    ArchivoDePrueba x = Archivo();
    // File 8 is written through linea; the import is expected to stop on it as damaged and name
    // base.008.
    x.linea(8, "200505|4819|55501|20050612||||300.00|");
    x.escribe(carpeta);
    d->CmdGrabar_Click();
    EXPECT_EQ(env.messages.last().text.section('\n', 0, 0),
              QStringLiteral("El Archivo esta dañado"));
    EXPECT_TRUE(env.messages.last().text.contains(base + ".008"));
    // No title of its own: the program's application title (it was empty).
    EXPECT_EQ(env.messages.last().title,
              QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    // After the failure nothing is loaded and nothing is left in the working folder. The optSom
    // answers stay unlocked, unlike after a finished import.
    EXPECT_TRUE(d->CmdGrabar->isEnabled());
    EXPECT_TRUE(anexos::Filas(gdbDatos, "TMP_F0762PAGOS").isEmpty());
    EXPECT_TRUE(anexos::Filas(gdbDatos, "TMP_F0762IMPORTA").isEmpty());
    EXPECT_TRUE(EnTrabajo(base).isEmpty());
    EXPECT_TRUE(Control<QRadioButton>("optSom_1")->isEnabled());
}

TEST_F(Importacion, TheDialogCannotBeLeftWhileALoadRuns)
{
    ArchivoDePrueba x = Archivo();
    // Two thousand more rows in file 5 make the load long enough to process events while it runs.
    for (int i = 1; i <= 2000; ++i)
        x.fila(5,
               {"06",
                vuk::rucWithCheckDigit(QStringLiteral("20%1").arg(i, 8, 10, QChar('0'))),
                "PAGADOR",
                "200501",
                QString::number(i)});
    x.escribe(carpeta);
    auto d = Abre();
    // salir and aceptar start true, so they pass only if the buttons were seen disabled. probado
    // shows that the checks ran during the load at all.
    bool probado = false, cargando = false, visible = false, salir = true, aceptar = true;
    // Runs while the load processes events: every way out is tried.
    std::function<void()> intenta = [&] {
        // Until the load has started, the check puts itself back on a zero timer and waits for the
        // next round of events.
        if (!d->Cargando()) {
            QTimer::singleShot(0, intenta);
            return;
        }
        probado = true;
        salir = d->CmdCancelar->isEnabled();
        aceptar = d->CmdGrabar->isEnabled();
        // Salir, Escape and close are each tried; the dialog must still be loading and visible
        // after all three.
        d->CmdCancelar_Click();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        d->close();
        cargando = d->Cargando();
        visible = d->isVisible();
    };
    // Queued before CmdGrabar_Click, which does not return until the load ends, so the timer can
    // only fire from the events the load processes.
    QTimer::singleShot(0, intenta);
    d->CmdGrabar_Click();
    ASSERT_TRUE(probado);
    EXPECT_TRUE(cargando);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(salir);
    EXPECT_FALSE(aceptar);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("La importación ha terminado satisfactoriamente"));
    // Box 111 is written once, after the load, from its full total.
    d->CmdCancelar_Click();
    EXPECT_FALSE(d->isVisible());
    // Worked total: 3200.50 from Archivo plus 1 + 2 + ... + 2000 = 2,001,000 gives 2,004,200.50,
    // shown rounded as 2,004,201.
    EXPECT_EQ(forma->Lee(111), QStringLiteral("2,004,201"));
}

TEST_F(Importacion, ImportarOpensTheRegisteredDialog)
{
    // Registers the payments library, so the form's Importar button opens the dialog by its
    // registered name.
    RegistraPagos();
    bool abierto = false;
    int ayuda = 0;
    // Runs inside the dialog's own event loop once it is open, since clicking Importar below does
    // not return while the dialog is shown.
    QTimer::singleShot(0, [&] {
        auto *d = ventana->findChild<frmSombra *>(QStringLiteral("frmSombra"));
        abierto = d && d->isVisible();
        // F1 opens the dialog's page through the program's one help.
        ayuda = help::topic(d);
        if (d)
            d->CmdCancelar_Click();
    });
    EligeOpcion("optSom", 1);
    Control<QPushButton>("Cmdgeneral_3")->click();
    EXPECT_TRUE(abierto);
    EXPECT_EQ(ayuda, 1051);
    formularios::quita(DeclaracionParaAnexos::kImportacion);
}

TEST_F(Importacion, TypingAFolderMovesTheListsAndImportsNothing)
{
    ASSERT_FALSE(Archivo().escribe(carpeta + "/sub").isEmpty());
    auto d = Abre();
    EXPECT_EQ(d->flListaFiles->count(), 0);
    d->txtCarpeta->setFocus();
    d->txtCarpeta->setText(carpeta + "/sub");
    QTest::keyClick(d->txtCarpeta, Qt::Key_Return);
    EXPECT_EQ(d->Carpeta(), QDir(carpeta + "/sub").absolutePath());
    EXPECT_EQ(d->flListaFiles->count(), 1);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_TRUE(anexos::Filas(gdbDatos, "TMP_F0762IMPORTA").isEmpty());
    // The folder list goes up and into folders.
    d->CambiaCarpeta(carpeta);
    QList<QListWidgetItem *> sub = d->DirList->findItems("sub", Qt::MatchExactly);
    ASSERT_EQ(sub.size(), 1);
    // Activating the "sub" entry moves into that folder. The test then expects the first entry of
    // the folder list to lead back up.
    Q_EMIT d->DirList->itemActivated(sub.first());
    EXPECT_EQ(d->flListaFiles->count(), 1);
    Q_EMIT d->DirList->itemActivated(d->DirList->item(0));
    EXPECT_EQ(d->Carpeta(), QDir(carpeta).absolutePath());
}

// The folder box is a plain path box: a folder copied from elsewhere is
// pasted by every road and the clipboard keeps it (it once took no paste and
// emptied the clipboard).
TEST_F(Importacion, AFolderIsPastedIntoTheFolderBoxByEveryRoad)
{
    ASSERT_FALSE(Archivo().escribe(carpeta + "/sub").isEmpty());
    auto d = Abre();
    const QString sub = QDir(carpeta + "/sub").absolutePath();
    using prueba::Efecto;
    prueba::CompruebaGuardas(d.get(),
                             {{"txtCarpeta", Efecto::Pega, Efecto::Pega, Efecto::Pega, Efecto::Pega}},
                             sub);
    EXPECT_EQ(prueba::Pega(d->txtCarpeta, prueba::Camino::CtrlV, sub), Efecto::Pega);
    EXPECT_EQ(d->txtCarpeta->text(), sub);
    QTest::keyClick(d->txtCarpeta, Qt::Key_Return);
    EXPECT_EQ(d->Carpeta(), sub);
    EXPECT_EQ(d->flListaFiles->count(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), sub);
}

// Wherever the archive stores the eleven files (a folder, an absolute path)
// and whatever else it holds (an entry that climbs out of its folder), the
// import loads exactly what the plain archive loads.  Such archives were
// refused as a whole ("ruta no permitida").
TEST_F(Importacion, AnArchiveStoredUnderAFolderImportsAsThePlainOne)
{
    const QStringList &tablas = kTablasImportadas;
    // Each import starts from empty tables and returns the rows of every table plus the twelve
    // box=total pairs of TotalesImportacion, so archives are compared on both.
    const auto importa = [&](const ArchivoDePrueba &x) {
        for (const QString &t : tablas)
            EXPECT_TRUE(db::run(gdbDatos, "DELETE FROM " + t));
        env.messages.clear();
        EXPECT_FALSE(x.escribe(carpeta).isEmpty());
        auto d = Abre();
        d->CmdGrabar_Click();
        EXPECT_EQ(env.messages.texts(),
                  QStringList{QStringLiteral("La importación ha terminado satisfactoriamente")});
        QStringList filas;
        for (const QString &t : tablas)
            filas << t << anexos::Filas(gdbDatos, t);
        const personalizado::TotalesImportacion totales = d->TotalesImportacion;
        for (int k = 1; k <= 12; ++k)
            filas << totales.casilla[k] + '=' + totales.suma[k];
        EXPECT_TRUE(EnTrabajo(x.base()).isEmpty());
        return filas;
    };
    const ArchivoDePrueba plano = Archivo();
    const QStringList esperadas = importa(plano);
    // The plain archive must load more than the table names and the twelve totals, or every case
    // below would match an empty import.
    ASSERT_GT(esperadas.size(), tablas.size() + 12);

    // Rebuilds the archive with each of the eleven files removed by sin and stored again under the
    // given folder prefix with the plain archive's content, plus an optional extra entry.
    const auto guardado = [&](const QString &carpetaGuardada, const QString &extra) {
        ArchivoDePrueba x(gsRuc);
        for (int k = 1; k <= 11; ++k)
            x.sin(k).entrada(carpetaGuardada + personalizado::NombreArchivo(plano.base(), k),
                             vuk::textoArchivo(plano.lineas().at(k - 1)));
        if (!extra.isEmpty())
            x.entrada(extra, "escape|");
        return x;
    };
    struct Caso
    {
        const char *nombre;
        QString carpeta, extra;
    };
    const Caso casos[] = {
        {"under a folder", "sub/", {}},
        {"under an absolute path", "/datos/", {}},
        {"beside a climbing entry", {}, "../escape.txt"},
    };
    // Each case must give the plain archive's rows and totals, and the climbing entry must never
    // appear in or above the working folder.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(importa(guardado(c.carpeta, c.extra)), esperadas);
        EXPECT_FALSE(QFileInfo::exists(QDir(localPath(gsRutaTmp)).filePath("../escape.txt")));
        EXPECT_FALSE(QFileInfo::exists(QDir(localPath(gsRutaTmp)).filePath("escape.txt")));
    }
}
