/*
 * Describes every table the program owns as data, built from one description per annex. Each Anexo
 * gives its three table names, its shared fields with key flags, its working-only widths and extra
 * fields, and a control setting. almacen, historia and trabajo turn an Anexo into a stored,
 * history and working Tabla, and arma settles which fields are keys. construye lays the tables out
 * in creation order. The lookups read that list, the extra working tables and the annex groups,
 * each built once in a function-local static and returned by reference.
 */
#include "core/TablasPrograma.h"

#include <QHash>

namespace tablas {

namespace {

// A text field of the given width; the key flag set here only feeds Anexo::claveAnexo, since arma
// later decides every field's key flag from the key list.
Campo T(const QString &nombre, int tamano, bool clave = false, bool vacio = false)
{
    return {nombre, TipoCampo::Text, tamano, clave, vacio};
}
// Byte, Long and Date fields carry width 0 and their permiteVacio is always false.
Campo B(const QString &nombre, bool clave = false)
{
    return {nombre, TipoCampo::Byte, 0, clave, false};
}
Campo L(const QString &nombre, bool clave = false)
{
    return {nombre, TipoCampo::Long, 0, clave, false};
}
Campo D(const QString &nombre, bool clave = false)
{
    return {nombre, TipoCampo::Date, 0, clave, false};
}

// K goes where a helper takes its key flag (second argument of B, L and D, third of T); V is only
// ever T's fourth argument.
constexpr bool K = true; // key field
constexpr bool V = true; // accepts the empty text

// An annex: its fields (shared by its three tables) and the names of its
// tables.  The working table may widen some fields and add descriptions.
struct Anexo
{
    QString almacen, historia, trabajo;
    QList<Campo> campos;
    // Working-table widths by field name; trabajo puts these in place of the shared width, so
    // des_razon_fde goes from 40 to 70 in TMP_F0772FIDEI.
    QHash<QString, int> anchoTrabajo;
    // Fields only the working table has, appended after the annex fields.
    QList<Campo> soloTrabajo;
    int control = 0; // record-control setting of the stored rows

    // The annex fields flagged as key, in field order; for dividend this gives num_RUC, then
    // fec_retenida.
    QStringList claveAnexo() const
    {
        QStringList k;
        for (const Campo &c : campos)
            if (c.clave)
                k << c.nombre;
        return k;
    }
};

// The default declaration key of stored tables, also handed out by CamposDeclaracion.
const QStringList kClaveDeclaracion{QStringLiteral("tip_doc_d"),
                                    QStringLiteral("doc_id_d"),
                                    QStringLiteral("periodo"),
                                    QStringLiteral("formulario")};

QList<Campo> camposDeclaracion()
{
    return {B(QStringLiteral("tip_doc_d")),
            T(QStringLiteral("doc_id_d"), 15),
            T(QStringLiteral("periodo"), 6),
            T(QStringLiteral("formulario"), 4)};
}
Campo correl()
{
    return T(kCampoCorrel, 3);
}
Campo cnumero()
{
    return T(kCampoControl, 6);
}

// The table with its key; a field is a key field exactly when the key names it.
Tabla arma(const QString &nombre,
           QList<Campo> campos,
           const QString &nombreClave,
           const QStringList &clave)
{
    // Every flag is recomputed from the key list, so a field flagged K but left out of the list
    // ends up non-key.
    for (Campo &c : campos)
        c.clave = clave.contains(c.nombre);
    return {nombre, campos, nombreClave, clave};
}

// Declaration fields, then annex fields, then cnumero. For dividend this gives tip_doc_d,
// doc_id_d, periodo, formulario, num_RUC, des_entpagadora, fec_retenida, mto_distribuido,
// mto_retenido, cnumero, keyed on the four declaration fields plus num_RUC and fec_retenida under
// PK_F0772DIVIDEND.
Tabla almacen(const Anexo &a,
              const QString &nombreClave = {},
              const QStringList &claveDeclaracion = kClaveDeclaracion)
{
    QList<Campo> campos = camposDeclaracion() + a.campos;
    campos << cnumero();
    return arma(a.almacen,
                campos,
                nombreClave.isEmpty() ? QStringLiteral("PK_") + a.almacen : nombreClave,
                claveDeclaracion + a.claveAnexo());
}

// Like almacen but with Correl after the declaration fields; the default key puts Correl between
// the declaration key and the annex key.
Tabla historia(const Anexo &a,
               const QString &nombreClave = {},
               const QStringList &claveDeclaracion = kClaveDeclaracion
                                                     + QStringList{QStringLiteral("Correl")})
{
    QList<Campo> campos = camposDeclaracion();
    campos << correl();
    campos += a.campos;
    campos << cnumero();
    return arma(a.historia,
                campos,
                nombreClave.isEmpty() ? QStringLiteral("PK_") + a.historia : nombreClave,
                claveDeclaracion + a.claveAnexo());
}

// Annex fields with any widened sizes, then working-only fields; the key is the annex key alone,
// since the working table has no declaration fields.
Tabla trabajo(const Anexo &a)
{
    QList<Campo> campos = a.campos;
    for (Campo &c : campos)
        c.tamano = a.anchoTrabajo.value(c.nombre, c.tamano);
    campos += a.soloTrabajo;
    return arma(a.trabajo, campos, QStringLiteral("PK_") + a.trabajo, a.claveAnexo());
}

// Names of one of the program's own annexes: for DETRTA, F0762DETRTA, HF0762DETRTA and
// TMP_F0762DETRTA, with no widened or working-only fields.
Anexo propio(const QString &palabra, const QList<Campo> &campos, int control)
{
    const QString f = QStringLiteral("F0762") + palabra;
    return {f, QStringLiteral("H") + f, QStringLiteral("TMP_") + f, campos, {}, {}, control};
}

// The annexes, each described once.
struct Anexos
{
    Anexo dividend, extranj, fideicom, itf, ret;
    Anexo detrta, condomi, fext, normas, pagcta, pagos, retcab, retdet, fidei;
};

const Anexos &anexos()
{
    // Built on the first call only; every later call, and every reference taken into it, sees the
    // same object.
    static const Anexos anexos = [] {
        Anexos a;
        // Annexes of the sibling forms 0772 and 0782.
        // clang-format off
        a.dividend = {QStringLiteral("F0772DIVIDEND"), QStringLiteral("HF0772DIVIDEND"), QStringLiteral("TMP_F0772DIVID"),
                      {T("num_RUC", 11, K), T("des_entpagadora", 40, false, V), D("fec_retenida", K),
                       T("mto_distribuido", 15, false, V), T("mto_retenido", 15, false, V)},
                      {}, {}, 11};
        // The braces follow Anexo's member order: stored, history and working names, then fields,
        // working widths, working-only fields and the control setting.
        a.extranj = {QStringLiteral("F0772EXTRANJ"), QStringLiteral("HF0772EXTRANJ"), QStringLiteral("TMP_F0772EXTRA"),
                     {T("des_emp_ext", 40, K), T("ind_pais", 4, K), T("ind_cargo", 2, K), T("ind_operacion", 2, K),
                      T("mto_saldo", 15, false, V)},
                     {},
                     {T("des_pais", 60), T("des_cargo", 30), T("des_operacion", 50)}, 12};
        a.fideicom = {QStringLiteral("F0772FIDEICOM"), QStringLiteral("HF0772FIDEICOM"), QStringLiteral("TMP_F0772FIDEI"),
                      {B("tip_doc_fde", K), T("num_doc_fde", 15, K), T("des_nombre_fde", 20, false, V),
                       T("des_apepat_fde", 20, false, V), T("des_apemat_fde", 20, false, V),
                       T("des_razon_fde", 40, false, V), T("tip_empre_fdu", 2, K), T("des_empre_fdu", 40, K),
                       B("tip_doc_ben", K), T("num_doc_ben", 15, K), T("des_nombre_ben", 20, false, V),
                       T("des_apepat_ben", 20, false, V), T("des_apemat_ben", 20, false, V),
                       T("des_razon_ben", 40, false, V), T("tip_patri_fdei", 2, K), T("mto_saldo", 15, false, V)},
                      {{QStringLiteral("des_razon_fde"), 70}, {QStringLiteral("des_razon_ben"), 70}},
                      {T("des_empre_fdu2", 50), T("des_doc_ben", 40), T("des_patri_fdei", 70), T("des_doc_fde", 40)}, 13};
        // clang-format on
        a.itf
            = {QStringLiteral("F0782ITF"),
               QStringLiteral("HF0782ITF"),
               QStringLiteral("TMP_F0782ITF"),
               {T("num_RUC", 11, K), T("des_razon", 40, false, V), T("mto_retenido", 15, false, V)},
               {},
               {},
               14};
        // clang-format off
        a.ret = {QStringLiteral("F0782RET"), QStringLiteral("HF0782RET"), QStringLiteral("TMP_F0782RET"),
                 {B("Casilla", K), T("per_tributario", 6, K), T("num_RUC", 11, K), T("des_razon", 40, false, V),
                  T("mto_retenido", 15, false, V)},
                 {}, {}, 15};
        // clang-format on

        // Annexes of the program's own form.
        a.detrta = propio(QStringLiteral("DETRTA"),
                          {T("casilla", 3, K),
                           L("tip_doc_ret", K),
                           T("num_RUC", 15, K),
                           T("per_tri", 6, K),
                           T("mto_retenido", 15),
                           T("ind_importa", 1)},
                          16);
        a.condomi = propio(QStringLiteral("CONDOMI"),
                           {L("tip_doc_con", K), T("num_RUC", 15, K)},
                           23);
        a.fext = propio(QStringLiteral("FEXT"),
                        {T("casilla", 3, K), T("cod_pais", 4, K), T("mto_retenido", 15)},
                        17);
        a.normas = propio(QStringLiteral("NORMAS"),
                          {T("casilla", 3, K),
                           B("tip_nor", K),
                           T("num_nor", 15, K),
                           T("anno_nor", 4, K),
                           T("art_nor", 5, K),
                           T("mto_retenido", 15)},
                          18);
        // clang-format off
        a.pagcta = propio(QStringLiteral("PAGCTA"),
                          {T("casilla", 3, K), T("per_tri", 6, K), T("num_for", 4, K), T("num_ord", 10, K),
                           D("fec_pago"), T("mto_sal", 15, false, V), T("mto_com", 15, false, V),
                           T("mto_otr", 15, false, V), T("mto_sin_int", 15), T("mto_trib", 15),
                           T("mto_int", 15, false, V), T("mto_tot_pag", 15), T("ind_importa", 1)}, 22);
        a.pagos = propio(QStringLiteral("PAGOS"),
                         {T("casilla", 3, K), T("per_tri", 6, K), T("num_for", 4, K), T("num_ord", 10, K),
                          D("fec_pago"), T("mto_trib", 15, false, V), T("mto_int", 15, false, V),
                          T("mto_tot_pag", 15, false, V), T("mto_gravado", 15, false, V), T("ind_importa", 1)}, 19);
        a.retcab = propio(QStringLiteral("RETCAB"),
                          {T("casilla", 3, K), L("tip_doc_ret", K), T("num_doc_ret", 15, K),
                           T("des_razon", 40, false, V), T("des_ape_pat", 20, false, V),
                           T("des_ape_mat", 20, false, V), T("des_nombres", 20, false, V), T("mto_total", 15),
                           T("ind_importa", 1)}, 20);
        a.retdet = propio(QStringLiteral("RETDET"),
                          {T("casilla", 3, K), L("tip_doc_ret", K), T("num_doc_ret", 15, K), T("per_tri", 6, K),
                           B("tip_cp", K), T("num_serie_cp", 4, K), T("num_cp", 8, K), D("fec_emision_cp", K),
                           T("mto_imp_cp", 15), T("ind_importa", 1)}, 21);
        a.fidei = propio(QStringLiteral("FIDEI"),
                         {B("tip_doc_fiduciario", K), T("num_doc_fiduciario", 15, K),
                          B("tip_doc_fideicomitente", K), T("num_doc_fideicomitente", 15, K),
                          B("tip_patrimonio", K), T("des_tip_patrimonio", 40, false, V),
                          B("tip_fideicomiso", K), T("des_tip_fideicomiso", 40, false, V), T("mto_saldo", 15)}, 24);
        // clang-format on

        return a;
    }();
    return anexos;
}

// Each call builds a fresh list; TablasPrograma calls it once.
QList<Tabla> construye()
{
    const Anexos &x = anexos();
    const Anexo &dividend = x.dividend, &extranj = x.extranj, &fideicom = x.fideicom, &itf = x.itf,
                &ret = x.ret;
    const Anexo &detrta = x.detrta, &condomi = x.condomi, &fext = x.fext, &normas = x.normas,
                &pagcta = x.pagcta, &pagos = x.pagos, &retcab = x.retcab, &retdet = x.retdet,
                &fidei = x.fidei;

    const QString doc = QStringLiteral("doc_id_d"), per = QStringLiteral("periodo"),
                  form = QStringLiteral("formulario"), cor = QStringLiteral("Correl"),
                  tip = QStringLiteral("tip_doc_d");

    // Creation order: each sibling annex's stored, history and working tables; then fidei's
    // stored, working and history tables; then the eight own annexes' stored tables, then their
    // working tables, then their history tables; last the two import markers, 44 in all.
    QList<Tabla> t;
    for (const Anexo *a : {&dividend, &extranj})
        t << almacen(*a) << historia(*a) << trabajo(*a);
    // fideicom's stored key starts with doc_id_d, periodo and formulario, and its history key with
    // doc_id_d, periodo and Correl; tip_doc_d is left out of both.
    t << almacen(fideicom, {}, {doc, per, form}) << historia(fideicom, {}, {doc, per, cor})
      << trabajo(fideicom);
    for (const Anexo *a : {&itf, &ret})
        t << almacen(*a) << historia(*a) << trabajo(*a);

    // fidei's history table takes the constraint name PK_F0762FIDEI and the declaration key
    // tip_doc_d, doc_id_d, periodo, Correl.
    t << almacen(fidei) << trabajo(fidei)
      << historia(fidei, QStringLiteral("PK_F0762FIDEI"), {tip, doc, per, cor});

    const QList<const Anexo *>
        propios{&detrta, &condomi, &fext, &normas, &pagcta, &pagos, &retcab, &retdet};
    for (const Anexo *a : propios)
        t << (a == &retdet ? almacen(*a, QStringLiteral("PK_F0762RETCAB"), {tip, doc})
                           : almacen(*a));
    for (const Anexo *a : propios)
        t << trabajo(*a);
    for (const Anexo *a : propios)
        t << (a == &retdet ? historia(*a, QStringLiteral("PK_HF0762RETCAB"), {doc, cor})
                           : historia(*a));

    // The markers carry the declaration fields alone, with no cnumero, keyed on the full
    // declaration key.
    t << arma(kMarcaAlmacenada,
              camposDeclaracion(),
              QStringLiteral("PK_") + kMarcaAlmacenada,
              kClaveDeclaracion)
      << arma(kMarcaTemporal,
              camposDeclaracion(),
              QStringLiteral("PK_") + kMarcaAlmacenada,
              kClaveDeclaracion);
    return t;
}

} // namespace

const QList<Tabla> &TablasPrograma()
{
    // Built on first use and never changed afterwards, so the pointers BuscaTabla returns into it
    // stay valid.
    static const QList<Tabla> tablas = construye();
    return tablas;
}

const QList<Tabla> &TablasDeTrabajo()
{
    // TMP_F0762PREDIO stands apart from the annexes: it has no declaration fields and no cnumero,
    // and it is keyed on five of its own fields.
    static const QList<Tabla> tablas{
        // The payments on rented or lent property of box 100.
        arma(QStringLiteral("TMP_F0762PREDIO"),
             {B("tip_doc", true),
              T("num_doc", 15, true),
              T("per_tri", 6, true),
              T("num_for", 4, true),
              T("num_ord", 8, true),
              D("fec_pago"),
              T("mto_sin_int", 15),
              T("mto_int", 15),
              T("mto_tot_pag", 15),
              T("mto_trib", 15),
              T("Casilla", 3)},
             QStringLiteral("PK_TMP_F0762PREDIO"),
             {QStringLiteral("tip_doc"),
              QStringLiteral("num_doc"),
              QStringLiteral("per_tri"),
              QStringLiteral("num_for"),
              QStringLiteral("num_ord")}),
    };
    return tablas;
}

const Tabla *BuscaTabla(const QString &nombre)
{
    // Program tables are searched before the extra working tables; the first exact, case-sensitive
    // match wins.
    for (const QList<Tabla> *lista : {&TablasPrograma(), &TablasDeTrabajo()})
        for (const Tabla &t : *lista)
            if (t.nombre == nombre)
                return &t;
    return nullptr;
}

const Campo *BuscaCampo(const Tabla &tabla, const QString &nombre)
{
    // Unlike in BuscaTabla, names are matched here without regard to case.
    for (const Campo &c : tabla.campos)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const QStringList &TemporalesHermanas()
{
    // These names match the working names given in anexos(), listed as dividend, fideicom,
    // extranj, itf, ret.
    static const QStringList nombres{QStringLiteral("TMP_F0772DIVID"),
                                     QStringLiteral("TMP_F0772FIDEI"),
                                     QStringLiteral("TMP_F0772EXTRA"),
                                     QStringLiteral("TMP_F0782ITF"),
                                     QStringLiteral("TMP_F0782RET")};
    return nombres;
}

const QStringList &CamposDeclaracion()
{
    // The same list that almacen uses by default as its declaration key.
    return kClaveDeclaracion;
}

const QList<GrupoAnexo> &GruposAnexos()
{
    static const QList<GrupoAnexo> grupos = [] {
        const Anexos &x = anexos();
        QList<GrupoAnexo> g;
        // The group order differs from construye's: pagcta and condomi come after retdet.
        for (const Anexo *a : {&x.dividend,
                               &x.extranj,
                               &x.fideicom,
                               &x.itf,
                               &x.ret,
                               &x.detrta,
                               &x.fext,
                               &x.normas,
                               &x.pagos,
                               &x.retcab,
                               &x.retdet,
                               &x.pagcta,
                               &x.condomi,
                               &x.fidei}) {
            // Only the annex field names, without the declaration fields, Correl, cnumero or
            // working-only fields.
            QStringList campos;
            for (const Campo &c : a->campos)
                campos << c.nombre;
            g << GrupoAnexo{a->almacen, a->historia, a->trabajo, campos, a->control};
        }
        return g;
    }();
    return grupos;
}

const GrupoAnexo *BuscaGrupo(const QString &tabla)
{
    // Returns the first group whose stored, history or working name equals tabla, compared without
    // case.
    for (const GrupoAnexo &g : GruposAnexos())
        if (g.almacenada.compare(tabla, Qt::CaseInsensitive) == 0
            || g.historica.compare(tabla, Qt::CaseInsensitive) == 0
            || g.temporal.compare(tabla, Qt::CaseInsensitive) == 0)
            return &g;
    return nullptr;
}

} // namespace tablas
