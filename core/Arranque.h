#pragma once
// Mirdal's start-up: the settings file, the database connection and the checks
// that the program runs inside the family's environment.

#include "platform/database.h"

#include <QString>

class SingleInstance;

// Title of the host program's window.
inline const QString kTituloAnfitrion = QStringLiteral("Velorian");
// The program's application title: the title of a box that has none of its own.
inline const QString kTituloAplicacion = QStringLiteral(
    "Declaración Pago Anual Impuesto a la Renta");

// True when a visible top-level window has exactly the title sApp.
bool CorreApp(const QString &sApp);

// The host check, then the settings (LeeConfiguracion) and the single-copy
// check on the database they name, each with its message.  False means the
// program must end at once.
bool VerificaEntorno(SingleInstance &instancia);

// Removes the new files that the programs' writes cut short by a kill left
// beside KORDA.INI, in the family folder, in RPT and in TMP: only those of the
// programs' own targets (core/ArchivosPropios.h), older than this start and
// locked by no one (a write still running keeps its own).  Run by the copy
// that holds the database's lock, once it has it.
void BorraTemporalesHuerfanos();

// Reads KORDA.INI: gsSysPath (made the current folder), gsRutaBase, gsRutaRpt,
// gsRutaTmp and gsUsuario.
void LeeConfiguracion();

// Writes SystemDB, then opens gdbDatos.  On failure shows the connection
// message under "Error de Conección" and returns false: the program ends.
bool ConectaBase(db::Error *err = nullptr);
// The message when the settings file itself cannot be read.
QString TextoConfiguracionIlegible(const QString &archivo, const QString &motivo);
// The text of the connection message for a failure.
QString TextoErrorConexion(const db::Error &err);

// Closes gdbDatos (the Salir commands).
void CierraBase();
