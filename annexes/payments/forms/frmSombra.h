#pragma once
// frmSombra, the import of the personalised data file: the user picks the
// folder that holds the taxpayer's archive (a folder list and the list of the
// matching files), Aceptar extracts it into the work folder, loads the eleven
// files into the working tables and warns of the records it left out (the
// first of each file named, the rest counted), Salir hands the imported totals
// back to the declaration form, which adds them to its boxes.  The dialog
// cannot be left while a load runs.

#include "annexes/payments/CargaPersonalizada.h"

#include <QDialog>
#include <QMap>

class DeclaracionParaAnexos;
namespace campos {
class CajaFiltrada;
} // namespace campos
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

class frmSombra : public QDialog
{
    Q_OBJECT
public:
    // `formulario` is the declaration form the totals go to (may be nullptr in
    // tests of the loading alone).
    explicit frmSombra(DeclaracionParaAnexos *formulario, QWidget *parent = nullptr);

    static QString Titulo() { return QStringLiteral("Importar"); }

    void Form_Load();
    // The folder list shows `carpeta` (a local path); the file list follows it.
    void CambiaCarpeta(const QString &carpeta);
    QString Carpeta() const { return m_carpeta; }
    // The file list's path := the folder list's path.
    void DirList_Change();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

    QString KeyNombreArchivo(const QString &ruc) const;
    // Total of an amount field of a working table for one box, shown
    // vb::kMascaraEntera; "0" without rows or when negative.
    static QString Suma_Ret_s(const QString &tabla, const QString &campo, const QString &casilla);
    // The imported totals as the form adds them to its boxes: each file's box
    // with its total, in the order of the files, box 133 (the tax paid of the
    // first file) right after box 100.
    static QList<QPair<int, QString>> TotalesPorCasilla(
        const personalizado::TotalesImportacion &totales);

    // True while the eleven files are being loaded.
    bool Cargando() const { return m_cargando; }

    personalizado::TotalesImportacion TotalesImportacion;
    // The last import's result (for the window's callers and tests).
    personalizado::ResultadoTransferencia UltimaImportacion;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QMap<int, QLabel *> Label1;
    campos::CajaFiltrada *txtCarpeta = nullptr;
    QListWidget *DirList = nullptr;
    QListWidget *flListaFiles = nullptr;
    QLabel *lblbar1 = nullptr;
    QProgressBar *pbar1 = nullptr;
    QPushButton *CmdGrabar = nullptr;
    QPushButton *CmdCancelar = nullptr;

private:
    void DirList_Activated(QListWidgetItem *item);
    void Avance(int archivo, int linea, int lineas);

    DeclaracionParaAnexos *m_formulario = nullptr;
    QString m_carpeta;
    QString m_patron;
    bool m_cargando = false;
};
