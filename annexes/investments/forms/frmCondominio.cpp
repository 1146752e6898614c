/*
 * Builds the co-owner detail window over TMP_F0762CONDOMI. It has a document row (type,
 * description, number) whose type choice resets and resizes the number box. The key fields are
 * tip_doc_con and num_ruc, and the base window runs the checks listed here at Aceptar. After a new
 * row is saved, TrasNuevaFila closes the window once the table holds kMaximo rows. The last check
 * refuses a new row when that count is already reached.
 */
#include "annexes/investments/forms/frmCondominio.h"

#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/FilaDocumento.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Shared by the last check and TrasNuevaFila, so both paths show the same text.
const QString kSoloCincuenta = QStringLiteral("Solo puede ingresar hasta 50 condóminos");
}

frmCondominio::frmCondominio(const anexos::Apertura &apertura, QWidget *padre)
    : DetalleAnexo(anexos::TablaAnexo(QStringLiteral("TMP_F0762CONDOMI")), apertura, padre)
{
    setObjectName(QStringLiteral("frmCondominio"));
    setWindowTitle(QStringLiteral("Condóminos"));
    // Both buttons can be reached through cmddetalle by index as well as through boton().
    for (int i : {0, 1}) {
        boton(i)->setObjectName(QStringLiteral("cmddetalle_%1").arg(i));
        cmddetalle.insert(i, boton(i));
    }
    auto *g = new QGridLayout(cuerpo());
    g->setContentsMargins(0, 0, 0, 0);
    auto *documento = new campos::FilaDocumento({QStringLiteral("CboTipo"),
                                                 QStringLiteral("txtDescDoc1"),
                                                 QStringLiteral("TxtNumRUC")},
                                                documentos::ReglaNumero::AlfanumericoSiTipoCero,
                                                cuerpo());
    m_documento = documento;
    CboTipo = documento->tipo;
    txtDescDoc1 = documento->nombre;
    TxtNumRUC = documento->numero;
    CboTipo->setMinimumContentsLength(30);
    TxtNumRUC->FijaLimite(15);
    // The number guards Shift+Insert and the context-menu key, and a right
    // click on either button empties the clipboard.
    TxtNumRUC->FijaGuarda({campos::Via::ShiftInsert, campos::Via::TeclaMenu});
    for (QPushButton *b : cmddetalle)
        campos::VaciaAlBotonDerecho(b);
    g->addWidget(documento->LeyendaTipo(QStringLiteral("Tipo de Documento"), cuerpo()), 0, 0);
    g->addWidget(CboTipo, 0, 1);
    g->addWidget(txtDescDoc1, 0, 2);
    g->addWidget(documento->LeyendaNumero(QStringLiteral("Número de Documento"), cuerpo()), 1, 0);
    g->addWidget(TxtNumRUC, 1, 1);

    TxtNumRUC->saltaAlLlenar = true;
    documento->Llena(96);
    // Each type choice goes through CboTipo_Click, which clears the number and sets its length for
    // the new type.
    connect(documento, &campos::FilaDocumento::tipoElegido, this, [this] { CboTipo_Click(); });

    // The key: the type's code as a number and the number without the blanks
    // around it, as it is checked and stored; a key typed into the number is
    // a change.
    AgregaCombo(QStringLiteral("tip_doc_con"), CboTipo, true);
    AgregaTexto(QStringLiteral("num_ruc"), TxtNumRUC, {.clave = true});

    // The checks, in their order; their messages carry the window's caption.
    tituloChequeos.clear();
    mensajeDuplicado = QStringLiteral("Ya se ingresó este condómino");
    // Compares the code's numeric value, so "06" and "6" both count as RUC. The first check
    // instead compares the text "06" exactly.
    const auto esRuc = [this] { return vb::Val(Codigo()) == 6; };
    AgregaChequeo({[this] { return Codigo() == QLatin1String("06") && Numero() == gsRuc; },
                   QStringLiteral("El RUC es igual al del declarante"),
                   TxtNumRUC});
    AgregaChequeo({[this] { return Codigo().isEmpty(); },
                   QStringLiteral("Debe ingresar el tipo de documento del condómino"),
                   CboTipo});
    // The number's length and characters, whatever reached the box.
    AgregaChequeo({[this] { return !ValidaNumeroDoc(Codigo(), Numero()); },
                   QString(),
                   TxtNumRUC,
                   false,
                   [this, esRuc] {
                       // The message is built here rather than taken from the empty text above, so
                       // it names RUC or document according to the code chosen when the check
                       // fails.
                       MensajeError(esRuc()
                                        ? QStringLiteral("La longitud del RUC no es válida")
                                        : QStringLiteral("La longitud del documento  no es válida"),
                                    windowTitle());
                   },
                   false,
                   {TxtNumRUC}});
    // Applies only when the code is 6; other document types are checked by length and characters
    // alone.
    AgregaChequeo({[this, esRuc] { return esRuc() && !libreria().EsRucValido(Numero()); },
                   QStringLiteral("El número de RUC no es válido"),
                   TxtNumRUC});
    // Only a new row is limited, so one of the fifty can still be edited. With 50 rows stored,
    // Cuenta() >= 50 refuses the 51st.
    AgregaChequeo({[this] { return modo() == anexos::Modo::Nuevo && m_tabla.Cuenta() >= kMaximo; },
                   kSoloCincuenta});
    Form_Load();
}

QString frmCondominio::Codigo() const
{
    return m_documento->Codigo();
}

// The number is checked and stored without the blanks around it.
QString frmCondominio::Numero() const
{
    return m_documento->Numero();
}

void frmCondominio::CboTipo_Click()
{
    const QString codigo = Codigo();
    // An empty code asks LongitudDocumento for type "0". Otherwise the code is passed as the text
    // of its numeric value, so "06" becomes "6".
    TxtNumRUC->FijaLimite(LongitudDocumento(codigo.isEmpty() ? QStringLiteral("0")
                                                             : vb::NumberText(vb::Val(codigo))));
    const bool hayTipo = !codigo.isEmpty();
    // Without a type the number box stays disabled. The number is cleared on every choice, so a
    // number typed for one type is never kept under another.
    TxtNumRUC->setEnabled(hayTipo);
    TxtNumRUC->clear();
    if (hayTipo)
        TxtNumRUC->setFocus();
}

void frmCondominio::TrasNuevaFila()
{
    // Runs after a new row is saved. Below kMaximo the window stays open for the next co-owner; at
    // 50 rows it shows the limit message and closes.
    if (m_tabla.Cuenta() < kMaximo)
        return;
    MensajeError(kSoloCincuenta, windowTitle());
    Salir();
}
