/*
 * Builds the list statements from a per-list prefix through arma, which adds the form filter and,
 * for a restricted user, the user filter as bound values before the ordering tail.
 * ModeloDeclaraciones runs one statement and copies every record into memory. It maps each column
 * to a field by name and to a display rule through TextoColumna. Clave, FilaDeClave, RecuerdaFila
 * and FilaTrasReleer let a window remember the chosen return before Refresca and find it again
 * after the rows change.
 */
#include "core/ListasDeclaraciones.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/vbformat.h"

#include <QSqlQuery>

namespace {

// Moves the characters at positions 5 and 6 of PERIODO ahead of the first four, so a PERIODO of
// "200512" shows as "122005".
const QString kPeriodoMostrado = QStringLiteral("mid(A.PERIODO,5,2) || mid(A.PERIODO,1,4)");

// Every caller's prefix ends inside a WHERE clause, so the filters are added with AND. Values are
// pushed in the same order as their placeholders, form first and then user. `resto` goes last, so
// a tail that opens with AND (estado = 1) still lands before ORDER BY.
ConsultaLista arma(QString sql,
                   const QString &formulario,
                   bool restringido,
                   const QString &usuario,
                   const QString &resto)
{
    ConsultaLista c;
    sql += QStringLiteral(" AND A.FORMULARIO = ?");
    c.valores << formulario;
    // An unrestricted user gets neither the user filter nor its value, so placeholders and values
    // stay equal in count.
    if (restringido) {
        sql += QStringLiteral(" AND B.USUARIO = ?");
        c.valores << usuario;
    }
    c.sql = sql + resto;
    return c;
}

} // namespace

ConsultaLista ConsultaGrabadas(const QString &formulario, bool restringido, const QString &usuario)
{
    // Saved returns from CAB joined to CONT on the document id, with no TIP_DOC_D filter, unlike
    // the others; the PERIODO alias holds the rearranged text, while ORDER BY A.PERIODO sorts by
    // the stored column.
    return arma(QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, ") + kPeriodoMostrado
                    + QStringLiteral(" AS PERIODO, A.FORMULARIO, A.estado, A.semana"
                                     " FROM CAB AS A, CONT AS B"
                                     " WHERE A.DOC_ID_D = B.DOC_ID_D"),
                formulario,
                restringido,
                usuario,
                QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.PERIODO DESC, A.FORMULARIO ASC"));
}

ConsultaLista ConsultaEnviadas(const QString &formulario, bool restringido, const QString &usuario)
{
    // Sent returns from HCAB, limited to RUC documents (type 6) in both tables and to estado 1.
    return arma(QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.fec_env, ") + kPeriodoMostrado
                    + QStringLiteral(
                        " AS PERIODO, A.FORMULARIO, A.correl, A.norden, A.control, A.estado,"
                        " A.rectifica, A.semana"
                        " FROM HCAB AS A, CONT AS B"
                        " WHERE A.DOC_ID_D = B.DOC_ID_D AND A.TIP_DOC_D = 6 AND B.TIP_DOC_D = 6"),
                formulario,
                restringido,
                usuario,
                QStringLiteral(" AND A.estado = 1 ORDER BY A.DOC_ID_D ASC"));
}

ConsultaLista ConsultaOrden(const QString &formulario, bool restringido, const QString &usuario)
{
    // Returns both the stored PERIODO and the rearranged one as PERIODOf, which ColumnasAbrirEnv
    // shows; it has no estado filter, so every sent return is listed.
    return arma(QStringLiteral(
                    "SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV,"
                    " A.CONTROL, A.CORREL, A.RECTIFICA, A.SEMANA, ")
                    + kPeriodoMostrado
                    + QStringLiteral(
                        " AS PERIODOf"
                        " FROM HCAB AS A, CONT AS B"
                        " WHERE A.DOC_ID_D = B.DOC_ID_D AND A.TIP_DOC_D = 6 AND B.TIP_DOC_D = 6"),
                formulario,
                restringido,
                usuario,
                QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.PERIODO"));
}

ConsultaLista ConsultaImprimirGrabadas(const QString &formulario,
                                       bool restringido,
                                       const QString &usuario)
{
    // Like ConsultaGrabadas but limited to RUC documents, and it returns both period forms for
    // ColumnasImprimir.
    return arma(QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, ") + kPeriodoMostrado
                    + QStringLiteral(
                        " AS PERIODOf, A.FORMULARIO, A.estado, A.rectifica, A.semana"
                        " FROM CAB AS A, CONT AS B"
                        " WHERE A.DOC_ID_D = B.DOC_ID_D AND A.TIP_DOC_D = 6 AND B.TIP_DOC_D = 6"),
                formulario,
                restringido,
                usuario,
                QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.PERIODO DESC"));
}

ConsultaLista ConsultaImprimirEnviadas(const QString &formulario,
                                       bool restringido,
                                       const QString &usuario)
{
    return arma(QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, ") + kPeriodoMostrado
                    + QStringLiteral(
                        " AS PERIODOf, A.FORMULARIO, A.estado, A.fec_env, A.correl, A.norden,"
                        " A.control, A.rectifica, A.semana"
                        " FROM HCAB AS A, CONT AS B"
                        " WHERE A.DOC_ID_D = B.DOC_ID_D AND A.TIP_DOC_D = 6 AND B.TIP_DOC_D = 6"),
                formulario,
                restringido,
                usuario,
                QStringLiteral(" AND A.estado = 1 ORDER BY A.DOC_ID_D ASC"));
}

bool UsuarioRestringido()
{
    // Any type other than exactly "0", an empty one included, counts as restricted.
    return TipoUsuario() != QLatin1String("0");
}

bool UsuarioPuedeVer(const QString &ruc)
{
    if (!UsuarioRestringido())
        return true;
    // The count runs with bound values; a result that does not convert to a number counts as 0,
    // and the user is refused.
    return db::scalar(gdbDatos,
                      QStringLiteral(
                          "SELECT count(*) FROM CONT WHERE DOC_ID_D = ? AND Usuario = ?"),
                      {ruc, gsUsuario})
               .toInt()
           > 0;
}

const QList<ColumnaLista> &ColumnasModFor()
{
    // QSqlRecord::indexOf ignores case, so "nOrden" matches NORDEN. "Nro. Orden" and "Orden" both
    // read nOrden. Under ConsultaGrabadas, which returns no nOrden, fec_env, Control, Correl or
    // Rectifica, those columns stay blank.
    static const QList<ColumnaLista> columnas{
        {QStringLiteral("Ruc"), QStringLiteral("doc_id_d")},
        {QStringLiteral("Razón social"), QStringLiteral("Nombre")},
        {QStringLiteral("Ejercicio"), QStringLiteral("periodo")},
        {QStringLiteral("Formulario"), QStringLiteral("formulario")},
        {QStringLiteral("Estado"), QStringLiteral("Estado"), Presentacion::Imagen},
        {QStringLiteral("Nro. Orden"), QStringLiteral("nOrden")},
        {QStringLiteral("Fec. de Envio"), QStringLiteral("fec_env"), Presentacion::Fecha},
        {QStringLiteral("Nro. Control"), QStringLiteral("Control")},
        {QStringLiteral("Correlativo"), QStringLiteral("Correl")},
        {QStringLiteral("Rectifica"), QStringLiteral("Rectifica"), Presentacion::SiNo},
        {QStringLiteral("Orden"), QStringLiteral("nOrden")},
        {QStringLiteral("Semana"), QStringLiteral("semana"), Presentacion::Semana2},
    };
    return columnas;
}

const QList<ColumnaLista> &ColumnasAbrirEnv()
{
    // Ejercicio reads Periodof, the rearranged period of ConsultaOrden; Rectifica shows its raw
    // value here, not SI/NO, and a zero week shows as one blank.
    static const QList<ColumnaLista> columnas{
        {QStringLiteral("RUC"), QStringLiteral("doc_id_d")},
        {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
        {QStringLiteral("Ejercicio"), QStringLiteral("Periodof")},
        {QStringLiteral("Formulario"), QStringLiteral("Formulario")},
        {QStringLiteral("N. Orden"), QStringLiteral("norden")},
        {QStringLiteral("Fecha Env."), QStringLiteral("fec_env"), Presentacion::Fecha},
        {QStringLiteral("Control"), QStringLiteral("Control")},
        {QStringLiteral("Correl"), QStringLiteral("Correl")},
        {QStringLiteral("Rectifica"), QStringLiteral("rectifica")},
        {QStringLiteral("Semana"), QStringLiteral("Semana"), Presentacion::Semana1},
    };
    return columnas;
}

const QList<ColumnaLista> &ColumnasImprimir()
{
    // Both period forms appear here: Periodo is the stored value and Ejercicio the rearranged one.
    static const QList<ColumnaLista> columnas{
        {QStringLiteral("RUC"), QStringLiteral("doc_id_d")},
        {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
        {QStringLiteral("Periodo"), QStringLiteral("periodo")},
        {QStringLiteral("Ejercicio"), QStringLiteral("Periodof")},
        {QStringLiteral("Formulario"), QStringLiteral("Formulario")},
        {QStringLiteral("N.Orden"), QStringLiteral("norden")},
        {QStringLiteral("Fecha Envio"), QStringLiteral("fec_env"), Presentacion::Fecha},
        {QStringLiteral("Control"), QStringLiteral("control")},
        {QStringLiteral("Correlativo"), QStringLiteral("Correl")},
        {QStringLiteral("Estado"), QStringLiteral("estado"), Presentacion::Imagen},
        {QStringLiteral("Rectifica"), QStringLiteral("rectifica"), Presentacion::SiNo},
        {QStringLiteral("Semana"), QStringLiteral("semana"), Presentacion::Semana1},
    };
    return columnas;
}

QString TextoColumna(Presentacion p, const QVariant &valor)
{
    // A missing field (invalid) and a NULL both show empty under any rule.
    if (!valor.isValid() || valor.isNull())
        return {};
    const QString texto = valor.toString();
    switch (p) {
    case Presentacion::Texto:
        return texto;
    case Presentacion::Fecha:
        // The formatter gets the original variant, not its text.
        return vb::FormatValue(valor, vb::kMascaraFecha);
    case Presentacion::SiNo:
        if (texto == QLatin1String("0"))
            return QStringLiteral("NO");
        if (texto == QLatin1String("1"))
            return QStringLiteral("SI");
        // Values other than "0" and "1" show unchanged.
        return texto;
    case Presentacion::Semana2:
        return texto == QLatin1String("0") ? QStringLiteral("  ") : texto;
    case Presentacion::Semana1:
        return texto == QLatin1String("0") ? QStringLiteral(" ") : texto;
    case Presentacion::Imagen:
        // No text is shown; the raw value stays reachable through Qt::UserRole in data().
        return {};
    }
    // Reached only for a value outside the enumerators.
    return texto;
}

ModeloDeclaraciones::ModeloDeclaraciones(const QList<ColumnaLista> &columnas, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columnas(columnas)
{}

db::Error ModeloDeclaraciones::Carga(const QSqlDatabase &database, const ConsultaLista &consulta)
{
    // The database and statement are kept so that Refresca can run them again without arguments.
    m_db = database;
    m_consulta = consulta;
    return Refresca();
}

db::Error ModeloDeclaraciones::Refresca()
{
    // The reset brackets the whole read, so views never see a half-filled list; after a statement
    // error the rows stay cleared.
    beginResetModel();
    m_filas.clear();
    db::Error e;
    // A database that was never loaded leaves the list empty and returns a default-constructed
    // error.
    if (m_db.isValid()) {
        QSqlQuery q = db::query(m_db, m_consulta.sql, m_consulta.valores, &e);
        // Stops at the first error reported through e; each record is copied, so reading rows
        // later needs no open query.
        while (!e.isError() && q.next())
            m_filas.append(q.record());
    }
    endResetModel();
    return e;
}

int ModeloDeclaraciones::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_filas.size());
}

int ModeloDeclaraciones::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columnas.size());
}

QVariant ModeloDeclaraciones::Valor(int fila, int columna) const
{
    if (fila < 0 || fila >= m_filas.size() || columna < 0 || columna >= m_columnas.size())
        return {};
    const QSqlRecord &r = m_filas.at(fila);
    // The field is matched by name, so its place in the statement does not matter; a name the
    // record lacks gives an invalid value, which shows as empty.
    const int i = r.indexOf(m_columnas.at(columna).campo);
    return i < 0 ? QVariant() : r.value(i);
}

QString ModeloDeclaraciones::Texto(int fila, int columna) const
{
    // Only the column is checked here; for a bad row Valor returns an invalid value, which
    // TextoColumna turns into an empty text.
    if (columna < 0 || columna >= m_columnas.size())
        return {};
    return TextoColumna(m_columnas.at(columna).presentacion, Valor(fila, columna));
}

QStringList ModeloDeclaraciones::Clave(int fila) const
{
    if (fila < 0 || fila >= m_filas.size())
        return {};
    // The key fields are matched without regard to case, and a field the statement lacks is
    // skipped. Keys from different statements can therefore differ in length: ConsultaGrabadas
    // yields doc_id_d, periodo, formulario and semana but no correl.
    static const char *const campos[] = {"doc_id_d", "periodo", "formulario", "semana", "correl"};
    const QSqlRecord &r = m_filas.at(fila);
    QStringList clave;
    for (const char *campo : campos) {
        const int i = r.indexOf(QLatin1String(campo));
        if (i >= 0)
            clave << r.value(i).toString();
    }
    return clave;
}

int ModeloDeclaraciones::FilaDeClave(const QStringList &clave) const
{
    // An empty key, meaning nothing was remembered, matches no row, even a row whose own key is
    // empty.
    if (clave.isEmpty())
        return -1;
    // Recomputes each row's key in turn; the first match wins.
    for (int f = 0; f < m_filas.size(); ++f)
        if (Clave(f) == clave)
            return f;
    return -1;
}

QVariant ModeloDeclaraciones::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // DisplayRole gives the formatted text, UserRole the raw field value, and any other role
    // nothing.
    if (role == Qt::DisplayRole)
        return Texto(index.row(), index.column());
    if (role == Qt::UserRole)
        return Valor(index.row(), index.column());
    return {};
}

QVariant ModeloDeclaraciones::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers come from the columns; everything else, such as the row
    // numbers, falls to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_columnas.size())
        return m_columnas.at(section).titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

int FilaCercana(int recordada, int filas)
{
    // A remembered 7 in a list of 5 rows gives 4, the last row; an empty list gives -1.
    if (recordada < 0 || filas <= 0)
        return -1;
    return qMin(recordada, filas - 1);
}

FilaRecordada RecuerdaFila(const ModeloDeclaraciones &lista, int fila)
{
    // An out-of-range row gives an empty key and position -1.
    if (fila < 0 || fila >= lista.rowCount())
        return {};
    return {lista.Clave(fila), fila};
}

int FilaTrasReleer(const ModeloDeclaraciones &lista, const FilaRecordada &recordada)
{
    // An empty key finds nothing, so a list where no row was chosen goes on to the position
    // branch.
    const int misma = lista.FilaDeClave(recordada.clave);
    if (misma >= 0)
        return misma;
    // qMax turns -1 into 0, so with nothing chosen the first row is taken if there is one; a
    // return that was at position 3 and is gone from a list now 3 rows long leads to row 2.
    return FilaCercana(qMax(0, recordada.posicion), lista.rowCount());
}
