// The declaration form as the annex windows reach it (DeclaracionParaAnexos):
// the one write of a box, and what the import window hands back.
#include "declaration/forms/Frm0782.h"

#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QRadioButton>

void Frm0782::Escribe(int casilla, const QString &texto, int limite)
{
    CajaValor *caja = TxtValor(casilla);
    if (!caja)
        return;
    if (limite > 0)
        caja->FijaLimite(limite);
    caja->setText(texto);
}

void Frm0782::ImportacionTerminada()
{
    // The answer the personalised file gave stays, shown locked; the
    // question beside it stays readable.
    for (int i : {1, 0})
        if (QRadioButton *b = optSom.value(i))
            bloqueo::PintaBloqueado(b);
}

void Frm0782::SumaImportados(const QList<QPair<int, QString>> &totales, const QString &casilla107)
{
    for (const auto &[casilla, suma] : totales) {
        if (suma.trimmed().isEmpty() || !vb::IsNumeric(suma))
            continue;
        const double valor = vb::Val(suma) + Vale(casilla);
        Escribe(casilla, vb::NumberText(valor));
        Escribe(casilla,
                vb::Format(valor,
                           Casillero::EsDeduccion(casilla) ? vb::kMascaraParentesis
                                                           : vb::kMascaraEntera));
        // The first-category rents may be held in condominium.
        if (casilla == 100) {
            if (fraCondominios)
                fraCondominios->setEnabled(true);
            for (int i : {0, 1})
                if (QRadioButton *b = optCondomino.value(i))
                    b->setEnabled(true);
        }
    }
    Escribe(107, casilla107);
}
