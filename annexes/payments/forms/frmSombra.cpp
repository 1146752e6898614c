#include "annexes/payments/forms/frmSombra.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/Descompresion.h"
#include "annexes/payments/RegistrosOmitidos.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/Puntero.h"
#include "core/listadetalle/Centimos.h"
#include "core/listadetalle/TablaAnexo.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/mascaras.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kAyuda = 1051;
const QString kSubir = QStringLiteral("[..]");

void Coloca(QWidget *w, int izquierda, int arriba, int ancho, int alto)
{
    w->setGeometry(twipsToPixels(izquierda),
                   twipsToPixels(arriba),
                   twipsToPixels(ancho),
                   twipsToPixels(alto));
}

// A caption of the controls below it (none: the dialog's own text).
QLabel *Etiqueta(const QString &texto,
                 QWidget *padre,
                 const QString &nombre,
                 const QList<QWidget *> &controles = {})
{
    QLabel *l = leyenda::Nueva(texto, padre, controles);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmSombra::frmSombra(DeclaracionParaAnexos *formulario, QWidget *parent)
    : QDialog(parent)
    , m_formulario(formulario)
{
    setObjectName(QStringLiteral("frmSombra"));
    setWindowTitle(Titulo());
    // Fixed border: the dialog is left through Salir, or its close button
    // that does the same (never mid-load).
    ventana::PreparaModal(this, [this] { CmdCancelar_Click(); });
    setFixedSize(twipsToPixels(6135), twipsToPixels(4860));

    Frame1 = new QGroupBox(QStringLiteral("Archivo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Coloca(Frame1, 120, 120, 5895, 2820);
    Label1
        .insert(3,
                Etiqueta(QStringLiteral(
                             "Seleccione el directorio desde el que desea importar la información"),
                         Frame1,
                         QStringLiteral("Label1_3")));
    Coloca(Label1.value(3), 240, 240, 5535, 450);
    DirList = new QListWidget(Frame1);
    DirList->setObjectName(QStringLiteral("DirList"));
    Coloca(DirList, 240, 960, 3135, 1425);
    Label1.insert(5,
                  Etiqueta(QStringLiteral("Directorios :"),
                           Frame1,
                           QStringLiteral("Label1_5"),
                           {DirList}));
    Coloca(Label1.value(5), 240, 720, 1455, 210);
    flListaFiles = new QListWidget(Frame1);
    flListaFiles->setObjectName(QStringLiteral("flListaFiles"));
    // The user does not pick in it: it shows the one archive of the taxpayer.
    flListaFiles->setEnabled(false);
    Coloca(flListaFiles, 3495, 960, 2160, 1425);
    Label1.insert(0,
                  Etiqueta(QStringLiteral("Archivos a Importar :"),
                           Frame1,
                           QStringLiteral("Label1_0"),
                           {flListaFiles}));
    Coloca(Label1.value(0), 3495, 720, 2160, 210);
    // The folder shown, which the user may also type (Enter moves the list there).
    txtCarpeta = new campos::CajaFiltrada(Frame1);
    txtCarpeta->setObjectName(QStringLiteral("txtCarpeta"));
    // A path box: a folder copied from elsewhere is pasted, and its name is
    // not kept in the return, so any character a path has is typed.
    txtCarpeta->FijaGuarda(campos::SinGuarda);
    txtCarpeta->enCodigoDeLaDeclaracion = false;
    Coloca(txtCarpeta, 240, 2445, 5415, 285);
    // The folder, under both lists, has no caption but the frame's.
    leyenda::Titula(Frame1, {txtCarpeta});

    Frame3 = new QGroupBox(QStringLiteral("Espere un momento..."), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Coloca(Frame3, 120, 3000, 5895, 975);
    lblbar1 = Etiqueta(QString(), Frame3, QStringLiteral("lblbar1"));
    lblbar1->setWordWrap(false);
    Coloca(lblbar1, 240, 240, 5415, 255);
    pbar1 = new QProgressBar(Frame3);
    pbar1->setObjectName(QStringLiteral("pbar1"));
    pbar1->setRange(0, 22);
    pbar1->setTextVisible(false);
    Coloca(pbar1, 240, 480, 5460, 255);

    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    Coloca(CmdGrabar, 840, 4080, 1575, 375);
    CmdCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    Coloca(CmdCancelar, 3720, 4080, 1575, 375);
    // Enter in the folder field moves the list; it never starts an import.
    for (QPushButton *b : {CmdGrabar, CmdCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // F1 opens the help of the dialog.
    help::setTopic(this, kAyuda);
    connect(DirList, &QListWidget::itemActivated, this, &frmSombra::DirList_Activated);
    // Enter in the folder box goes to the folder typed; one that does not
    // exist gives back the folder shown.
    txtCarpeta->alEnter = [this] {
        if (!QDir(txtCarpeta->text()).exists())
            txtCarpeta->setText(m_carpeta);
        else
            CambiaCarpeta(txtCarpeta->text());
    };
    connect(CmdGrabar, &QPushButton::clicked, this, &frmSombra::CmdGrabar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmSombra::CmdCancelar_Click);
}

QString frmSombra::KeyNombreArchivo(const QString &ruc) const
{
    return personalizado::KeyNombreArchivo(ruc, libreria());
}

void frmSombra::Form_Load()
{
    PunteroEspera();
    m_patron = KeyNombreArchivo(gsRuc) + QStringLiteral(".zip");
    CambiaCarpeta(QCoreApplication::applicationDirPath());
    Frame3->hide();
    PunteroNormal();
}

void frmSombra::CambiaCarpeta(const QString &carpeta)
{
    const QDir dir(carpeta);
    if (!dir.exists())
        return;
    m_carpeta = dir.absolutePath();
    DirList->clear();
    if (!dir.isRoot())
        DirList->addItem(kSubir);
    for (const QString &n :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        DirList->addItem(n);
    txtCarpeta->setText(m_carpeta);
    DirList_Change();
}

void frmSombra::DirList_Activated(QListWidgetItem *item)
{
    if (!item)
        return;
    QDir dir(m_carpeta);
    if (item->text() == kSubir ? dir.cdUp() : dir.cd(item->text()))
        CambiaCarpeta(dir.absolutePath());
}

void frmSombra::DirList_Change()
{
    flListaFiles->clear();
    // A RUC that makes no name leaves the pattern ".zip", which names no file.
    if (m_patron.size() <= 4)
        return;
    const QDir dir(m_carpeta);
    for (const QString &n : dir.entryList({m_patron}, QDir::Files, QDir::Name))
        flListaFiles->addItem(n);
    if (flListaFiles->count() > 0)
        flListaFiles->setCurrentRow(0);
}

void frmSombra::Avance(int archivo, int linea, int lineas)
{
    pbar1->setValue(2 * archivo);
    const QString nombre = personalizado::NombreArchivo(KeyNombreArchivo(gsRuc), archivo);
    lblbar1->setText(
        lineas > 0
            ? QStringLiteral("Cargando %1: %2 de %3 registros").arg(nombre).arg(linea).arg(lineas)
            : QStringLiteral("Cargando %1").arg(nombre));
    // The window repaints and answers between batches of lines.
    QCoreApplication::processEvents();
}

void frmSombra::CmdGrabar_Click()
{
    if (m_cargando)
        return;
    QListWidgetItem *archivo = flListaFiles->currentItem();
    if (!archivo) {
        msg::show(QStringLiteral("No se ha encontrado el archivo de información"),
                  Titulo(),
                  msg::Icon::Exclamation,
                  msg::Buttons::Ok);
        lblbar1->clear();
        return;
    }
    PunteroEspera();
    Frame3->setTitle(QStringLiteral("Espere un momento..."));
    Frame3->show();
    pbar1->setRange(0, 22);
    pbar1->setValue(1);
    lblbar1->setText(QStringLiteral("Verificando y descomprimiendo archivo zip"));
    Frame3->repaint();
    QCoreApplication::processEvents();

    const QString zip = QDir(m_carpeta).filePath(archivo->text());
    const QString destino = localPath(gsRutaTmp);
    const QString nombreBase = archivo->text().chopped(4);
    const QStringList nombres = personalizado::NombresArchivos(nombreBase);
    const personalizado::ResultadoDescompresion d = personalizado::Descomprime(zip,
                                                                               destino,
                                                                               nombres);
    if (!d.ok) {
        PunteroNormal();
        msg::show(QStringLiteral(
                      "¡Ha ocurrido un error al descomprimir. Reintente la operación!.\n")
                      + d.motivo,
                  Titulo(),
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return;
    }
    pbar1->setValue(2);
    lblbar1->setText(QStringLiteral("Verificando archivos descomprimidos"));

    const QString base = QDir(destino).filePath(nombreBase + QStringLiteral(".0"));
    m_cargando = true;
    CmdGrabar->setEnabled(false);
    CmdCancelar->setEnabled(false);
    Frame1->setEnabled(false); // the folder stays put while its archive loads
    const personalizado::ContextoValidacion ctx{libreria(), gsRuc.trimmed(), QDate::currentDate()};
    UltimaImportacion = personalizado::Transferencia(gdbDatos,
                                                     base,
                                                     {gsRuc, gsPeriodo, gsFormulario},
                                                     ctx,
                                                     TotalesImportacion,
                                                     [this](int a, int l, int n) {
                                                         Avance(a, l, n);
                                                     });
    m_cargando = false;
    Frame1->setEnabled(true);
    CmdCancelar->setEnabled(true);
    PunteroNormal();
    if (UltimaImportacion.ok) {
        msg::show(QStringLiteral("La importación ha terminado satisfactoriamente"),
                  Titulo(),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
        // The records left out come last, as a warning the user answers
        // before going on, so that none is lost from the return unnoticed.
        // It names no more records than its box shows on this screen.
        const medidas::EspacioMensaje caja = medidas::EspacioParaMensaje(this);
        const personalizado::EspacioAviso espacio{caja.renglones,
                                                  caja.ancho,
                                                  [caja](const QString &texto) {
                                                      return caja.Mide(texto);
                                                  }};
        const QString omitidos = personalizado::MensajeOmitidos(UltimaImportacion,
                                                                nombreBase,
                                                                espacio);
        if (!omitidos.isEmpty())
            msg::show(omitidos, Titulo(), msg::Icon::Exclamation, msg::Buttons::Ok);
        CmdGrabar->setEnabled(true);
        pbar1->setValue(0);
        if (m_formulario)
            m_formulario->ImportacionTerminada();
    } else {
        // A message with no title of its own carries the program's.
        msg::show(UltimaImportacion.mensaje,
                  UltimaImportacion.titulo.isEmpty() ? kTituloAplicacion : UltimaImportacion.titulo,
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        CmdGrabar->setEnabled(true);
        pbar1->setValue(0);
    }
    personalizado::BorraArchivos(destino, nombres);
    lblbar1->clear();
    Frame3->setTitle(QString());
}

void frmSombra::CmdCancelar_Click()
{
    // Never while the loading is still filling the totals.
    if (m_cargando)
        return;
    const personalizado::TotalesImportacion totales = TotalesImportacion;
    done(QDialog::Rejected);
    if (m_formulario)
        m_formulario->SumaImportados(TotalesPorCasilla(totales),
                                     Suma_Ret_s(QStringLiteral("TMP_F0762RETCAB"),
                                                QStringLiteral("mto_total"),
                                                QStringLiteral("107")));
}

QList<QPair<int, QString>> frmSombra::TotalesPorCasilla(
    const personalizado::TotalesImportacion &totales)
{
    QList<QPair<int, QString>> porCasilla;
    for (int k = 1; k <= personalizado::kArchivos; ++k) {
        porCasilla.append({totales.casilla[k].toInt(), totales.suma[k]});
        if (k == 1)
            porCasilla.append({QString::fromLatin1(personalizado::kCasillaTributoAlquiler).toInt(),
                               totales.suma[12]});
    }
    return porCasilla;
}

QString frmSombra::Suma_Ret_s(const QString &tabla, const QString &campo, const QString &casilla)
{
    // The lists' own sum; unlike a list's total, no row at all gives the
    // empty text, and a sum below zero gives "0".
    const std::optional<qint64> suma = anexos::TablaAnexo(tabla, campo, casilla.trimmed()).Suma();
    if (!suma)
        return QString();
    if (*suma < 0)
        return QStringLiteral("0");
    return vb::Format(anexos::NumeroCentimos(*suma), vb::kMascaraEntera);
}
