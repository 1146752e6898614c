/*
 * Runs a detail window that binds boxes and combos to the fields of one table row, loads the
 * selected row in Modifica mode, checks the input and writes the row in a transaction. Each
 * binding keeps read, show and clear callbacks in m_campos, which Captura_Datos, ValoresClave,
 * ValoresDatos and Limpia_variables walk in binding order. The global gbModificado and the
 * snapshot that RecuerdaValores takes of ValoresAGrabar together decide HayCambios. A subclass
 * binds its fields and checks before it calls Form_Load, and both buttons go through CmdITF_Click.
 */
#include "core/listadetalle/forms/DetalleAnexo.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/Elecciones.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace anexos {

// The callback handed to DialogoModal is the Salir path, the same one the Salir button takes.
DetalleAnexo::DetalleAnexo(const TablaAnexo &tabla, const Apertura &apertura, QWidget *padre)
    : DialogoModal(padre, [this] { CmdITF_Click(1); })
    , Casilla(apertura.casilla)
    , m_tabla(tabla)
    , m_apertura(apertura)
{
    auto *todo = new QVBoxLayout(this);
    m_cuerpo = new QWidget(this);
    todo->addWidget(m_cuerpo);
    auto *botones = new QHBoxLayout;
    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("CmdITF_0"));
    m_salir = new QPushButton(QStringLiteral("&Salir"), this);
    m_salir->setObjectName(QStringLiteral("CmdITF_1"));
    for (QPushButton *b : {m_aceptar, m_salir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->insertStretch(0);
    botones->addStretch();
    todo->addLayout(botones);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { CmdITF_Click(0); });
    connect(m_salir, &QPushButton::clicked, this, [this] { CmdITF_Click(1); });
    m_aceptar->setEnabled(!apertura.soloLectura);
}

void DetalleAnexo::AgregaCampo(const CampoDetalle &campo)
{
    m_campos << campo;
    // Line edits mark on the keys their Cambio allows, and buttons mark only when the binding
    // allows any change. Combos get no wiring at all.
    const auto marca = [] { gbModificado = true; };
    // A list marks nothing: HayCambios hears its item.
    if (auto *caja = qobject_cast<QLineEdit *>(campo.control))
        campos::AvisaCambios(caja, campo.cambio, marca);
    else if (auto *opcion = qobject_cast<QAbstractButton *>(campo.control);
             opcion && campo.cambio != campos::Cambio::Ninguno)
        campos::AvisaEleccion(opcion, marca);
}

void DetalleAnexo::AgregaTexto(const QString &campo, QLineEdit *caja, const Enlace &enlace)
{
    // A new line empties the box by Vacia: QLineEdit::clear through this
    // pointer would leave an empty box's undo history as it was.
    AgregaCampo({campo,
                 caja,
                 enlace.clave,
                 [caja] { return QVariant(caja->text().trimmed()); },
                 [caja](const QVariant &v) { caja->setText(v.toString()); },
                 [caja] { campos::Vacia(caja); },
                 enlace.cambio,
                 enlace.invalido});
}

void DetalleAnexo::AgregaMonto(const QString &campo, campos::CajaMonto *caja, const Enlace &enlace)
{
    AgregaCampo({campo,
                 caja,
                 enlace.clave,
                 [caja] { return QVariant(caja->Valor()); },
                 [caja](const QVariant &v) { caja->Muestra(v.toString()); },
                 [caja] { caja->clear(); },
                 enlace.cambio,
                 enlace.invalido});
}

void DetalleAnexo::AgregaFecha(const QString &campo, QLineEdit *caja, const Enlace &enlace)
{
    AgregaCampo({campo,
                 caja,
                 enlace.clave,
                 [caja] { return QVariant(caja->text().trimmed()); },
                 [caja](const QVariant &v) {
                     // A stored value goes through FechaDeValor and is shown with kMascaraFecha,
                     // while reading takes the trimmed text as typed.
                     caja->setText(vb::Format(FechaDeValor(v), vb::kMascaraFecha));
                 },
                 [caja] { campos::Vacia(caja); },
                 enlace.cambio,
                 enlace.invalido});
}

void DetalleAnexo::AgregaCombo(const QString &campo, QComboBox *combo, bool clave)
{
    AgregaCampo({campo,
                 combo,
                 clave,
                 [combo] {
                     const QVariant d = combo->currentData();
                     // An item without data yields the first two characters of its text; for
                     // example, "07 Otros" reads as "07".
                     return d.isValid() ? d : QVariant(combo->currentText().trimmed().left(2));
                 },
                 [combo](const QVariant &v) {
                     // When findData misses, the first item whose two leading characters have the
                     // same numeric value is taken, so a stored 7 matches "07 ...". With no match
                     // the index stays -1 and the combo shows no item.
                     int i = combo->findData(v);
                     for (int j = 0; i < 0 && j < combo->count(); ++j)
                         if (vb::Val(combo->itemText(j).left(2)) == vb::Val(v.toString()))
                             i = j;
                     combo->setCurrentIndex(i);
                 },
                 [combo] { combo->setCurrentIndex(-1); }});
}

QWidget *DetalleAnexo::PrimerCampoClave() const
{
    for (const CampoDetalle &c : m_campos)
        if (c.clave)
            return c.control;
    // With no key field bound, the first bound field stands in; with no field bound at all, the
    // result is nullptr.
    return m_campos.isEmpty() ? nullptr : m_campos.first().control;
}

void DetalleAnexo::Form_Load()
{
    // The flag is cleared again after Captura_Datos, because showing the row may run handlers that
    // set it. The snapshot then holds the loaded values.
    gbModificado = false;
    if (modo() == Modo::Modifica)
        Captura_Datos();
    gbModificado = false;
    RecuerdaValores();
}

QPair<Fila, Fila> DetalleAnexo::ValoresAGrabar() const
{
    return {ValoresClave(), ValoresDatos()};
}

void DetalleAnexo::RecuerdaValores()
{
    m_valoresRecordados = ValoresAGrabar();
}

bool DetalleAnexo::HayCambios() const
{
    // A value changed and then changed back still counts if it set the mark; an unmarked change
    // counts only if it differs from the snapshot.
    return gbModificado || ValoresAGrabar() != m_valoresRecordados;
}

void DetalleAnexo::Captura_Datos()
{
    for (const CampoDetalle &c : m_campos) {
        if (c.muestra)
            c.muestra(ValorDeFila(m_apertura.fila, c.campo));
        if (c.clave) {
            bloqueo::PintaBloqueado(c.control);
            // The whole of a locked key field shows the locked face.
            c.control->setAutoFillBackground(true);
        }
    }
}

bool CorreChequeos(const QList<Chequeo> &chequeos, const QString &titulo, bool nuevo)
{
    bool valido = true;
    for (const Chequeo &c : chequeos) {
        if (c.deClave && !nuevo)
            continue;
        // Checking stops at the first failure unless that check is marked `sigue`. Such a failure
        // makes the result false while later checks still run and may move the focus again.
        if (c.falla && c.falla()) {
            if (c.aviso)
                c.aviso();
            else if (!c.mensaje.isEmpty())
                MensajeError(c.mensaje, titulo);
            if (c.foco && c.foco->isEnabled())
                c.foco->setFocus();
            if (!c.sigue)
                return false;
            valido = false;
        }
    }
    return valido;
}

QList<Chequeo> DetalleAnexo::Revisiones() const
{
    // A box judged by any window check is skipped here, so it gets neither the digits recheck nor
    // the filter recheck.
    QList<const QWidget *> juzgadas;
    for (const Chequeo &c : m_chequeos)
        juzgadas += c.juzga;
    QList<Chequeo> revisiones;
    for (const CampoDetalle &c : m_campos) {
        auto *caja = qobject_cast<campos::CajaFiltrada *>(c.control);
        if (!caja || juzgadas.contains(caja))
            continue;
        // A box shown but not typed (a computed one, a locked one) holds
        // what the program put there.
        const auto tecleable = [caja] { return caja->isEnabled() && !caja->isReadOnly(); };
        if (auto *monto = qobject_cast<campos::CajaMonto *>(caja)) {
            Chequeo digitos = ChequeoDigitos(monto);
            // The digits check is wrapped so that a disabled or read-only box never fails it.
            digitos.falla = [tecleable, falla = std::move(digitos.falla)] {
                return tecleable() && falla();
            };
            digitos.deClave = c.clave;
            revisiones << digitos;
        } else {
            revisiones << Chequeo{[=] { return tecleable() && !caja->ContenidoValido(); },
                                  c.invalido.isEmpty()
                                      ? QStringLiteral("El dato ingresado no es válido")
                                      : c.invalido,
                                  caja,
                                  c.clave};
        }
    }
    return revisiones;
}

bool DetalleAnexo::Valida_Datos()
{
    // The rechecks run before the window's own checks, so bad characters are reported first.
    return CorreChequeos(Revisiones() + m_chequeos,
                         tituloChequeos.isEmpty() ? windowTitle() : tituloChequeos,
                         modo() == Modo::Nuevo);
}

Fila DetalleAnexo::ValoresClave() const
{
    Fila f;
    for (const CampoDetalle &c : m_campos)
        if (c.clave && c.lee)
            f.insert(c.campo, c.lee());
    // A changed row keeps the key it was opened with.
    if (modo() == Modo::Modifica)
        for (const QString &k : m_tabla.camposClavePropios()) {
            // Key fields that the opened row lacks give an invalid value, and those keep what was
            // read from the fields.
            const QVariant v = ValorDeFila(m_apertura.fila, k);
            if (v.isValid())
                f.insert(k, v);
        }
    return f;
}

Fila DetalleAnexo::ValoresDatos() const
{
    Fila f;
    for (const CampoDetalle &c : m_campos)
        if (!c.clave && c.lee)
            f.insert(c.campo, c.lee());
    // When the table has an ind_importa field, every save writes "0" to it.
    if (!m_tabla.campo(QStringLiteral("ind_importa")).isEmpty())
        f.insert(QStringLiteral("ind_importa"), QStringLiteral("0"));
    return f;
}

bool DetalleAnexo::Graba_Datos()
{
    const Fila clave = ValoresClave();
    db::Error e;
    // Only new rows are tested for a duplicate. A failed lookup leaves `e` set and skips the
    // write.
    if (modo() == Modo::Nuevo) {
        const bool existe = m_tabla.Existe(clave, &e);
        if (!e.isError() && existe) {
            MensajeError(mensajeDuplicado, windowTitle());
            if (QWidget *w = focoDuplicado ? focoDuplicado : PrimerCampoClave(); w && w->isEnabled())
                w->setFocus();
            return false;
        }
    }
    if (!e.isError()) {
        db::Transaction t(gdbDatos);
        if (!t.isActive()) {
            e = t.error();
        } else {
            Fila todo = ValoresDatos();
            bool ok;
            if (modo() == Modo::Nuevo) {
                // The key is merged into the data, and where a name appears in both, the key's
                // value wins.
                for (auto it = clave.cbegin(); it != clave.cend(); ++it)
                    todo.insert(it.key(), it.value());
                ok = m_tabla.Inserta(todo, &e);
            } else {
                ok = m_tabla.Actualiza(clave, todo, &e);
            }
            // The transaction is committed only after a successful insert or update; otherwise it
            // is left uncommitted.
            if (ok && !t.commit())
                e = t.error();
        }
    }
    if (e.isError()) {
        // Nothing of the row was written; the window stays open with the input.
        ErrorBaseDatos(e);
        return false;
    }
    gbModificado = true;
    MensajeInfo(QStringLiteral("La información fue grabada satisfactoriamente. "), windowTitle());
    if (m_apertura.recarga)
        m_apertura.recarga();
    return true;
}

void DetalleAnexo::Limpia_variables()
{
    for (const CampoDetalle &c : m_campos)
        if (c.limpia)
            c.limpia();
}

bool DetalleAnexo::Aceptar()
{
    if (m_apertura.soloLectura)
        return false;
    if (!Valida_Datos())
        return false;
    if (!Graba_Datos())
        return false;
    // A new row keeps the window open: the fields are emptied, the focus goes to the first key
    // field and the hook runs. The snapshot is then retaken so that the emptied window counts as
    // unchanged.
    if (modo() == Modo::Nuevo) {
        Limpia_variables();
        // Emptying the lists runs their choice handlers; the window is clean.
        gbModificado = false;
        if (QWidget *w = PrimerCampoClave())
            w->setFocus();
        TrasNuevaFila();
        RecuerdaValores();
    } else {
        gbModificado = false;
        Cierra();
    }
    return true;
}

void DetalleAnexo::Salir()
{
    // The question is asked only when the window opts in, something changed, gbRegistraOrden is
    // false and the window is not read-only; otherwise the window closes at once.
    if (preguntaAlSalir && HayCambios() && !gbRegistraOrden && !m_apertura.soloLectura) {
        const msg::Answer r = msg::show(textoPreguntaSalir,
                                        tituloPreguntaSalir.isEmpty() ? windowTitle()
                                                                      : tituloPreguntaSalir,
                                        msg::Icon::Question,
                                        msg::Buttons::YesNoCancel,
                                        0);
        if (r == msg::Answer::Cancel)
            return;
        // Input that fails a check or a save keeps the window open.
        if (r == msg::Answer::Yes && !Aceptar())
            return;
        // Aceptar has closed a changed row; a new row may stay for the next.
        if (r == msg::Answer::Yes && !cierraTrasGuardarAlSalir)
            return;
    }
    Cierra();
}

void DetalleAnexo::CmdITF_Click(int index)
{
    if (index == 0)
        Aceptar();
    else if (index == 1)
        Salir();
}

} // namespace anexos
