/*
 * Saves the current return inside one database transaction. GrabaDeclaracion writes or updates the
 * CAB header, deletes the DET box rows and writes them again, then copies each annex working table
 * with Graba_Patrimonial. After that it writes the co-owner boxes and the import marker, and
 * finally the status with a resealed header. Each step returns at its first failure, naming the
 * step, so the transaction is left without its commit. Each row's cNumero comes from
 * CalculaControl over a QSqlRecord of that row; for annex copies it is computed inside SQL by
 * cnumero_fila, which reads the template held by the live ControlDeFilas. The rest of the file
 * reads saved box rows and header payment fields, from DET/CAB or, when gbRegistraOrden is set,
 * from HDET/HCAB of gsCorrel.
 */
#include "declaration/Grabacion.h"

#include "core/Globales.h"
#include "core/Verificador.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/SentenciasComunes.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using sentencias::citado;
using sentencias::ejecuta;
using sentencias::esNombreTabla;
using sentencias::falla;

// Runs a prepared statement with its values; fills err on failure.
bool ejecutaPreparada(QSqlQuery &q, const QVariantList &valores, db::Error *err)
{
    // Values are bound by position, so their order must match the order of the ? placeholders in
    // the prepared SQL.
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (q.exec())
        return true;
    if (err)
        *err = db::fromSqlError(q.lastError());
    return false;
}

// Counterpart of ejecutaPreparada for the prepare step; a failed prepare fills err from the
// driver's last error.
bool prepara(QSqlQuery &q, const QString &sql, db::Error *err)
{
    if (q.prepare(sql))
        return true;
    if (err)
        *err = db::fromSqlError(q.lastError());
    return false;
}

// The key of the current return in the family tables CAB and DET.
const QString kClaveFamilia = QStringLiteral(
    " WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = ?");
// Values for kClaveFamilia in placeholder order, untrimmed, exactly as grabaCabecera inserts them
// into CAB.
QVariantList valoresCabecera()
{
    return {gsRuc, gsPeriodo, gsFormulario, giSemana};
}
// Trimmed RUC and period, matching what EscritorCasillas::graba stores in DET, so the DELETE
// before the box rows reaches the rows an earlier save wrote.
QVariantList valoresCasillas()
{
    return {gsRuc.trimmed(), gsPeriodo.trimmed(), gsFormulario, giSemana};
}

// Sets cNumero of the header row from the row as it now stands.
bool sellaCabecera(db::Error *err)
{
    // The whole row is read back, so the control code covers every stored value, including ones
    // set by earlier UPDATEs such as estado.
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT * FROM CAB") + kClaveFamilia,
                            valoresCabecera(),
                            err);
    if (err && err->isError())
        return false;
    if (!q.next())
        return true; // no header row: nothing to seal
    // The record comes from the table's declaration, so field order and types follow CAB; values
    // are copied in by field name from the row that was read.
    QSqlRecord fila = gdbDatos.record(QStringLiteral("CAB"));
    const QSqlRecord leida = q.record();
    for (int i = 0; i < fila.count(); ++i)
        fila.setValue(i, leida.value(fila.fieldName(i)));
    // Releases the SELECT on CAB before the UPDATE of that same table runs.
    q = QSqlQuery();
    return ejecuta(QStringLiteral("UPDATE CAB SET cNumero = ?") + kClaveFamilia,
                   QVariantList{CalculaControl(fila, kControlCabecera)} + valoresCabecera(),
                   err);
}

bool grabaCabecera(const DeclaracionAGrabar &d, db::Error *err)
{
    // The count chooses between inserting a new header and updating the existing one.
    const QVariant existe = db::scalar(gdbDatos,
                                       QStringLiteral("SELECT count(*) FROM CAB") + kClaveFamilia,
                                       valoresCabecera(),
                                       err);
    if (err && err->isError())
        return false;
    const PagoCabecera pago = PagoDeCabecera(d.formapago, d.banco, d.numcheque, d.importe);
    // Stored as text: "0" when the No option is selected and "1" otherwise, including when no
    // option is selected.
    const QString rectifica = d.rectificaNo ? QStringLiteral("0") : QStringLiteral("1");
    const QVariantList campos{d.fechaProceso,
                              pago.bcolibrad,
                              pago.nrocheque,
                              pago.cheque,
                              pago.efectivo,
                              rectifica};
    bool ok;
    // A new header also stores its key columns, with TIP_DOC_D fixed at 6; an existing one keeps
    // its key and gets only the six payment and process fields.
    if (existe.toInt() == 0)
        ok = ejecuta(QStringLiteral(
                         "INSERT INTO CAB (Doc_id_d, periodo, Formulario, Semana, tip_doc_d,"
                         " fec_pro, bcolibrad, nrocheque, cheque, efectivo, rectifica)"
                         " VALUES (?, ?, ?, ?, 6, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{gsRuc, gsPeriodo, gsFormulario, giSemana} + campos,
                     err);
    else
        ok = ejecuta(QStringLiteral(
                         "UPDATE CAB SET fec_pro = ?, bcolibrad = ?, nrocheque = ?, cheque = ?,"
                         " efectivo = ?, rectifica = ?")
                         + kClaveFamilia,
                     campos + valoresCabecera(),
                     err);
    // The header is sealed only after its write succeeded; the seal reads the row back from the
    // table.
    return ok && sellaCabecera(err);
}

// Writes box rows through one prepared statement.
class EscritorCasillas
{
public:
    // Must be called before graba. It keeps DET's record as the template for control codes; an
    // empty record means the table is missing.
    bool prepara(db::Error *err)
    {
        m_plantilla = gdbDatos.record(QStringLiteral("DET"));
        if (m_plantilla.isEmpty())
            return falla(err, db::ErrNoSuchTable, QStringLiteral("DET"));
        m_q = QSqlQuery(gdbDatos);
        // The :: prefix reaches the file-level prepara, which this member function of the same
        // name would otherwise hide.
        return ::prepara(
            m_q,
            QStringLiteral(
                "INSERT OR REPLACE INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA,"
                " CASILLA, I_VALOR, idcasilla, estado, cNumero)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            err);
    }

    // False with no error when the value is not written.
    bool graba(int casilla, const QString &valor, db::Error *err)
    {
        // Cleared first, so a false return with no error means the box was skipped and not that
        // the write failed.
        if (err)
            *err = {};
        if (CasillaSinValor(valor))
            return false;
        // The nine values follow the column order of the prepared INSERT; estado is always 0, and
        // cNumero is appended as the tenth value.
        const QVariantList valores{6,
                                   gsRuc.trimmed(),
                                   gsPeriodo.trimmed(),
                                   gsFormulario,
                                   giSemana,
                                   TextoCasilla(casilla),
                                   ValorAlmacenado(casilla, valor),
                                   IdCasilla(casilla),
                                   0};
        // Names of the nine values by position, so each one lands in the same-named field of the
        // record the control code is computed over.
        static const char *const nombres[] = {"TIP_DOC_D",
                                              "DOC_ID_D",
                                              "PERIODO",
                                              "FORMULARIO",
                                              "SEMANA",
                                              "CASILLA",
                                              "I_VALOR",
                                              "idcasilla",
                                              "estado"};
        // Every field is nulled on a fresh copy of the template, so cNumero and any DET field not
        // written count as null in the control code.
        QSqlRecord fila = m_plantilla;
        for (int i = 0; i < fila.count(); ++i)
            fila.setValue(i, QVariant());
        for (int i = 0; i < valores.size(); ++i)
            fila.setValue(QString::fromLatin1(nombres[i]), valores.at(i));
        return ejecutaPreparada(m_q,
                                valores + QVariantList{CalculaControl(fila, kControlCasilla)},
                                err);
    }

private:
    QSqlRecord m_plantilla;
    QSqlQuery m_q;
};

// Rows without a value (false with no error) are passed over; the first real error stops the loop
// and is copied to err.
bool grabaCasillas(const QList<CasillaGrabada> &casillas, db::Error *err)
{
    EscritorCasillas escritor;
    if (!escritor.prepara(err))
        return false;
    for (const CasillaGrabada &c : casillas) {
        db::Error e;
        if (!escritor.graba(c.casilla, c.valor, &e) && e.isError()) {
            if (err)
                *err = e;
            return false;
        }
    }
    return true;
}

// The record control code of the rows a statement inserts: the SQL function
// cnumero_fila(every field of the row, in table order) gives CalculaControl of
// the row, its fields typed as the table declares them.  The table is the one
// of the ControlDeFilas alive while the statement runs; without one the
// function gives null.
class ControlDeFilas
{
public:
    // Makes this object the one cnumero_fila uses; only the latest constructed instance is seen,
    // and its destructor clears the pointer.
    ControlDeFilas(const QSqlRecord &plantilla, int indice, int posControl)
        : m_fila(plantilla)
        , m_indice(indice)
        , m_posControl(posControl)
    {
        s_actual = this;
    }
    ~ControlDeFilas() { s_actual = nullptr; }
    ControlDeFilas(const ControlDeFilas &) = delete;
    ControlDeFilas &operator=(const ControlDeFilas &) = delete;

    // Must run before any statement that calls cnumero_fila; a failed registration is reported as
    // a general error.
    static bool registra(db::Error *err)
    {
        if (!db::registerFunction(gdbDatos, "cnumero_fila", &ControlDeFilas::llama))
            return falla(err, db::ErrGeneral, QStringLiteral("cnumero_fila"));
        return true;
    }

private:
    // Receives every field of the row in table order. The control field's own position is set to
    // null, so the code never depends on its earlier value. The one record is overwritten for each
    // row, and arguments beyond the template's field count are ignored.
    static QVariant llama(const QVariantList &argumentos)
    {
        ControlDeFilas *self = s_actual;
        if (!self)
            return QVariant();
        QSqlRecord &fila = self->m_fila;
        for (int i = 0; i < argumentos.size() && i < fila.count(); ++i)
            fila.setValue(i, i == self->m_posControl ? QVariant() : argumentos.at(i));
        return CalculaControl(fila, self->m_indice);
    }

    static inline ControlDeFilas *s_actual = nullptr;
    QSqlRecord m_fila;
    int m_indice;
    int m_posControl;
};

// The co-owners of the working table, in the order it returns them.
bool leeCondominos(QList<CondominoGrabado> *lista, db::Error *err)
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT tip_doc_con, num_RUC FROM TMP_F0762CONDOMI"),
                            {},
                            err);
    if (err && err->isError())
        return false;
    while (q.next())
        lista->append({q.value(0).isNull() ? QString() : q.value(0).toString(),
                       q.value(1).isNull() ? QString() : q.value(1).toString()});
    return true;
}

} // namespace

// Checks both table names, the stored table's template and the annex field list before deleting
// anything. It then deletes the return's stored rows and copies the working rows with one INSERT
// ... SELECT.
bool Graba_Patrimonial(const GrupoAnexo &grupo, db::Error *err)
{
    if (err)
        *err = {};
    const QString &sTabla = grupo.almacenada;
    const QString &sTemporal = grupo.temporal;
    if (!esNombreTabla(sTabla))
        return falla(err, db::ErrNoSuchTable, sTabla);
    if (!esNombreTabla(sTemporal))
        return falla(err, db::ErrNoSuchTable, sTemporal);
    const QSqlRecord plantilla = gdbDatos.record(sTabla);
    if (plantilla.isEmpty())
        return falla(err, db::ErrNoSuchTable, sTabla);
    if (grupo.camposAnexo.isEmpty())
        return falla(err, db::ErrTooFewParameters, sTemporal + QStringLiteral(" -> ") + sTabla);

    // This key has no SEMANA, so the rows of every week of the same RUC, period and form are
    // replaced.
    if (!ejecuta(
            QStringLiteral("DELETE FROM ") + sTabla
                + QStringLiteral(
                    " WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"),
            {gsRuc, gsPeriodo, gsFormulario},
            err))
        return false;

    // Every field of the stored row, in table order: the declaration key, each
    // annex field from the working field of the same name, cnumero (and any
    // other field, left null).  The rows are copied by one statement; cnumero
    // of each row is computed from the row's other fields as it is inserted.
    const bool fideicomiso = sTabla == QLatin1String("F0772FIDEICOM");
    // A business name is stored only for a party without first surname: its
    // first 40 characters, trimmed.
    const auto razon = [](const QString &campo, const QString &paterno) {
        // Yields SQL that gives NULL when the surname field is null or blank, and
        // trim(substr(field, 1, 40)) otherwise.
        return QStringLiteral("CASE WHEN ") + citado(paterno) + QStringLiteral(" IS NULL OR trim(")
               + citado(paterno) + QStringLiteral(") = '' THEN trim(substr(") + citado(campo)
               + QStringLiteral(", 1, 40)) ELSE NULL END");
    };
    const QStringList &clave = tablas::CamposDeclaracion();
    QStringList columnas, valores, alias;
    QVariantList valoresClave;
    // Stays -1 when the table has no control field; the copy then leaves every field as the inner
    // SELECT produced it.
    int posControl = -1;
    for (int i = 0; i < plantilla.count(); ++i) {
        const QString nombre = plantilla.fieldName(i);
        columnas << citado(nombre);
        // Inner columns are renamed k0, k1, ..., so the outer SELECT and the cnumero_fila call can
        // name every field uniformly.
        alias << QStringLiteral("k%1").arg(i);
        QString v = QStringLiteral("NULL");
        const auto esCampo = [&](const QString &c) {
            return nombre.compare(c, Qt::CaseInsensitive) == 0;
        };
        // Field names match case-insensitively; the four key fields take constants or bound values
        // in the order given by tablas::CamposDeclaracion().
        if (esCampo(clave.at(0))) {
            v = QStringLiteral("6");
        } else if (esCampo(clave.at(1))) {
            v = QStringLiteral("?");
            valoresClave << gsRuc;
        } else if (esCampo(clave.at(2))) {
            v = QStringLiteral("?");
            valoresClave << gsPeriodo;
        } else if (esCampo(clave.at(3))) {
            v = QStringLiteral("?");
            valoresClave << gsFormulario;
        } else if (esCampo(tablas::kCampoControl)) {
            posControl = i;
        } else {
            // The first annex field with the same name supplies the value; a table field with no
            // match stays NULL.
            for (const QString &campo : grupo.camposAnexo)
                if (esCampo(campo)) {
                    v = citado(campo);
                    if (fideicomiso && campo == QLatin1String("des_razon_fde"))
                        v = razon(campo, QStringLiteral("des_apepat_fde"));
                    else if (fideicomiso && campo == QLatin1String("des_razon_ben"))
                        v = razon(campo, QStringLiteral("des_apepat_ben"));
                    break;
                }
        }
        valores << v + QStringLiteral(" AS ") + alias.last();
    }
    // With fields TIP_DOC_D, DOC_ID_D, X and cnumero at position 3, the outer list becomes
    // k0,k1,k2,cnumero_fila(k0,k1,k2,k3).
    QStringList salida = alias;
    if (posControl >= 0)
        salida[posControl] = QStringLiteral("cnumero_fila(") + alias.join(QLatin1Char(','))
                             + QLatin1Char(')');
    if (!ControlDeFilas::registra(err))
        return false;
    // Must stay alive while the statement runs, because cnumero_fila returns null without a
    // current instance; it goes out of scope when the function returns.
    ControlDeFilas control(plantilla, grupo.control, posControl);
    // valoresClave was filled in table field order, the same order in which its ? placeholders
    // appear in the inner SELECT.
    return ejecuta(QStringLiteral("INSERT INTO ") + sTabla + QStringLiteral(" (")
                       + columnas.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
                       + salida.join(QLatin1Char(',')) + QStringLiteral(" FROM (SELECT ")
                       + valores.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + sTemporal
                       + QLatin1Char(')'),
                   valoresClave,
                   err);
}

bool Grabo_cas_condomino(db::Error *err, bool *demasiados)
{
    if (err)
        *err = {};
    if (demasiados)
        *demasiados = false;
    QList<CondominoGrabado> condominos;
    if (!leeCondominos(&condominos, err))
        return false;
    // A refusal happens before any box is written and carries no database error; only *demasiados
    // tells it apart.
    if (condominos.size() > kMaximoCondominos) {
        if (demasiados)
            *demasiados = true;
        return false;
    }
    return grabaCasillas(CasillasDeCondominos(condominos), err);
}

ResultadoGrabacion GrabaDeclaracion(const DeclaracionAGrabar &d,
                                    const std::function<bool()> &validaSilencioso)
{
    ResultadoGrabacion r;
    // Every step below runs in this transaction; commit is reached only after all of them succeed.
    db::Transaction tx(gdbDatos);
    if (!tx.isActive()) {
        r.paso = QStringLiteral("abrir la base de datos para grabar");
        r.error = tx.error();
        return r;
    }
    if (!grabaCabecera(d, &r.error)) {
        r.paso = QStringLiteral("cabecera de la declaración (CAB)");
        return r;
    }
    // Every DET row of the return is removed first, so boxes the form no longer holds do not stay
    // from an earlier save.
    if (!ejecuta(QStringLiteral("DELETE FROM DET") + kClaveFamilia, valoresCasillas(), &r.error)) {
        r.paso = QStringLiteral("borrado de las casillas anteriores (DET)");
        return r;
    }
    if (!grabaCasillas(d.casillas, &r.error)) {
        r.paso = QStringLiteral("casillas de la declaración (DET)");
        return r;
    }
    // The annex groups are copied in the order GruposAnexos() lists them; the first failure names
    // its stored table as the step.
    for (const GrupoAnexo &g : GruposAnexos())
        if (!Graba_Patrimonial(g, &r.error)) {
            r.paso = QStringLiteral("anexo ") + g.almacenada;
            return r;
        }
    bool demasiados = false;
    if (!Grabo_cas_condomino(&r.error, &demasiados)) {
        r.paso = QStringLiteral("casillas de los condóminos");
        if (demasiados)
            r.motivo = QStringLiteral("Se pueden grabar como máximo %1 condóminos.")
                           .arg(kMaximoCondominos);
        return r;
    }
    if (!Grabo_Importa(&r.error)) {
        r.paso = QStringLiteral("marca de importación");
        return r;
    }
    // Validation runs before commit, so it sees the uncommitted rows; without a validator the
    // return counts as consistent.
    r.consistente = validaSilencioso ? validaSilencioso() : true;
    // estado becomes 0 when consistent and 9 otherwise; the header is sealed again because estado
    // changed after the first seal.
    if (!ejecuta(QStringLiteral("UPDATE CAB SET estado = ?") + kClaveFamilia,
                 QVariantList{r.consistente ? 0 : 9} + valoresCabecera(),
                 &r.error)
        || !sellaCabecera(&r.error)) {
        r.paso = QStringLiteral("estado de la declaración");
        return r;
    }
    if (!tx.commit()) {
        r.paso = QStringLiteral("confirmación de la grabación");
        r.error = tx.error();
        return r;
    }
    r.grabado = true;
    return r;
}

// A refusal reason is shown in place of the database error number and text.
QString MensajeFalloGrabacion(const ResultadoGrabacion &r)
{
    QString texto = QStringLiteral("La declaración no fue grabada: falló el paso \"") + r.paso
                    + QStringLiteral("\".") + QLatin1Char('\n');
    if (!r.motivo.isEmpty())
        texto += r.motivo;
    else
        texto += QStringLiteral("Error Número : ") + QString::number(r.error.number)
                 + QLatin1Char('\n') + r.error.text;
    texto += QLatin1Char('\n')
             + QStringLiteral("No se grabó ningún dato; la información sigue en el formulario.");
    return texto;
}

QString MensajeGrabacion(bool consistente)
{
    if (consistente)
        return QStringLiteral("Toda la información del formulario fue grabada satisfactoriamente.");
    return QStringLiteral("La información del formulario fue grabada con inconsistencias.")
           + QLatin1Char('\n')
           + QStringLiteral("En estas condiciones no podrá ser enviado a ORVAL.");
}

// The HDET query is also filtered by gsCorrel. The DET query has no TIP_DOC_D condition. In both,
// CAST orders boxes numerically and the text of CASILLA breaks ties.
QList<QPair<QString, QVariant>> LeeCasillasGuardadas(db::Error *err)
{
    QList<QPair<QString, QVariant>> out;
    QSqlQuery q;
    // Continuation boxes append to their base box, so the rows come in
    // ascending box order.
    if (gbRegistraOrden)
        q = db::query(gdbDatos,
                      QStringLiteral(
                          "SELECT CASILLA, I_VALOR FROM HDET WHERE DOC_ID_D = ? AND PERIODO = ?"
                          " AND FORMULARIO = ? AND SEMANA = ? AND Correl = ?"
                          " ORDER BY CAST(CASILLA AS INTEGER), CASILLA"),
                      {gsRuc, gsPeriodo, gsFormulario, giSemana, gsCorrel},
                      err);
    else
        q = db::query(gdbDatos,
                      QStringLiteral(
                          "SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D = ? AND PERIODO = ?"
                          " AND SEMANA = ? AND FORMULARIO = ?"
                          " ORDER BY CAST(CASILLA AS INTEGER), CASILLA"),
                      {gsRuc, gsPeriodo, giSemana, gsFormulario},
                      err);
    while (q.next())
        out.append({q.value(0).toString(), q.value(1)});
    return out;
}

// Runs two reads: box 598 of the return, then the header payment fields. The header is read only
// if the first query did not fail. norden comes from HCAB only; the CAB query gives NULL in its
// place.
CabeceraGuardada LeeCabeceraGuardada(db::Error *err)
{
    CabeceraGuardada c;
    db::Error e;
    QSqlQuery q;
    if (gbRegistraOrden)
        q = db::query(
            gdbDatos,
            QStringLiteral(
                "SELECT I_VALOR FROM HDET WHERE DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"
                " AND SEMANA = ? AND Correl = ? AND CASILLA = '598'"),
            {gsRuc, gsPeriodo, gsFormulario, giSemana, gsCorrel},
            &e);
    else
        q = db::query(
            gdbDatos,
            QStringLiteral(
                "SELECT I_VALOR FROM DET WHERE DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"
                " AND SEMANA = ? AND CASILLA = '598'"),
            {gsRuc, gsPeriodo, gsFormulario, giSemana},
            &e);
    if (!e.isError() && q.next()) {
        c.hayImporte = true;
        c.importe = q.value(0);
    }
    if (!e.isError()) {
        if (gbRegistraOrden)
            q = db::query(
                gdbDatos,
                QStringLiteral(
                    "SELECT cheque, bcolibrad, nrocheque, norden FROM HCAB WHERE DOC_ID_D = ?"
                    " AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = ?"
                    " AND CORREL = ?"),
                {gsRuc, gsPeriodo, gsFormulario, giSemana, gsCorrel},
                &e);
        else
            q = db::query(
                gdbDatos,
                QStringLiteral(
                    "SELECT cheque, bcolibrad, nrocheque, NULL FROM CAB WHERE DOC_ID_D = ?"
                    " AND TIP_DOC_D = 6 AND PERIODO = ? AND SEMANA = ? AND FORMULARIO = ?"),
                {gsRuc, gsPeriodo, giSemana, gsFormulario},
                &e);
        if (!e.isError() && q.next()) {
            c.hayCabecera = true;
            c.cheque = q.value(0);
            c.bcolibrad = q.value(1);
            c.nrocheque = q.value(2);
            c.norden = q.value(3);
        }
    }
    // err receives the error of whichever read failed, or a clear error when both succeeded.
    if (err)
        *err = e;
    return c;
}

// Returns false both when CONT has no row and when the query fails; err tells the two apart. n
// must not be null.
bool LeeNombreDeclarante(NombreDeclarante *n, db::Error *err)
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral(
                                "SELECT Apellido_p, Apellido_m, Nombre_1, nombre_2 FROM cont"
                                " WHERE Doc_id_d = ? AND tip_doc_d = 6"),
                            {gsRuc},
                            err);
    if (!q.next())
        return false;
    n->apellidoP = q.value(0);
    n->apellidoM = q.value(1);
    n->nombre1 = q.value(2);
    n->nombre2 = q.value(3);
    return true;
}
