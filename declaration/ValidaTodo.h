#pragma once
// The consistency check of the open return, apart from the form's widgets.
//
// Interactive check ("0", the form's Validar): the payment and spouse-age
// notices, then the findings file gsSysPath & "Mens.txt" is created (its path
// kept in gsRutaArchivo), the identification checks and every rule write one
// line per failure, the file is closed and the user sees either the list of
// inconsistencies or the message that there are none.  A findings file that
// cannot be created or written is reported and the return is not taken as
// consistent.
//
// Silent check ("2", the save): the same notices, then the rules alone; the
// first failed rule ends the check with False; nothing is written or listed.

#include "declaration/ReglasConsistencia.h"

#include <QString>

class ArchivoHallazgos;
class Casillero;

// What the check needs of the form that holds the return.
class FormularioValidable
{
public:
    virtual ~FormularioValidable() = default;
    virtual const Casillero &Casillas() const = 0;
    // The form's state as the rules read it, taken afresh at each call.
    virtual DatosConsistencia DatosParaReglas() const = 0;
    // The title of the check's messages (the form's caption).
    virtual QString Titulo() const = 0;
    // The identification checks in findings mode, writing their lines into the
    // open file; false when one of them failed.
    virtual bool ValIdentHallazgos(ArchivoHallazgos &archivo) = 0;
    // Shows the list of inconsistencies (the file at gsRutaArchivo), modally.
    virtual void MuestraInconsistencias() = 0;
};

// Runs the check in mode `Tipo` ("0" interactive, any other text silent) and
// returns true when the return passed every check.
bool EjecutaValidaTodo(FormularioValidable &formulario, const QString &Tipo);

// The messages of the check.
QString TextoSinInconsistencias();
QString TextoConyugeMenor();
QString TextoArchivoNoCreado(const QString &ruta, const QString &motivo);
QString TextoArchivoNoEscrito(const QString &ruta, const QString &motivo);
