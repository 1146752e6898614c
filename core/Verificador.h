#pragma once
// Check digits of the order number of a sent return, and the record control
// code that every row the program writes carries in its field cNumero.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSqlRecord;

// The number reduced to its first 17 characters, trimmed of blanks, followed by
// its modulus-11 check digit (weights 2..7 from the right, non-digits count 0,
// d = 11 - sum mod 11, 10 gives 0 and 11 gives 1); "" when nothing is left.
QString DigitoVerificador(const QString &numero);
// The verifier of an order number for a control number: the 9th character of
// DigitoVerificador(control) (for a control of eight characters its check
// digit), then the check digit of control + order + that character.
QString CalculaVerificador(const QString &control, const QString &orden);
// True when the typed verifier is exactly the computed one.
bool ValidaVerificador(const QString &control, const QString &orden, const QString &verificador);

// The record control code: six decimal digits computed from every field of the
// row but cNumero (whatever its case), in field order, and from the table's
// record-control setting.  See Verificador.cpp for how values are read.
QString CalculaControl(const QSqlRecord &registro, int configuracion);
// The same over (field name, value) pairs; values are taken by their own type,
// so the text "6" is a text here (a record knows its numeric columns).
QString CalculaControl(const QList<QPair<QString, QVariant>> &campos, int configuracion);
