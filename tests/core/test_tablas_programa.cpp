// The annex groups of the table description: which tables make a group, the
// record-control setting its stored rows are sealed with (other programs check
// those codes, so a wrong setting spoils every saved row), and that the annex
// fields stand where the copies expect them in each of the three tables.  The
// expected groups are written out here, not taken from the description.
#include "core/TablasPrograma.h"

#include <gtest/gtest.h>

namespace {

struct GrupoEsperado
{
    const char *almacenada;
    const char *historica;
    const char *temporal;
    int control;
    int campos;
};

const GrupoEsperado kGrupos[] = {
    {"F0772DIVIDEND", "HF0772DIVIDEND", "TMP_F0772DIVID", 11, 5},
    {"F0772EXTRANJ", "HF0772EXTRANJ", "TMP_F0772EXTRA", 12, 5},
    {"F0772FIDEICOM", "HF0772FIDEICOM", "TMP_F0772FIDEI", 13, 16},
    {"F0782ITF", "HF0782ITF", "TMP_F0782ITF", 14, 3},
    {"F0782RET", "HF0782RET", "TMP_F0782RET", 15, 5},
    {"F0762DETRTA", "HF0762DETRTA", "TMP_F0762DETRTA", 16, 6},
    {"F0762FEXT", "HF0762FEXT", "TMP_F0762FEXT", 17, 3},
    {"F0762NORMAS", "HF0762NORMAS", "TMP_F0762NORMAS", 18, 6},
    {"F0762PAGOS", "HF0762PAGOS", "TMP_F0762PAGOS", 19, 10},
    {"F0762RETCAB", "HF0762RETCAB", "TMP_F0762RETCAB", 20, 9},
    {"F0762RETDET", "HF0762RETDET", "TMP_F0762RETDET", 21, 10},
    {"F0762PAGCTA", "HF0762PAGCTA", "TMP_F0762PAGCTA", 22, 13},
    {"F0762CONDOMI", "HF0762CONDOMI", "TMP_F0762CONDOMI", 23, 2},
    {"F0762FIDEI", "HF0762FIDEI", "TMP_F0762FIDEI", 24, 9},
};

QStringList nombres(const tablas::Tabla &t, int desde, int cuantos)
{
    QStringList out;
    for (int i = desde; i < desde + cuantos && i < t.campos.size(); ++i)
        out << t.campos.at(i).nombre;
    return out;
}

} // namespace

TEST(TablasPrograma, AnnexGroupsInCopyOrderWithTheirControlAndFieldPlaces)
{
    const QList<tablas::GrupoAnexo> &grupos = tablas::GruposAnexos();
    ASSERT_EQ(grupos.size(), int(std::size(kGrupos)));
    for (int i = 0; i < grupos.size(); ++i) {
        const GrupoEsperado &e = kGrupos[i];
        const tablas::GrupoAnexo &g = grupos.at(i);
        SCOPED_TRACE(e.almacenada);
        EXPECT_EQ(g.almacenada, QLatin1String(e.almacenada));
        EXPECT_EQ(g.historica, QLatin1String(e.historica));
        EXPECT_EQ(g.temporal, QLatin1String(e.temporal));
        EXPECT_EQ(g.control, e.control);
        ASSERT_EQ(g.campos(), e.campos);

        // Stored: the declaration key, the annex fields, cnumero last.
        // History: the key, Correl, the annex fields, cnumero last.
        // Working: the annex fields first, then its own description fields.
        const tablas::Tabla *f = tablas::BuscaTabla(g.almacenada);
        const tablas::Tabla *h = tablas::BuscaTabla(g.historica);
        const tablas::Tabla *tmp = tablas::BuscaTabla(g.temporal);
        ASSERT_TRUE(f && h && tmp);
        EXPECT_EQ(nombres(*f, 0, 4), tablas::CamposDeclaracion());
        EXPECT_EQ(nombres(*f, 4, g.campos()), g.camposAnexo);
        EXPECT_EQ(f->campos.size(), 4 + g.campos() + 1);
        EXPECT_EQ(f->campos.last().nombre, tablas::kCampoControl);
        EXPECT_EQ(nombres(*h, 0, 5),
                  tablas::CamposDeclaracion() + QStringList{tablas::kCampoCorrel});
        EXPECT_EQ(nombres(*h, 5, g.campos()), g.camposAnexo);
        EXPECT_EQ(h->campos.last().nombre, tablas::kCampoControl);
        EXPECT_EQ(nombres(*tmp, 0, g.campos()), g.camposAnexo);

        for (const char *nombre : {e.almacenada, e.historica, e.temporal})
            EXPECT_EQ(tablas::BuscaGrupo(QString::fromLatin1(nombre).toLower()), &g) << nombre;
    }
    EXPECT_EQ(tablas::BuscaGrupo(tablas::kMarcaAlmacenada), nullptr);
}
