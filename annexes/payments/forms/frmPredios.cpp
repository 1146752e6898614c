/*
 * Lists the payments on rented, sub-let or lent property behind box 100, read from predios::Tabla
 * through predios::SentenciaLista, with frmPrediosdet as the detail window. Form_Load sets the box
 * to "100", creates the working table when needed, reporting a failure but going on, then sets the
 * captions, masks and hidden column and calls Get_RET. Cuenta_y_Suma_Ret takes the count and the
 * total from the table itself rather than from the base list.
 */
#include "annexes/payments/forms/frmPredios.h"

#include "annexes/payments/Predios.h"
#include "core/listadetalle/Centimos.h"
#include "core/listadetalle/TextosLista.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

namespace {

// Grid column indices 0 to 10: the four amounts are 6 to 9, and PerTri (10) has no caption and is
// hidden.
enum Columna {
    Periodo,
    TipoDoc,
    NumDoc,
    Formulario,
    Orden,
    Fecha,
    SinInteres,
    Interes,
    Total,
    Tributo,
    PerTri
};

} // namespace

frmPredios::frmPredios(QWidget *padre)
    : anexos::ListaAnexo(predios::Tabla(), QStringLiteral("frmPrediosdet"), padre)
{
    setObjectName(QStringLiteral("frmPredios"));
    setWindowTitle(QStringLiteral(
        "Casilla 100 -Predios o bienes muebles arrendados, subarrendados o cedidos"));
    resize(980, 380);
}

anexos::Sentencia frmPredios::SentenciaLista() const
{
    return predios::SentenciaLista();
}

void frmPredios::Form_Load()
{
    // The box is set only here, so before Form_Load sCasilla holds whatever the base list gave it.
    sCasilla = QStringLiteral("100");
    db::Error e;
    // A failure only shows the error text, with an information icon, and the list still loads.
    if (!predios::CreaTabla(&e))
        msg::show(anexos::TextoError(e),
                  QStringLiteral("Error"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
    setWindowTitle(QStringLiteral(
        "Casilla 100 - Predios o bienes muebles arrendados, subarrendados o cedidos"));
    marco()->setTitle(
        QStringLiteral("Detalle Predios o bienes muebles arrendados, subarrendados o cedidos"));
    lblTituloTotal()->setText(QStringLiteral("Total :"));
    // clang-format off
    anexos::FijaTitulos(grilla(), {QStringLiteral("Periodo"), QStringLiteral("Tipo de Documento"),
                                   QStringLiteral("Número de Documento"), QStringLiteral("Nro. de Formulario"),
                                   QStringLiteral("Nro. Orden"), QStringLiteral("Fecha de pago"),
                                   QStringLiteral("Monto pago sin intereses"), QStringLiteral("Intereses"),
                                   QStringLiteral("Pago Total"), QStringLiteral("Monto Pagos  /0.12")});
    // clang-format on
    anexos::FijaMascara(grilla(), Periodo, vb::kMascaraPeriodo);
    anexos::FijaMascara(grilla(), Fecha, vb::kMascaraFecha);
    for (int c : {SinInteres, Interes, Total, Tributo})
        anexos::FijaMascara(grilla(), c, vb::kMascaraDecimal);
    grilla()->FijaOcultas({PerTri});
    grilla()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Get_RET();
}

void frmPredios::Cuenta_y_Suma_Ret()
{
    // Rows are counted in the table through CuentaFilas, not in the grid.
    lblCuenta()->setText(anexos::TextoCuenta(anexos::CuentaFilas(tabla()),
                                             QStringLiteral("Cantidad de registros: %1")));
    // An empty grid or a table with no sum leaves the total blank; otherwise the qint64 sum passes
    // through TextoCentimos before the decimal mask.
    const std::optional<qint64> suma = tabla().Suma();
    lblTotal()->setText(grilla()->Filas() == 0 || !suma
                            ? QString()
                            : vb::Format(anexos::TextoCentimos(*suma), vb::kMascaraDecimal));
}
