/*
 * Shows one of three reference lists from PARAM in a read-only grid, chosen by gbyConsulta when
 * the window loads. ModeloConsulta is a query model whose display text passes through an optional
 * formatter for each column. The load picks the SQL, its bound values and the formatters, runs the
 * query and fetches every row. Any other gbyConsulta leaves the statement empty, so the grid gets
 * no query and is disabled. Salir clears the model and accepts, and every activation puts the
 * focus back on the grid.
 */
#include "core/forms/frmBancos.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/Grilla.h"
#include "core/forms/Puntero.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/VentanaModal.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

void ModeloConsulta::setFormato(int columna, Formato formato)
{
    // Pads the list with empty formatters up to the column, so columns without one keep their raw
    // value: setting column 3 first leaves columns 0 to 2 empty.
    while (m_formatos.size() <= columna)
        m_formatos.append(Formato());
    m_formatos[columna] = std::move(formato);
}

QVariant ModeloConsulta::data(const QModelIndex &index, int role) const
{
    const QVariant valor = QSqlQueryModel::data(index, role);
    // Only the display role is formatted. Other roles, columns beyond the list and columns with an
    // empty formatter pass through unchanged.
    if (role == Qt::DisplayRole && index.column() < m_formatos.size()
        && m_formatos.at(index.column()))
        return m_formatos.at(index.column())(valor);
    return valor;
}

frmBancos::frmBancos(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBancos"));
    setWindowTitle(QStringLiteral("Consultas"));
    // Fixed border and no control box.
    ventana::PreparaModal(this, [this] { cmdSalir_Click(); });

    m_grid = NuevaGrilla(QStringLiteral("grdBancos"), this);
    m_grid->verticalHeader()->hide();
    m_datos = new ModeloConsulta(this);
    m_datos->setObjectName(QStringLiteral("Dta1"));
    m_salir = new QPushButton(QStringLiteral("&Salir"), this);
    m_salir->setObjectName(QStringLiteral("cmdSalir"));
    connect(m_salir, &QPushButton::clicked, this, &frmBancos::cmdSalir_Click);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_salir);
    botones->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(botones);

    Form_Load();
}

void frmBancos::Form_Load()
{
    // A fixed width of 7065 and height of 4140 twips, so the window cannot be resized.
    setFixedSize(twipsToPixels(7065), twipsToPixels(4140));
    PunteroEspera();

    QString codigo = QStringLiteral("Código");
    QString descripcion = QStringLiteral("Descripción");
    QVariantList valores;
    // The code and the name of each row but "00": a profession's name is 60
    // characters long, a bank's 36.
    const QString lista = QStringLiteral(
        "SELECT mid(ARGUMENTO,1,2) AS codigo, mid(FUNCION,1,?) AS descrip FROM PARAM"
        " WHERE NUMERO = ? AND trim(ARGUMENTO) <> ? ORDER BY ARGUMENTO");
    switch (gbyConsulta) {
    case 1:
        setWindowTitle(QStringLiteral("Consulta de Profesiones"));
        m_sql = lista;
        // Bound in the order of the placeholders: the length of the name, the PARAM number and the
        // excluded argument.
        valores = {60, QStringLiteral("979"), QStringLiteral("00")};
        break;
    case 2:
        setWindowTitle(QStringLiteral("Consulta de Bancos"));
        m_sql = lista;
        valores = {36, QStringLiteral("004"), QStringLiteral("00")};
        break;
    case 3:
        setWindowTitle(QStringLiteral("Consulta de UIT"));
        codigo = QStringLiteral("Fecha");
        descripcion = QStringLiteral("Valor");
        // The start date yyyymmdd turned into ddmmyyyy, newest first; the
        // amount is the number the text spells.
        m_sql = QStringLiteral(
            "SELECT mid(ARGUMENTO,7,2) || mid(ARGUMENTO,5,2) || mid(ARGUMENTO,1,4) AS codigo,"
            " trim(FUNCION) AS Descrip FROM PARAM WHERE NUMERO = ? ORDER BY ARGUMENTO DESC");
        valores = {QStringLiteral("404")};
        // Column 0 holds the eight digits the query rearranges, shown through the date mask.
        m_datos->setFormato(0, [](const QVariant &v) {
            return vb::Format(v.toString(), vb::kMascaraFechaDigitos);
        });
        m_datos->setFormato(1, [](const QVariant &v) {
            // Val turns the stored text into a number before the integer mask formats it.
            return vb::Format(vb::Val(v.toString()), vb::kMascaraEnteraSinCero);
        });
        break;
    default:
        break;
    }

    // The grid has no caption but the window's title.
    leyenda::TitulaVentana(this, {m_grid});

    db::Error error;
    // The statement is empty only for an unknown gbyConsulta.
    if (!m_sql.isEmpty()) {
        // A model needs a query it can move about in.  A query that fails is
        // told, not shown as an empty grid.
        QSqlQuery q(gdbDatos);
        bool ok = q.prepare(m_sql);
        if (ok) {
            for (const QVariant &v : valores)
                q.addBindValue(v);
            ok = q.exec();
        }
        if (ok) {
            m_datos->setQuery(std::move(q));
            // Every row is fetched now, so rowCount below counts the whole result and not only the
            // first batch.
            while (m_datos->canFetchMore())
                m_datos->fetchMore();
        } else {
            error = db::fromSqlError(q.lastError());
            // A failed prepare or exec may leave no driver error, so a general error takes its
            // place and the user is still told.
            if (!error.isError())
                error = {db::ErrGeneral, db::standardText(db::ErrGeneral)};
        }
    }
    m_datos->setHeaderData(0, Qt::Horizontal, codigo);
    m_datos->setHeaderData(1, Qt::Horizontal, descripcion);
    m_grid->setModel(m_datos);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The first row is made current. An empty or failed result disables the grid, which also keeps
    // Form_Activate from focusing it.
    if (m_datos->rowCount() > 0)
        m_grid->setCurrentIndex(m_datos->index(0, 0));
    else
        m_grid->setEnabled(false);
    // The pointer is restored before the error box, so the message is not shown under the
    // hourglass.
    PunteroNormal();
    if (error.isError())
        ErrorBaseDatos(error);
}

void frmBancos::Form_Activate()
{
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

bool frmBancos::event(QEvent *event)
{
    // Each activation, including the return from another window, focuses the grid again.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmBancos::cmdSalir_Click()
{
    // Clearing the model releases its query before the dialog closes.
    m_datos->clear();
    accept();
}
