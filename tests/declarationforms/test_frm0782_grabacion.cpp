// Saving a return on the declaration form, closing it and opening it again:
// every box, list, option, control and working table reads back as it was
// typed; the rows match their stored formats; a save that fails part way
// leaves the database as it was and the form open with everything typed; the
// command bar's questions.
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/Globales.h"
#include "core/Verificador.h"
#include "core/forms/Formularios.h"
#include "declaration/Grabacion.h"

#include <gtest/gtest.h>
#include <QSqlQuery>
#include <QSqlRecord>

TEST_F(Frm0782GrabacionTest, ASavedReturnReopensExactlyAsItWasTyped)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    // Lines of box 200 add up into it.
    EXPECT_EQ(f->Casillas().Texto(200), "5,000");
    const QMap<int, QString> tecleadas = Mira(*f).casillas;
    env.messages.clear();

    f->Cmdgeneral_Click(1); // Grabar
    ASSERT_FALSE(env.messages.boxes.isEmpty());
    const QString aviso = env.messages.last().text;
    EXPECT_TRUE(aviso.startsWith("Toda la información")
                || aviso.startsWith("La información del formulario fue grabada"))
        << aviso.toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(giOpcion, 2);
    EXPECT_FALSE(f->Modificado);
    EXPECT_EQ(gsRuc, ruc);
    // The save changes nothing on the form but the declarant's field.
    const VistaFormulario antes = Mira(*f);
    EXPECT_EQ(antes.casillas, tecleadas);
    EXPECT_EQ(antes.controles.value("TxtNumRUC"), ruc);
    EXPECT_EQ(antes.controles.value("TxtNumRUC visible"), "1");
    EXPECT_FALSE(antes.controles.value("importe").isEmpty());
    EXPECT_FALSE(antes.controles.value("LblTotalFid").isEmpty());

    // The stored formats.
    const QMap<QString, QString> det = FilasDet();
    const QList<QPair<const char *, const char *>>
        esperadas{{"002", ""},
                  {"007", "2005"},
                  {"721", "1.0"},
                  {"028", "0123456"},
                  {"025", "06"},
                  {"100", "12000"},
                  {"110", "-300"},
                  {"127", "-1200"},
                  {"200", "5000"},
                  {"535", "5000"},
                  {"204", "1"},
                  {"205", "6"},
                  {"224", "6"},
                  {"301", "1"},
                  {"235", "1"},
                  {"208", "00123456"},
                  {"302", "00123456"},
                  {"236", "00654321"},
                  {"229", "20100000001"},
                  {"234", "15/03/1970"},
                  {"817", "AMAZONIA BENEFI"},
                  {"827", "CIARIO UNO SAC"},
                  {"818", "SEGUNDO BENEFIC"},
                  {"891", "IARIO X"},
                  {"819", "ARRENDADOR DE N"},
                  {"829", "OMBRE LARGO SAC"},
                  {"820", "SEGUNDO ARRENDA"},
                  {"892", "DOR S.A."},
                  {"811", "REPRESENTANTE"},
                  {"815", "MARIA"},
                  {"822", "PAGADOR UNO"},
                  {"871", "1"},
                  {"005", "1"},
                  {"027", "1"},
                  {"552", "2"},
                  {"554", "0"},
                  {"556", "2"},
                  {"559", "1"},
                  {"560", "1"},
                  {"561", "0"},
                  {"599", "C"},
                  {"015", "11"},
                  {"012", "00012345"},
                  {"400", "1"},
                  {"401", "00012345"},
                  {"402", "6"},
                  {"403", "20100000001"},
                  // The declarant as the taxpayer list gives it (its first given name).
                  {"801", "QUISPE"},
                  {"802", "MAMANI"},
                  {"803", "JUAN"}};
    for (const auto &e : esperadas) {
        const QString casilla = QString::fromLatin1(e.first);
        ASSERT_TRUE(det.contains(casilla)) << e.first;
        if (casilla == "002")
            EXPECT_EQ(det.value(casilla), ruc);
        else
            EXPECT_EQ(det.value(casilla).toStdString(), e.second) << e.first;
    }
    EXPECT_FALSE(det.contains("830")); // 820 continues in 892
    EXPECT_FALSE(det.contains("404"));
    // Every box row holds a value; every filled box of the form has its row.
    for (auto it = det.cbegin(); it != det.cend(); ++it)
        EXPECT_FALSE(CasillaSinValor(it.value())) << it.key().toStdString();
    for (int c : entrada::ListaCasillas())
        EXPECT_EQ(det.contains(TextoCasilla(c)), !antes.casillas.value(c).trimmed().isEmpty()) << c;

    QSqlQuery q = db::query(gdbDatos, "SELECT * FROM CAB");
    ASSERT_TRUE(q.next());
    const QSqlRecord cab = q.record();
    EXPECT_EQ(cab.value("cNumero").toString(), CalculaControl(cab, kControlCabecera));
    EXPECT_EQ(cab.value("bcolibrad").toString(), "11");
    EXPECT_EQ(cab.value("nrocheque").toString(), "00012345");
    EXPECT_EQ(cab.value("cheque").toString(), det.value("598"));
    EXPECT_EQ(cab.value("efectivo").toString(), "");
    EXPECT_EQ(cab.value("RECTIFICA").toString(), "1");
    EXPECT_EQ(cab.value("fec_pro").toString(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(cab.value("estado").toInt(), aviso.startsWith("Toda") ? 0 : 9);
    EXPECT_FALSE(q.next());

    // Closed (nothing changed since the save, so no question), rows of
    // another return left in the working tables, then opened again.
    env.messages.clear();
    f->Cmdgeneral_Click(2);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_FALSE(f->isVisible());
    f.reset();
    gsPeriodo = "2005";
    for (const GrupoAnexo &g : GruposAnexos())
        ASSERT_TRUE(anexos::LlenaTemporal(gdbDatos, g.temporal, 2, 900));

    f = Abre(2);
    // An opened return shows the declarant's names from the taxpayer register.
    VistaFormulario despues = Mira(*f);
    EXPECT_EQ(despues.casillas.value(803), "JUAN CARLOS");
    despues.casillas[803] = antes.casillas.value(803);
    Iguales(antes, despues);
    EXPECT_FALSE(f->Modificado);

    // Paid in cash this time: the payment type comes back from its box row.
    Control<FormaDePagoVUK>(f, "FormaDePagoVUK1")->setFormapago("E");
    f->Cmdgeneral_Click(1);
    EXPECT_EQ(anexos::Filas(gdbDatos, "CAB").size(), 1);
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT bcolibrad || '|' || nrocheque || '|' || cheque FROM CAB")
                  .toString(),
              " | | ");
    f.reset();
    f = Abre(2);
    EXPECT_EQ(Control<FormaDePagoVUK>(f, "FormaDePagoVUK1")->formapago(), "E");
    EXPECT_EQ(Control<FormaDePagoVUK>(f, "FormaDePagoVUK1")->importe(), "2000");
}

// A copy-back that fails half way: nothing of the save is written, the user is
// told which step failed, and the form stays open with what was typed.
TEST_F(Frm0782GrabacionTest, AFailedSaveKeepsTheFormAndTheDatabaseAsTheyWere)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1);
    ASSERT_EQ(anexos::Filas(gdbDatos, "CAB").size(), 1);

    Escribe(*f, 105, "9999");
    ASSERT_TRUE(db::run(gdbDatos, "DELETE FROM TMP_F0762FIDEI"));
    ASSERT_TRUE(anexos::LlenaTemporal(gdbDatos, "TMP_F0762FIDEI", 2, 50));
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER rechaza BEFORE INSERT ON F0762FIDEI"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QString baseAntes = anexos::Instantanea(gdbDatos).join('\n');
    const VistaFormulario formaAntes = Mira(*f);
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes}); // Salir: save the changes

    f->Cmdgeneral_Click(2);
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_EQ(env.messages.boxes.first().text,
              "¿El formulario ha sido modificado, desea guardar los cambios?");
    const msg::Box &fallo = env.messages.last();
    EXPECT_TRUE(fallo.text.contains("F0762FIDEI")) << fallo.text.toStdString();
    EXPECT_EQ(fallo.icon, msg::Icon::Critical);
    EXPECT_EQ(fallo.title, Frm0782::Titulo());
    EXPECT_EQ(anexos::Instantanea(gdbDatos).join('\n').toStdString(), baseAntes.toStdString());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->CerrarAlGrabar);
    EXPECT_TRUE(f->Modificado);
    Iguales(formaAntes, Mira(*f));

    // Once the obstacle is gone, Grabar saves and the form stays open.
    ASSERT_TRUE(db::run(gdbDatos, "DROP TRIGGER rechaza"));
    f->Cmdgeneral_Click(1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT I_VALOR FROM DET WHERE CASILLA = '105'").toString(),
              "9999");
    EXPECT_EQ(anexos::Filas(gdbDatos, "F0762FIDEI").size(), 2);
}

TEST_F(Frm0782GrabacionTest, SalirAsksOnlyWhenSomethingWouldBeLost)
{
    auto f = Abre(1);
    // Nothing typed: closes without a question.
    f->Cmdgeneral_Click(2);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_FALSE(f->isVisible());

    // Typed, but no declarant: Salir, Yes stops at the identification check
    // and the form stays open with its data.
    f = Abre(1);
    Escribe(*f, 100, "1500");
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes});
    f->Cmdgeneral_Click(2);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"¿El formulario ha sido modificado, desea guardar los cambios?",
                           "Debe seleccionar un declarante"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Casillas().Texto(100), "1,500");

    // Cancel stays; No closes and saves nothing.
    env.messages.clear();
    env.messages.answer({msg::Answer::Cancel});
    f->Cmdgeneral_Click(2);
    EXPECT_TRUE(f->isVisible());
    env.messages.answer({msg::Answer::No});
    f->Cmdgeneral_Click(2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(anexos::Filas(gdbDatos, "CAB").isEmpty());

    // Salir, Yes stopped by the identification check still means "save and
    // leave": once the declarant is chosen and the questions are answered,
    // Grabar saves and then closes the form.
    f = Abre(1);
    Escribe(*f, 100, "1500");
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes});
    f->Cmdgeneral_Click(2);
    ASSERT_TRUE(f->isVisible());
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    env.messages.clear();
    f->Cmdgeneral_Click(1);
    EXPECT_TRUE(env.messages.last().text.contains("grabada"))
        << env.messages.last().text.toStdString();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(anexos::Filas(gdbDatos, "CAB").size(), 1);
}

TEST_F(Frm0782GrabacionTest, AddingOrDeletingACoOwnerCountsAsAChange)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1);
    f.reset();

    for (const char *cambio : {"INSERT INTO TMP_F0762CONDOMI VALUES (1, '00077777')",
                               "DELETE FROM TMP_F0762CONDOMI WHERE num_RUC = '00012345'"}) {
        SCOPED_TRACE(cambio);
        f = Abre(2);
        ASSERT_FALSE(f->Modificado);
        ASSERT_TRUE(db::run(gdbDatos, cambio)); // as the co-owner entry does
        env.messages.clear();
        env.messages.answer({msg::Answer::Yes});
        f->Cmdgeneral_Click(2);
        ASSERT_GE(env.messages.boxes.size(), 2); // the question, ..., the save's notice
        EXPECT_EQ(env.messages.boxes.first().text,
                  "¿El formulario ha sido modificado, desea guardar los cambios?");
        EXPECT_TRUE(env.messages.last().text.contains("grabada"))
            << env.messages.last().text.toStdString();
        EXPECT_FALSE(f->isVisible());
        f.reset();
    }
    // Both changes were saved: the co-owner boxes follow the working table.
    const QMap<QString, QString> det = FilasDet();
    const QStringList pares{det.value("400") + "/" + det.value("401"),
                            det.value("402") + "/" + det.value("403")};
    EXPECT_TRUE(pares.contains("6/20100000001")) << pares.join(' ').toStdString();
    EXPECT_TRUE(pares.contains("1/00077777")) << pares.join(' ').toStdString();
    EXPECT_FALSE(det.contains("404"));
}

TEST_F(Frm0782GrabacionTest, ImportarOpensOnlyForAReturnNotSavedYet)
{
    int abierta = 0;
    formularios::registra(Frm0782::kImportacion,
                          [&abierta](QWidget *, const formularios::Apertura &) { ++abierta; });
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(3);
    EXPECT_EQ(abierta, 1);
    f->Cmdgeneral_Click(1);
    f.reset();

    // Another new return for the same taxpayer: the return exists.
    f = Abre(1);
    QComboBox *contribuyentes = Control<QComboBox>(f, "CmbRuc");
    for (int i = 0; i < contribuyentes->count(); ++i)
        if (contribuyentes->itemText(i).startsWith(ruc))
            contribuyentes->setCurrentIndex(i);
    env.messages.clear();
    f->Cmdgeneral_Click(3);
    EXPECT_EQ(abierta, 1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    formularios::quita(Frm0782::kImportacion);
}

TEST_F(Frm0782GrabacionTest, AnOpeningThatCannotEmptyItsWorkingTablesDoesNotOpen)
{
    ASSERT_TRUE(anexos::LlenaTemporal(gdbDatos, "TMP_F0762PAGOS", 2, 0));
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER guarda BEFORE DELETE ON TMP_F0762PAGOS"
                        " BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    giOpcion = 1;
    Frm0782 f;
    f.Form_Load();
    EXPECT_TRUE(f.AperturaFallida());
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.last().text.contains("TMP_F0762PAGOS"));
    EXPECT_FALSE(gbCargando);
    EXPECT_EQ(anexos::Filas(gdbDatos, "TMP_F0762PAGOS").size(), 2);
}
