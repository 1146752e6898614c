#pragma once
// The lists of saved and sent returns, apart from their windows: the
// statements with the user rule, the columns with their display rules, and the
// model the grids show.  frmModFor lists saved returns (to modify or delete)
// or sent ones (to delete); frmAbrirEnv lists sent returns to register the
// order number of one.

#include "platform/database.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct ConsultaLista
{
    QString sql;
    QVariantList valores;
};

// The statements of the lists.  The form number and, for a restricted user
// (restringido), the user's name are bound values.
ConsultaLista ConsultaGrabadas(const QString &formulario, bool restringido, const QString &usuario);
ConsultaLista ConsultaEnviadas(const QString &formulario, bool restringido, const QString &usuario);
ConsultaLista ConsultaOrden(const QString &formulario, bool restringido, const QString &usuario);
// The lists of the print selection: every saved return of the form, or the
// sent ones (estado 1), with the fields of ColumnasImprimir().
ConsultaLista ConsultaImprimirGrabadas(const QString &formulario,
                                       bool restringido,
                                       const QString &usuario);
ConsultaLista ConsultaImprimirEnviadas(const QString &formulario,
                                       bool restringido,
                                       const QString &usuario);

// True when gsUsuario sees only his own taxpayers (TipoUsuario() is not "0").
bool UsuarioRestringido();
// The user rule, asked again of the database with bound values: may gsUsuario
// work on the returns of this RUC?  A user of type "0" may; any other only when
// CONT holds the RUC with Usuario equal to gsUsuario.
bool UsuarioPuedeVer(const QString &ruc);

// How a column shows its field.
enum class Presentacion {
    Texto,   // as it stands
    Fecha,   // vb::kMascaraFecha
    SiNo,    // "0" -> "NO", "1" -> "SI"
    Semana2, // "0" -> two blanks
    Semana1, // "0" -> one blank
    Imagen,  // a picture chosen by the value (the window draws it)
};

struct ColumnaLista
{
    QString titulo;
    QString campo;
    Presentacion presentacion = Presentacion::Texto;
};

// The twelve columns of frmModFor and the ten of frmAbrirEnv.
const QList<ColumnaLista> &ColumnasModFor();
const QList<ColumnaLista> &ColumnasAbrirEnv();
// The twelve columns of the print selection.
const QList<ColumnaLista> &ColumnasImprimir();

// The text a column shows for a field value.
QString TextoColumna(Presentacion p, const QVariant &valor);

// The rows of one list, read at once from its statement.  A column whose field
// the statement does not return shows nothing.
class ModeloDeclaraciones : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModeloDeclaraciones(const QList<ColumnaLista> &columnas, QObject *parent = nullptr);

    // Runs the statement on the database and takes its rows.  On failure the
    // list is empty and the error is returned.
    db::Error Carga(const QSqlDatabase &database, const ConsultaLista &consulta);
    // Runs the last statement again.
    db::Error Refresca();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section,
                        Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The field value under a column (an invalid value when the statement has
    // no such field or the row does not exist).
    QVariant Valor(int fila, int columna) const;
    // The text a column shows.
    QString Texto(int fila, int columna) const;
    const QList<ColumnaLista> &Columnas() const { return m_columnas; }
    // The key of the return a row holds: the values of the key fields the
    // statement returns (doc_id_d, periodo, formulario, semana, correl), as
    // text; empty when the row does not exist.
    QStringList Clave(int fila) const;
    // The row holding the return of that key, -1 when there is none.
    int FilaDeClave(const QStringList &clave) const;

private:
    QList<ColumnaLista> m_columnas;
    QList<QSqlRecord> m_filas;
    QSqlDatabase m_db;
    ConsultaLista m_consulta;
};

// The row to make current when the remembered position may be gone: the same
// position when it still exists, otherwise the nearest row (the last one);
// -1 when the list is empty or nothing was remembered.
int FilaCercana(int recordada, int filas);

// The row a user chose in a list, remembered before the list is read again.
struct FilaRecordada
{
    QStringList clave; // the key of its return, empty when none was chosen
    int posicion = -1; // its place in the list, -1 when none was chosen
};
// Remembers the return of a row of the list (nothing when the row does not
// exist).
FilaRecordada RecuerdaFila(const ModeloDeclaraciones &lista, int fila);
// The row to make current once the list has been read again: the row of the
// same return wherever it is now; when it is gone, the nearest row left at
// its place (FilaCercana); the first row when none was chosen; -1 when the
// list is empty.
int FilaTrasReleer(const ModeloDeclaraciones &lista, const FilaRecordada &recordada);
