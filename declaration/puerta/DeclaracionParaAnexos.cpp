/*
 * Ties annex windows to the declaration form through the program's registry: each assistant box's
 * opener is kept under a name built from its number, and finds the form behind its parent window.
 */
#include "declaration/puerta/DeclaracionParaAnexos.h"

#include "core/forms/Formularios.h"

#include <QWidget>

QString DeclaracionParaAnexos::NombreAsistente(int casilla)
{
    return QStringLiteral("Asistente_") + QString::number(casilla);
}

void DeclaracionParaAnexos::RegistraAsistente(int casilla, Asistente abrir)
{
    formularios::Abridor abridor;
    // An empty abrir registers an empty opener; a parent that is not the declaration form opens
    // nothing.
    if (abrir)
        abridor = [abrir = std::move(abrir)](QWidget *padre, const formularios::Apertura &a) {
            if (DeclaracionParaAnexos *forma = De(padre))
                abrir(*forma, a.casilla.toInt());
        };
    formularios::registra(NombreAsistente(casilla), std::move(abridor));
}

DeclaracionParaAnexos *DeclaracionParaAnexos::De(QWidget *ventana)
{
    return dynamic_cast<DeclaracionParaAnexos *>(ventana);
}
