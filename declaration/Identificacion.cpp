/*
 * Checks the identification page and looks up stored rows for it. ChequeosIdent runs checks
 * numbered 1 to 8 in a fixed order and collects a FallaIdent for each one that fails; with
 * soloLaPrimera it returns after the first failure. The lookups Obliga, ExisteDeclaracion and
 * ExisteDeclaracionSemana go through HayFila, which reports whether a query returns any row.
 * DescomponeItemRuc splits a declarant list item into its RUC and name parts.
 */
#include "declaration/Identificacion.h"

#include "core/Globales.h"
#include "platform/Libreria.h"

namespace {

// err is always overwritten, so it is cleared after a query that succeeds; a failed query counts
// as no row.
bool HayFila(const QString &sql, const QVariantList &valores, db::Error *err)
{
    db::Error e;
    QSqlQuery q = db::query(gdbDatos, sql, valores, &e);
    if (err)
        *err = e;
    return !e.isError() && q.next();
}

} // namespace

QString TextoDeclaracionExiste()
{
    return QStringLiteral("El formulario que desea ingresar ya existe, elija la opción Modificar "
                          "formularios o elija otro RUC");
}

QString RucDeItem(const QString &item)
{
    // The RUC is the item's first 11 characters, trimmed.
    return item.left(11).trimmed();
}

QList<FallaIdent> ChequeosIdent(const DatosIdentificacion &d, bool soloLaPrimera, db::Error *err)
{
    QList<FallaIdent> fallas;
    // Records the failure and returns soloLaPrimera, so each "condition && falla(...)" both
    // records the failure and decides whether to stop.
    auto falla = [&](int n, const QString &texto, bool tab0, FocoIdent foco) {
        fallas << FallaIdent{n, texto, tab0, foco};
        return soloLaPrimera;
    };

    if (d.opcion == 1 && RucDeItem(d.textoRuc).isEmpty()
        && falla(1, QStringLiteral("Debe seleccionar un declarante"), true, FocoIdent::CmbRuc))
        return fallas;
    if (d.optPor != 1 && d.optPor != 2
        && falla(2,
                 QStringLiteral("Indique si la declaración es personal o sociedad conyugal "),
                 true,
                 FocoIdent::SinCambio))
        return fallas;
    if (d.optSom != 0 && d.optSom != 1
        && falla(3,
                 QStringLiteral("Indique si va usar el archivo personalizado "),
                 true,
                 FocoIdent::SinCambio))
        return fallas;
    if (d.OptRectifica != 0 && d.OptRectifica != 1
        && falla(4, QStringLiteral("Indique si es rectificatoria"), true, FocoIdent::SinCambio))
        return fallas;

    // Examples: "12345" (length 5) fails check 5; "12345678" fails check 6; "912345" fails check
    // 7. Empty text, 7 digits, and a 7- or 8-digit number starting with 9 pass these checks.
    const qsizetype largo = d.telefono.size();
    const bool celular = d.telefono.startsWith(QLatin1Char('9'));
    if (largo >= 1 && largo <= 5
        && falla(5,
                 QStringLiteral("Ingrese correctamente el teléfono"),
                 false,
                 FocoIdent::TxtTelefono))
        return fallas;
    if (!celular && largo == 8
        && falla(6,
                 QStringLiteral("Identificación-Datos Generales : El número de teléfono ingresado "
                                "debe ser de 7 dígitos, o un "
                                "celular de 8 ó 7 dígitos"),
                 false,
                 FocoIdent::TxtTelefono))
        return fallas;
    bool fallo7 = false;
    if (celular && largo < 7) {
        fallo7 = true;
        if (falla(7,
                  QStringLiteral(
                      "Identificación-Datos Generales : El celular debe ser de 8 o 7 dígitos"),
                  false,
                  FocoIdent::TxtTelefono))
            return fallas;
    }
    // Check 8 is recorded without an early return. fallo7 can be true here only when soloLaPrimera
    // is false, since otherwise check 7 would already have returned. Obliga looks up gsRuc, not
    // the RUC of the form's item.
    if (d.optSom == 1 && !Obliga(gsRuc, err))
        falla(8,
              fallo7 ? QStringLiteral("Debe importar el archivo")
                     : QStringLiteral("Si indicó que utilizará la información proporcionada por "
                                      "ORVAL debe importar el "
                                      "archivo personalizado"),
              false,
              FocoIdent::SinCambio);
    return fallas;
}

bool Obliga(const QString &sRuc, db::Error *err)
{
    return HayFila(
        QStringLiteral(
            "SELECT 1 FROM tmp_f0762importa WHERE doc_id_d = ? AND periodo = ? AND formulario = ?"),
        {sRuc, gsPeriodo, gsFormulario},
        err);
}

// Matches any week of the period and form; ExisteDeclaracionSemana narrows to giSemana but has no
// TIP_DOC_D condition.
bool ExisteDeclaracion(const QString &ruc, db::Error *err)
{
    return HayFila(QStringLiteral("SELECT 1 FROM CAB WHERE DOC_ID_D = ? AND PERIODO = ? AND "
                                  "FORMULARIO = ? AND TIP_DOC_D = 6"),
                   {ruc, gsPeriodo, gsFormulario},
                   err);
}

bool ExisteDeclaracionSemana(const QString &ruc, db::Error *err)
{
    return HayFila(QStringLiteral("SELECT 1 FROM CAB WHERE DOC_ID_D = ? AND PERIODO = ? AND "
                                  "FORMULARIO = ? AND SEMANA = ?"),
                   {ruc, gsPeriodo, gsFormulario, giSemana},
                   err);
}

QString ItemRuc::Nombre() const
{
    return paterno + QLatin1Char(' ') + materno + QStringLiteral(", ") + nombres;
}

// Items shorter than six characters yield only the RUC. The last six characters are three
// two-digit lengths: with l1 = 5, the paternal surname is characters 13 to 17 and the maternal one
// starts at 19. Only the paternal surname is trimmed.
ItemRuc DescomponeItemRuc(const QString &item)
{
    ItemRuc r;
    r.ruc = RucDeItem(item);
    const qsizetype n = item.size();
    if (n < 6)
        return r;
    // The three lengths stand in the last six characters, two digits each.
    const int l1 = item.mid(n - 6, 2).toInt();
    const int l2 = item.mid(n - 4, 2).toInt();
    const int l3 = item.mid(n - 2, 2).toInt();
    r.paterno = item.mid(13, l1).trimmed();
    r.materno = item.mid(l1 + 14, l2);
    r.nombres = item.mid(l1 + l2 + 15, l3);
    return r;
}

// A date outside 01/01/1850 to 01/01/2500, or one that is not valid, is replaced by the empty date
// mask.
QString FechaNacimientoAlSalir(const QString &texto)
{
    if (libreria().EsFechaValida(texto, QStringLiteral("01/01/1850"), QStringLiteral("01/01/2500")))
        return texto;
    return QStringLiteral("__/__/____");
}
