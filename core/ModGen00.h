#pragma once
// Shared procedures: messages, database-error reports and amount checks.

#include "platform/database.h"

#include <QString>

void MensajeError(const QString &mensaje, const QString &titulo);
void MensajeInfo(const QString &mensaje, const QString &titulo);

// Reports a failed database operation under "Mensaje"; err is the failure being
// reported (nothing happens for number 0).  When bEditando is set, gbEditando
// is cleared.
void ErrorBaseDatos(const db::Error &err, bool bEditando);
// The text ErrorBaseDatos shows for an error.
QString TextoErrorBaseDatos(const db::Error &err);

bool ValidaDigitos(QString &texto, int nEnteros, int &nDecimales, const QString &tipo = QString());
QString QuitaComas(QString &texto);
QString FormateaMonto(QString &texto);
