#pragma once
// Frm0782, the declaration form: the return's numbered boxes on their tabs,
// their entry key by key, the chain that recomputes the derived boxes, the
// enabling of boxes and groups, and the yes/no questions.
//
// The boxes live in a Casillero (Casillas()); each TxtValor field shows its
// box and writes typed text back, so a box changes the same way whether it is
// typed or written by code (TxtValor(n)->setText(...) or
// Casillas().FijaTexto(n, ...)).  Controls carry the names the system gives
// them as objectName; the elements of a control array are name_index
// (TxtValor_107, optSom_1, cmbtipdoc_204, Cmdgeneral_3).  The controls are
// the form's own: other windows reach it through DeclaracionParaAnexos, tests
// through its named handlers and its controls' names.
//
// Opening: create the form after setting the mode variables, call Form_Load(),
// then exec().  Abrir() does the three for the main window's commands.

#include "core/forms/CajaMascara.h"
#include "declaration/Calculo0782.h"
#include "declaration/Casillero.h"
#include "declaration/Grabacion.h"
#include "declaration/Identificacion.h"
#include "declaration/ReglasConsistencia.h"
#include "declaration/forms/CajaValor.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"

#include <functional>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>

#include <array>

class ArchivoHallazgos;
class FormaDePagoVUK;
struct CapturaFormulario;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSqlQueryModel;
class QTabWidget;
class QTableView;
class QWidget;

class Frm0782 : public QDialog,
                public DeclaracionParaAnexos,
                private EntornoBasico,
                private ManejadorCaja
{
    Q_OBJECT
public:
    explicit Frm0782(QWidget *parent = nullptr);
    ~Frm0782() override;

    // The form's caption, also the title of its messages.
    static QString Titulo();

    // Creates the form, loads it for the mode variables set by the caller and
    // shows it modally; returns when it is closed.
    static void Abrir(QWidget *parent = nullptr);

    // The working tables of the form's own lists.
    static inline const QString kDividendos = QStringLiteral("TMP_F0772DIVID");
    static inline const QString kFideicomisos = QStringLiteral("TMP_F0762FIDEI");
    static inline const QString kCondominos = QStringLiteral("TMP_F0762CONDOMI");
    static inline const QString kNormas = QStringLiteral("TMP_F0762NORMAS");

    // ---- Opening
    void Form_Load();
    // Fills the payment control's banks.
    void CargaBancos();
    void CargaIdent();

    // ---- Boxes
    Casillero &Casillas() { return m_casillas; }
    const Casillero &Casillas() const { return m_casillas; }
    // The field of a box; nullptr for a number that is no box of the form.
    CajaValor *TxtValor(int casilla) const { return m_cajas.value(casilla); }
    double Vale(int casilla) const override { return m_casillas.Vale(casilla); }
    bool Vacio(int casilla) const override { return m_casillas.Vacio(casilla); }
    // The boxes in the order the save writes them and a sent return is locked.
    QList<int> ListaCasillas;

    // ---- Display and enabling
    void Habcasilla(int casilla) override;
    void Descasilla(int casilla) override;
    void HabAmazonia() override;
    void DesAmazonia() override;
    void HabCuarta();
    void DesCuarta();
    void HabAlquiler();
    void DesAlquiler();

    // ---- Lists on the form
    void Get_Dividendos();
    void Get_Fideicomiso();
    void Get_Condominos();
    void refrescargrid();
    QString NumSuministros() const;
    void BorraSuministros();
    // Deletes the legal-norm rows of line 539 (the exempt-income answer No).
    void BorraAsis539();
    // The buttons, double clicks, value lists and deletions of the dividend,
    // trust and co-owner lists (Frm0782Anexos.cpp).  The entry windows they
    // open are registered by name with formularios (FrmRetenciones,
    // FrmFide762, frmCondominio); until one is, its button opens nothing.
    void CmdDividendos_Click(int index);
    void cmdFideicomisos_Click(int index);
    void cmdCondominio_Click(int index);
    void Grid_Dividendos_DblClick();
    void TDBGrid1_DblClick();
    void Eliminar_Dividendos();
    void Eliminar_Fideicomiso();
    void CargarDesFid();

    // ---- Sent-return mode (Frm0782Enviada.cpp)
    // Locks everything the user could change; only the order number stays.
    void DesTodo();
    // The opening's last steps in order-number mode: DesTodo, the order-number
    // boxes shown, and the verifier of an order number already recorded.
    void AbreModoOrden();
    // The save in order-number mode: checks the order number and its verifier
    // and records the number in the sent return's HCAB row.  True when the
    // row was written.
    bool GrabarFormOrden();

    // ---- Option answers (index of the button chosen)
    // The user's answer to the rectification question marks the return
    // changed (Modificado), as a box's change does; a value the program sets
    // does not.  The other answers, the lists, the text boxes outside the
    // boxes (but the spouse's RUC, copied into box 236) and the payment mark
    // nothing: HayCambios hears them.  The constructor calls it.
    void ConectaElecciones();
    void optExonera_Click(int indice);
    void optInafecta_Click(int indice);
    void OptGeneral_Click(int indice);
    void optInmueble_Click(int indice);
    void OptRectifica_Click(int indice);
    void optSom_Click(int indice);
    void optPor_Click(int indice);
    void optCondomino_Click(int indice);

    // ---- Box events (also called by tests and by the annex windows)
    void TxtValor_GotFocus(int casilla);
    void TxtValor_LostFocus(int casilla);

    // ---- Form state
    // The marks of a change: a box's change or a key typed into a box, the
    // rectification answer, the dividend and trust list buttons and the list
    // deletions.  Salir asks by HayCambios, which also hears what no mark
    // did.
    bool Modificado = false;
    bool CerrarAlGrabar = false;
    bool FormularioCargado = false;
    bool DeduccionEditada = false;

    // ---- Identification tab, tab handlers and consistency check
    // (Frm0782Identificacion.cpp, Frm0782Validacion.cpp)
    // Connects the identification fields, the tabs, F1 and Validar.
    void ConectaIdentificacion();
    // The identification checks: modo "0" writes each failure into the open
    // findings file, any other text shows the first one and stops.
    bool ValIdent(const QString &modo);
    // False (after saying so) when a new return already exists.
    bool ValIdent2(const QString &modo);
    bool Obliga(const QString &sRuc) const;
    void CmbRuc_Click();
    void cboProfesion_Click();
    void cmbtipdoc_Click(int indice);
    void OptElabora_Click(int indice);
    void txtRucConyugue_Change();
    void MkeFecNac_LostFocus();
    // Key handlers: the character code to keep, 0 to swallow it.
    int TxtTelefono_KeyPress(int KeyAscii);
    int txtOrden_KeyPress(int KeyAscii);
    int txtVerifica_KeyPress(int KeyAscii);
    void tab0795_Click(int PreviousTab);
    void tab0795_GotFocus();
    void SSTab2_Click();
    void SSTab3_Click();
    void SSTab5_Click();
    // The consistency check: "0" interactive (Validar), "2" silent (the save).
    bool ValidaTodo(const QString &Tipo);
    DatosConsistencia DatosParaReglas() const;
    // The control values that both the save and the check read.
    ControlesDeclaracion LeeControles() const;
    DatosIdentificacion DatosParaIdentificacion() const;
    // The open findings file while the interactive check runs.
    ArchivoHallazgos *ArchivoDeHallazgos = nullptr;

    // ---- Saving, loading a saved return and the command bar
    // (Frm0782Grabacion.cpp, Frm0782Carga.cpp, Frm0782Comandos.cpp)
    // The save: the whole return in one transaction; a failure keeps the form
    // open with its data.
    void GrabarForm();
    void CargarCab();
    void ActivaBotonesForm(const QString &NumCas, const QString &valor);
    void CargaNombre();
    void Cmdgeneral_Click(int Index);
    // Whether the return changed since it was loaded or saved: a mark, the
    // co-owners' working table, or what Grabar would store now against what
    // the load or the last save left stored (every choice no mark hears is
    // heard there, and a choice taken back is none).  Changes nothing.
    bool HayCambios() const;
    // The opening's steps of their own: the working tables emptied and filled
    // (false when that failed: the user was told and the form is not shown),
    // the saved boxes of an existing return, and the end of the load.
    bool AbreTablasDeTrabajo();
    void CargaDeclaracionGuardada();
    void TerminaCarga();
    bool AperturaFallida() const { return m_aperturaFallida; }
    // What the import window hands back (DeclaracionParaAnexos); Importar
    // opens the window registered as kImportacion once ValIdent2 passes.
    void ImportacionTerminada() override;
    void SumaImportados(const QList<QPair<int, QString>> &totales,
                        const QString &casilla107) override;

private:
    // The form's controls, named as the system names them (their objectName;
    // tests find them by it).
    QTabWidget *tab0795 = nullptr;
    QTabWidget *SSTab2 = nullptr;
    QTabWidget *SSTab3 = nullptr;
    QTabWidget *SSTab5 = nullptr;
    QComboBox *CmbRuc = nullptr;
    QLineEdit *TxtNumRUC = nullptr;
    campos::CajaFiltrada *TxtTelefono = nullptr;
    campos::CajaFiltrada *txtRucConyugue = nullptr;
    campos::CajaMascara *MkeFecNac = nullptr;
    QComboBox *cboProfesion = nullptr;
    QLineEdit *txtProfesion = nullptr;
    QMap<int, QComboBox *> cmbtipdoc;
    QGroupBox *frmOrden = nullptr;
    campos::CajaFiltrada *txtOrden = nullptr;
    campos::CajaFiltrada *txtVerifica = nullptr;
    QGroupBox *Frame5 = nullptr;
    QGroupBox *FraLegal = nullptr;
    QMap<int, QRadioButton *> optPor, optSom, OptRectifica, OptElabora, optExonera, optInafecta,
        optInmueble, optCondomino, OptGeneral, OptExtranjero, OptFideicomiso;
    // The debt tab's three frames, all in view, and the vertical scroll bar
    // of their area (it scrolls only in a window made smaller than the form
    // opens).
    QMap<int, QGroupBox *> fraDeuda;
    QScrollBar *hsDeuda = nullptr;
    FormaDePagoVUK *FormaDePagoVUK1 = nullptr;
    QGroupBox *fraAmazonia = nullptr;
    QGroupBox *fraCondominios = nullptr;
    QGroupBox *fraDoc = nullptr;
    QGroupBox *fraPatrimonial1 = nullptr;
    QGroupBox *fraPatrimonial2 = nullptr;
    QScrollBar *VScroll_Patrimonial = nullptr;
    QLineEdit *TxtTotal = nullptr;
    QMap<int, QPushButton *> Cmdgeneral, CmdDividendos, cmdFideicomisos, CmdExtranjero,
        cmdCondominio;
    QTableView *Grid_Dividendos = nullptr;
    QTableView *TDBGrid1 = nullptr;
    QTableView *dbGridCon = nullptr;
    QTableView *Grid_Extranjero = nullptr;
    QTableView *Grid_Fideicomisos = nullptr;
    QSqlQueryModel *Dta_Dividendos = nullptr;
    QSqlQueryModel *Dta_fideicomisos = nullptr;
    QSqlQueryModel *dtaSum = nullptr;
    QSqlQueryModel *Dta_Extranjero = nullptr;
    QLabel *LblCtd_Retenciones = nullptr;
    QLabel *lblTotal_Distribuido = nullptr;
    QLabel *LblTotal_Retencion = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *LblTotalFid = nullptr;
    QLabel *lblNumSum = nullptr;

    // Selects the button of a pair from code (its answer runs, as a click
    // would); an index of -1 leaves the pair with neither chosen.
    static void Selecciona(const QMap<int, QRadioButton *> &par, int indice);
    // The chosen index of a pair, -1 when neither is chosen.
    static int Elegido(const QMap<int, QRadioButton *> &par);

    // The calculations the opening runs itself (each writes its own box; the
    // change goes on down the chain), and a box shown as its mask has it.
    void CalcularG() { m_calculo->CalcularG(); }
    void CalcularH() { m_calculo->CalcularH(); }
    void CalcularI() { m_calculo->CalcularI(); }
    void CalcularJ() { m_calculo->CalcularJ(); }
    void CalcularK() { m_calculo->CalcularK(); }
    void CalcularL() { m_calculo->CalcularL(); }
    void Calcular113() { m_calculo->Calcular113(); }
    void Calcular_Patrimonial() { m_calculo->Calcular_Patrimonial(); }
    void Forma(int casilla) { m_calculo->Forma(casilla); }

    // What the annex windows reach of the form (Frm0782Casillas.cpp).
    QWidget *Ventana() override { return this; }
    QString Lee(int casilla) const override { return m_casillas.Texto(casilla); }
    void Escribe(int casilla, const QString &texto, int limite = 0) override;
    void Recalcula(int casilla) override { m_calculo->Recalcula(casilla); }

    // The Si (1) / No (0) answer of an assistant box (200, 201): Si opens the
    // box; No, once the form has loaded, asks before it empties the box's
    // lines (the answer goes back to Si when the user says No), then closes
    // the box.
    void RespuestaAsistente(int indice,
                            int casilla,
                            const QMap<int, QRadioButton *> &respuesta,
                            const QList<int> &lineas);
    // Layout (Frm0782Diseno.cpp).
    void ConstruyeFormulario();
    QWidget *PaginaIdentificacion();
    QWidget *PaginaRenta();
    QWidget *PaginaDeuda();
    QWidget *PaginaComplementaria();
    // The tabs of the complementary page, in order; each adds its tab to
    // SSTab3.
    void PestanaDeclarante();
    void PestanaOtrosIngresos();
    void PestanaAlquileres();
    void PestanaFideicomisos();
    void PestanaDividendos();
    QWidget *PaginaAdicional();
    QWidget *CajasOcultas();
    QMap<int, QRadioButton *> NuevoPar(const QString &nombre,
                                       const QList<QPair<int, QString>> &botones,
                                       QWidget *padre,
                                       void (Frm0782::*manejador)(int));
    QComboBox *NuevaListaDocumento(int indice, QWidget *padre);
    void FilasDeDocumentos(QGridLayout *g,
                           int primera,
                           const QList<QLabel *> &columnas,
                           QWidget *padre,
                           const QList<std::array<int, 4>> &filas);
    // The field of a box, bound to it (Frm0782.cpp).
    CajaValor *NuevaCaja(int casilla, QWidget *padre);
    // The opening size: every tab whole, within the screen.
    void AbreConTamanoNecesario();
    void MuestraEstado(int casilla);
    void MuestraTexto(int casilla);
    void AplicaHabilitada(QWidget *w, bool habilitada, const QColor &fondo);
    // Wires the buttons and grids of the annex lists (Frm0782Anexos.cpp);
    // the constructor calls it.
    void ConectaListasAnexos();

    // What the chain needs beyond the boxes.
    QString Importe() const override;
    void FijaImporte(const QString &importe) override;
    QString TotalPatrimonial() const override;
    void FijaTotalPatrimonial(const QString &total) override;
    bool EstaCargando() const override;
    bool HayDeduccionEditada() const override { return DeduccionEditada; }
    void MarcaModificado() override { Modificado = true; }

    // What the load of a saved return puts into the controls (Frm0782Carga.cpp).
    class ReceptorFormulario;

    // Entry (Frm0782Entrada.cpp).
    bool CajaTecla(CajaValor *caja, int codigo) override;
    int CajaFiltra(const CajaValor *caja, int codigo) const override;
    void CajaEntra(CajaValor *caja) override;
    void CajaSale(CajaValor *caja) override;
    campos::CajaFiltrada::Forma CajaFormaAlEntrar(const CajaValor *caja) const override;
    // The text and limit a box takes as the user enters it (worked out, and
    // given), and as the user leaves it.
    campos::CajaFiltrada::Forma FormaAlEntrar(int casilla) const;
    void FormaEnfocada(int casilla);
    void FormaMostrada(int casilla);
    void AbreAsistente(int casilla);
    void SeguimientoCondominos();

    // Option answers (Frm0782Opciones.cpp).
    void LimpiaLista(QComboBox *lista);
    void EstadoLista(QComboBox *lista, bool habilitada, const QColor &fondo);
    void VScroll_Patrimonial_Change();

    // Lists (Frm0782Listas.cpp).
    void Cuenta_y_Suma_Dividendos();
    void Cuenta_y_Suma_Fideicomiso0762();
    void Cuenta_condomino();

    // Identification (Frm0782Identificacion.cpp).
    void AyudaDePestana();
    int m_tabAnterior = 0;

    // Saving and the command bar (Frm0782Grabacion.cpp, Frm0782Comandos.cpp).
    CapturaFormulario Captura() const;
    // What Grabar would store of the form now, the process date aside.
    ContenidoDeclaracion DatosParaGrabar() const;
    void TerminaGrabacion();
    void Salir();
    void ConectaComandos();
    void Cierra();
    QString m_huellaCondominos;
    // DatosParaGrabar as the load ended or the last save stored it.
    ContenidoDeclaracion m_guardado;
    bool m_aperturaFallida = false;
    bool m_comandosConectados = false;

    Casillero m_casillas;
    Calculo0782 *m_calculo = nullptr;
    QHash<int, CajaValor *> m_cajas;
    bool m_escribiendoCaja = false;
};
