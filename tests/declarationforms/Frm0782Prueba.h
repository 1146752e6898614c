#pragma once
// The declaration form with a return typed into it: a family environment with
// the program's tables, and the form opened, filled with every kind of box,
// list, option and payment and rows in every working table, and read back as
// text (the save-and-reopen tests).
#include "core/Globales.h"
#include "core/Verificador.h"
#include "core/forms/mod_Combo.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/Entrada0782.h"
#include "declaration/FormatoGrabado.h"
#include "declaration/Grabacion.h"
#include "declaration/forms/Frm0782.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/Controles.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>

#include <memory>

using prueba::Control;

// Everything the form shows of a return, as text.
struct VistaFormulario
{
    QMap<int, QString> casillas;
    QMap<QString, QString> controles;
    QMap<QString, QStringList> tablas;
};

class Frm0782GrabacionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        ruc = vuk::sampleTaxpayers().first().ruc;
        gbRegistraOrden = false;
    }

    // The code lists and the banks of the payment control, where the opening
    // has not filled them.
    static void Listas(Frm0782 &f)
    {
        QComboBox *profesiones = Control<QComboBox>(&f, "cboProfesion");
        if (profesiones->count() == 0)
            LlenaComboParam(profesiones, "979", "*", 60, 1);
        for (int l : {301, 235, 204, 205, 206})
            if (Control<QComboBox>(&f, "cmbtipdoc", l)->count() == 0)
                LlenaComboTipoDoc(Control<QComboBox>(&f, "cmbtipdoc", l), 96, true);
        for (int l : {224, 225, 226, 227})
            if (Control<QComboBox>(&f, "cmbtipdoc", l)->count() == 0)
                LlenaComboTipoDoc(Control<QComboBox>(&f, "cmbtipdoc", l), 81, true);
        Control<FormaDePagoVUK>(&f, "FormaDePagoVUK1")
            ->setBancos({{"02", "BANCO DE CREDITO"}, {"11", "BANCO CONTINENTAL"}});
    }

    std::unique_ptr<Frm0782> Abre(int opcion)
    {
        giOpcion = opcion;
        auto f = std::make_unique<Frm0782>();
        Listas(*f);
        f->Form_Load();
        if (opcion == 1 && Control<QComboBox>(f, "CmbRuc")->count() == 0)
            CargaContribuyentes(Control<QComboBox>(f, "CmbRuc"));
        f->show();
        return f;
    }

    // Typing a box: focus in, the text, focus out (which formats it).
    static void Escribe(Frm0782 &f, int casilla, const QString &texto)
    {
        f.TxtValor_GotFocus(casilla);
        f.Casillas().FijaTexto(casilla, texto);
        f.TxtValor_LostFocus(casilla);
    }

    static void EligeLista(QComboBox *lista, const QString &codigo)
    {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).left(2) == codigo) {
                lista->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << codigo.toStdString() << " in "
                      << lista->objectName().toStdString();
    }

    // A new return with every kind of box, list, option and payment, and rows
    // in every working table.
    void Llena(Frm0782 &f)
    {
        int item = -1;
        QComboBox *contribuyentes = Control<QComboBox>(&f, "CmbRuc");
        for (int i = 0; i < contribuyentes->count(); ++i)
            if (contribuyentes->itemText(i).startsWith(ruc))
                item = i;
        ASSERT_GE(item, 0);
        contribuyentes->setCurrentIndex(item);
        f.CmbRuc_Click();

        prueba::EligeOpcion(&f, "optPor", 2);
        prueba::EligeOpcion(&f, "optSom", 0);
        prueba::EligeOpcion(&f, "OptRectifica", 1);
        prueba::EligeOpcion(&f, "OptElabora", 2);
        Control<campos::CajaFiltrada>(&f, "TxtTelefono")->setText("0123456");
        EligeLista(Control<QComboBox>(&f, "cboProfesion"), "06");
        f.cboProfesion_Click();
        Control<campos::CajaMascara>(&f, "MkeFecNac")->FijaText("15/03/1970");

        Escribe(f, 100, "12000");
        Escribe(f, 102, "3000");
        Escribe(f, 105, "2500");
        Escribe(f, 107, "30000");
        Escribe(f, 108, "1000");
        Escribe(f, 110, "300");
        Escribe(f, 111, "50000");
        Escribe(f, 116, "700");
        Escribe(f, 117, "400");
        Escribe(f, 127, "1200");
        Escribe(f, 520, "800");

        // Representative, spouse, Amazon-region beneficiaries.
        Escribe(f, 811, "REPRESENTANTE");
        Escribe(f, 812, "LEGAL");
        Escribe(f, 813, "JOSE");
        EligeLista(Control<QComboBox>(&f, "cmbtipdoc", 301), "01");
        Escribe(f, 302, "00123456");
        Escribe(f, 814, "CONYUGE APELLIDOS");
        Escribe(f, 815, "MARIA");
        EligeLista(Control<QComboBox>(&f, "cmbtipdoc", 235), "01");
        Escribe(f, 236, "00654321");
        Escribe(f, 817, "AMAZONIA BENEFICIARIO UNO SAC"); // 29 characters: continues in 827
        Escribe(f, 818, "SEGUNDO BENEFICIARIO X");        // continues in 891
        Escribe(f, 229, "20100000001");

        // Landlords.
        prueba::EligeOpcion(&f, "optInmueble", 1);
        EligeLista(Control<QComboBox>(&f, "cmbtipdoc", 204), "01");
        Escribe(f, 208, "00123456");
        Escribe(f, 819, "ARRENDADOR DE NOMBRE LARGO SAC"); // 30 characters
        Escribe(f, 212, "6000");
        EligeLista(Control<QComboBox>(&f, "cmbtipdoc", 205), "06");
        Escribe(f, 209, "20456789012");
        Escribe(f, 820, "SEGUNDO ARRENDADOR S.A."); // continues in 892
        Escribe(f, 213, "4000");

        // A main payer.
        EligeLista(Control<QComboBox>(&f, "cmbtipdoc", 224), "06");
        Escribe(f, 215, "20123456789");
        Escribe(f, 822, "PAGADOR UNO");

        prueba::EligeOpcion(&f, "optExonera", 1);
        Escribe(f, 535, "5000");
        prueba::EligeOpcion(&f, "optInafecta", 0);

        // Every working table, as the annex windows would leave them.
        for (const GrupoAnexo &g : GruposAnexos()) {
            if (g.temporal == QLatin1String("TMP_F0762CONDOMI"))
                continue;
            QString error;
            ASSERT_TRUE(anexos::LlenaTemporal(gdbDatos, g.temporal, 3, 0, false, &error))
                << error.toStdString();
        }
        // A trust party with a surname shows its joined name, as the copy-in
        // makes it; descriptions come from the reference rows.
        ASSERT_TRUE(db::run(
            gdbDatos,
            "UPDATE TMP_F0772FIDEI SET"
            " des_razon_fde = des_apepat_fde || ' ' || des_apemat_fde || ' ' || des_nombre_fde,"
            " des_razon_ben = des_apepat_ben || ' ' || des_apemat_ben || ' ' || des_nombre_ben,"
            " des_empre_fdu2 = NULL, des_doc_ben = NULL, des_patri_fdei = NULL, des_doc_fde = "
            "NULL"));
        ASSERT_TRUE(db::run(gdbDatos,
                            "UPDATE TMP_F0772EXTRA SET des_pais = NULL, des_cargo = NULL,"
                            " des_operacion = NULL"));
        // Co-owners whose numbers begin with zeros.
        ASSERT_TRUE(
            db::run(gdbDatos,
                    "INSERT INTO TMP_F0762CONDOMI VALUES (1, '00012345'), (6, '20100000001')"));
        prueba::EligeOpcion(&f, "optCondomino", 1);
        f.Get_Dividendos();
        f.Get_Condominos();
        f.Get_Fideicomiso();

        // The amount paid, which the payment control takes from box 180.
        Escribe(f, 180, "2000");
        FormaDePagoVUK *pago = Control<FormaDePagoVUK>(&f, "FormaDePagoVUK1");
        pago->setFormapago("C");
        pago->setBanco("11");
        pago->setNumcheque("00012345");
    }

    static VistaFormulario Mira(Frm0782 &f)
    {
        VistaFormulario v;
        for (int c : f.Casillas().Numeros())
            v.casillas.insert(c, f.Casillas().Texto(c));
        QLineEdit *numRuc = Control<QLineEdit>(&f, "TxtNumRUC");
        v.controles["TxtNumRUC"] = numRuc->text();
        v.controles["TxtNumRUC visible"] = numRuc->isVisibleTo(&f) ? "1" : "0";
        v.controles["TxtTelefono"] = Control<campos::CajaFiltrada>(&f, "TxtTelefono")->text();
        v.controles["cboProfesion"] = Control<QComboBox>(&f, "cboProfesion")->currentText();
        v.controles["MkeFecNac"] = Control<campos::CajaMascara>(&f, "MkeFecNac")->Text();
        for (QComboBox *lista : prueba::Arreglo<QComboBox>(&f, "cmbtipdoc"))
            // The blank item and no choice look and save alike.
            v.controles[lista->objectName()] = lista->currentText().trimmed();
        for (const char *par : {"optPor",
                                "optSom",
                                "OptRectifica",
                                "OptElabora",
                                "optInmueble",
                                "optCondomino",
                                "optExonera",
                                "optInafecta",
                                "OptGeneral"})
            v.controles[par] = QString::number(prueba::Opcion(&f, par));
        FormaDePagoVUK *pago = Control<FormaDePagoVUK>(&f, "FormaDePagoVUK1");
        v.controles["formapago"] = pago->formapago();
        v.controles["banco"] = pago->banco();
        v.controles["numcheque"] = pago->numcheque();
        // The opened return's amount is the stored one, without separators.
        v.controles["importe"] = pago->importe().remove(',');
        v.controles["LblTotalFid"] = Control<QLabel>(&f, "LblTotalFid")->text();
        v.controles["lblNumSum"] = Control<QLabel>(&f, "lblNumSum")->text();
        for (const QString &t : TablasDeTrabajo())
            v.tablas[t] = anexos::Filas(gdbDatos, t);
        // The descriptions of the sibling tables come from the reference rows
        // when the return opens; only the annex fields are the return's.
        for (const GrupoAnexo &g : GruposAnexos()) {
            if (g.temporal != QLatin1String("TMP_F0772EXTRA")
                && g.temporal != QLatin1String("TMP_F0772FIDEI"))
                continue;
            QStringList filas;
            for (const QString &fila : v.tablas[g.temporal])
                filas << fila.split('|').mid(0, g.campos()).join('|');
            filas.sort();
            v.tablas[g.temporal] = filas;
        }
        return v;
    }

    static void Iguales(const VistaFormulario &a, const VistaFormulario &b)
    {
        for (auto it = a.casillas.cbegin(); it != a.casillas.cend(); ++it)
            EXPECT_EQ(b.casillas.value(it.key()).toStdString(), it.value().toStdString())
                << "box " << it.key();
        for (auto it = a.controles.cbegin(); it != a.controles.cend(); ++it)
            EXPECT_EQ(b.controles.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
        for (auto it = a.tablas.cbegin(); it != a.tablas.cend(); ++it)
            EXPECT_EQ(b.tablas.value(it.key()).join('\n').toStdString(),
                      it.value().join('\n').toStdString())
                << it.key().toStdString();
    }

    // Puts the focus in `caja` as the user would, on the tab and sub-tab it
    // stands on.
    static void Enfoca(Frm0782 &f, QWidget *caja)
    {
        for (QTabWidget *pestanas : f.findChildren<QTabWidget *>())
            for (int t = 0; t < pestanas->count(); ++t)
                if (pestanas->widget(t)->isAncestorOf(caja)) {
                    const QSignalBlocker sinAvisos(pestanas);
                    pestanas->setCurrentIndex(t);
                }
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(caja->hasFocus());
    }

    static QMap<QString, QString> FilasDet()
    {
        QMap<QString, QString> out;
        QSqlQuery q = db::query(gdbDatos, "SELECT * FROM DET");
        while (q.next()) {
            const QSqlRecord r = q.record();
            EXPECT_EQ(r.value("cNumero").toString(), CalculaControl(r, kControlCasilla));
            EXPECT_EQ(r.value("idcasilla").toString(),
                      r.value("CASILLA").toString() == "180" ? "05" : "01");
            EXPECT_EQ(r.value("estado").toInt(), 0);
            out.insert(r.value("CASILLA").toString(), r.value("I_VALOR").toString());
        }
        return out;
    }

    TestEnvironment env;
    QString ruc;
};
