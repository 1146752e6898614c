/*
 * Lists the withholding agents of one box, with their count and the total of the box's lines, and
 * opens frmRetCab as the detail window. Textos picks the captions and help topic for boxes 106,
 * 107, 108, 111, 129, 130 and 131; any other box gets the texts of 522. Form_Load fills the
 * document-type choices, calls Get_RET, then sets the captions, masks, hidden columns and widths.
 * The detail window gets a recarga callback that rebinds the grid and recounts from the agent
 * table, and after each button the total is written back into the box.
 */
#include "annexes/payments/forms/frmRet.h"
#include "platform/forms/AyudaVentana.h"

#include "annexes/payments/Retenciones.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/Centimos.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Object names handed to the base list for its frame, grid, count and total labels and button.
const anexos::NombresLista kNombres{QStringLiteral("Frame6"),
                                    QStringLiteral("Grid_Dividendos"),
                                    QStringLiteral("LblCtd_Retenciones"),
                                    QStringLiteral("LblTotal_Retencion"),
                                    QStringLiteral("lbIng"),
                                    QStringLiteral("CmdDividendos")};

// Per box: window title, frame caption, third-column caption, total caption and help topic.
struct TextosCasilla
{
    const char *ventana, *marco, *columna2, *total;
    int ayuda;
};

TextosCasilla Textos(const QString &casilla)
{
    // A box string that is not a number converts to 0 and falls to the default texts.
    const int c = casilla.toInt();
    switch (c) {
    case 106:
        return {"Casilla 106 - Otras Rentas de Segunda Categoría",
                "Detalle de otras rentas de segunda categoría",
                "Ingreso atribuido",
                "Total monto atribuido",
                1067};
    case 107:
        return {" 107 - Renta bruta obtenida por el ejercicio individual (Profesión,arte,ciencia u "
                "oficio)",
                "Detalle de Renta Bruta",
                "Ingreso atribuido",
                "Total ingreso atribuido",
                1065};
    case 108:
        return {"Casilla 108 - Otras rentas de cuarta categoría",
                "Agente de retención",
                "Ingreso atribuido",
                "Total ingreso atribuido",
                1065};
    case 111:
        return {"Casilla 111 - Total Rentas de Quinta Categoría",
                "Agente de retención",
                "Remuneración mensual",
                "Total remuneración",
                1065};
    case 129:
        return {"Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría",
                "Detalle del impuesto Retenido sobre rentas de segunda categoría",
                "Monto Retenido",
                "Total monto retenido",
                1043};
    case 130:
        return {"Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría",
                "Detalle del impuesto Retenido sobre rentas de cuarta categoría",
                "Monto Retenido",
                "Total monto retenido",
                1043};
    case 131:
        return {"Casilla 131 - Impuesto retenido sobre Rentas de Quinta categoría",
                "Detalle del impuesto Retenido sobre rentas de quinta categoría",
                "Monto Retenido",
                "Total monto retenido",
                1043};
    default:
        return {"Casilla 522 - ITF (Impuesto a las Transacciones Financieras)",
                "Detalle del Impuesto a las Transacciones Financieras",
                "Monto Retenido al 31/12/2005",
                "Total Monto Retenido al 31/12/2005",
                1064};
    }
}

} // namespace

frmRet::frmRet(const QString &casilla, QWidget *padre)
    : anexos::ListaAnexo(retenciones::TablaAgentes(casilla),
                         QStringLiteral("frmRetCab"),
                         padre,
                         kNombres)
{
    setObjectName(QStringLiteral("frmRet"));
    sCasilla = casilla;
    m_eliminarMarcaCambio = false;
    // Shown only for box 522, by Form_Load.
    Label1 = new QLabel(QStringLiteral(
                            "Considerar los importes de la Constancia de Retención Bancaria"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    cuerpo()->insertWidget(0, Label1);
    lblNum = new QLabel(this);
    lblNum->setObjectName(QStringLiteral("lblNum"));
    lblNum->setFrameShape(QFrame::Box);
    lblNum->setAlignment(Qt::AlignCenter);
    QFont negrita = lblNum->font();
    negrita.setBold(true);
    lblNum->setFont(negrita);
    // Inserted at index 0 after Label1, so the box number sits above the bank note.
    cuerpo()->insertWidget(0, lblNum, 0, Qt::AlignLeft);
    resize(900, 420);
}

anexos::Sentencia frmRet::SentenciaLista() const
{
    return retenciones::SentenciaAgentes(sCasilla);
}

void frmRet::Form_Load()
{
    // The type column's choices are set before Get_RET.
    CargarDesDoc();
    Get_RET();
    const TextosCasilla t = Textos(sCasilla);
    const bool itf = sCasilla == QLatin1String("522");
    setWindowTitle(QString::fromUtf8(t.ventana));
    // Boxes 108 and 111 keep the design caption of the frame.
    marco()->setTitle(QString::fromUtf8(t.marco));
    lblTituloTotal()->setText(QString::fromUtf8(t.total));
    help::setTopic(this, t.ayuda);
    // Nine captions: columns 3 to 6 are name parts kept hidden, 7 is the document type and 8 the
    // movement amount.
    QStringList titulos{itf ? QStringLiteral("Número de RUC")
                            : QStringLiteral("Número de Documento"),
                        itf ? QStringLiteral("Razón Social")
                            : QStringLiteral("Apellidos y Nombres / Razón social"),
                        QString::fromUtf8(t.columna2),
                        QStringLiteral("des_razon"),
                        QStringLiteral("des_ape_pat"),
                        QStringLiteral("des_ape_mat"),
                        QStringLiteral("des_nombres"),
                        QStringLiteral("Tipo de documento"),
                        QStringLiteral("Movimiento al 31/12/2005")};
    anexos::FijaTitulos(grilla(), titulos);
    anexos::FijaMascara(grilla(), 2, vb::kMascaraDecimal);
    anexos::FijaMascara(grilla(), 8, vb::kMascaraDecimal);
    // Box 522 hides the document type and shows the movement; every other box does the reverse,
    // e.g. box 106 shows column 7 and hides 8.
    grilla()->FijaOcultas({3, 4, 5, 6, itf ? 7 : 8, 9});
    grilla()->setColumnWidth(0, 165);
    grilla()->setColumnWidth(2, 190);
    grilla()->setColumnWidth(7, 150);
    grilla()->setColumnWidth(8, 170);
    // Column 1, the name, takes the spare width.
    grilla()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Label1->setVisible(itf);
    lblNum->setText(sCasilla);
}

void frmRet::CargarDesDoc()
{
    // Column 7 shows its stored type code through the values of group "044".
    anexos::DelegadoValoresDe(grilla(), 7)->Fija(anexos::ValoresDeGrupo(QStringLiteral("044")));
}

void frmRet::RefrescargridCab()
{
    grilla()->Enlaza(SentenciaLista());
}

void frmRet::Cuenta_y_Suma_Ret()
{
    // The count comes from Cuenta_Registros, but the total from the line table, not from the agent
    // table.
    const long n = Cuenta_Registros();
    lblCuenta()->setText(anexos::TextoCuenta(n, QStringLiteral("Cantidad de registros: %1")));
    if (grilla()->Filas() == 0) {
        lblTotal()->setText(QString());
        return;
    }
    // The box total is the sum of the box's lines.
    lblTotal()->setText(
        vb::Format(retenciones::TablaLineas(sCasilla).SumaTexto(), vb::kMascaraEntera));
}

void frmRet::RefrescaDesdeEditor()
{
    RefrescargridCab();
    const anexos::TablaAnexo agentes = retenciones::TablaAgentes(sCasilla);
    // After the detail window the count and total come from the agent table instead, the count
    // with the "  Registros" wording.
    lblCuenta()->setText(vb::Format(double(agentes.Cuenta()), vb::kMascaraEntera)
                         + QStringLiteral("  Registros"));
    const std::optional<qint64> suma = agentes.Suma();
    QString total = suma ? vb::Format(anexos::TextoCentimos(*suma), vb::kMascaraEntera) : QString();
    // Box 107 shows "0" for a sum of zero or below, e.g. a negative sum.
    if (sCasilla == QLatin1String("107") && suma && *suma <= 0)
        total = QStringLiteral("0");
    lblTotal()->setText(total);
}

anexos::Apertura frmRet::AperturaDetalle(anexos::Modo modo) const
{
    anexos::Apertura a = anexos::ListaAnexo::AperturaDetalle(modo);
    // The callback needs a non-const frmRet, so this is cast; it holds the pointer and runs
    // against this same list.
    frmRet *yo = const_cast<frmRet *>(this);
    a.recarga = [yo] { yo->RefrescaDesdeEditor(); };
    return a;
}

bool frmRet::EliminaFila(const anexos::Fila &fila, db::Error *err)
{
    // The agent is removed by its document type, read as an integer, and number, both taken from
    // the row.
    return retenciones::EliminaAgente(
        sCasilla,
        anexos::ValorDeFila(fila, QStringLiteral("tip_doc_ret")).toInt(),
        anexos::ValorDeFila(fila, QStringLiteral("num_doc_ret")).toString(),
        err);
}

QString frmRet::PreguntaEliminar() const
{
    return QStringLiteral("¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada. ");
}

void frmRet::DespuesDeBoton(int)
{
    // The box keeps step with the total after every action, as a plain whole
    // number.
    const QString total = lblTotal()->text();
    // A blank total clears the box; any other total is reformatted with kMascaraPlana.
    EscribeEnCasilla(0,
                     total.trimmed().isEmpty() ? QString() : vb::Format(total, vb::kMascaraPlana));
}
