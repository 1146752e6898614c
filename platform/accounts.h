#pragma once
// The workgroup accounts file (KORDA.MDW): the accounts that may open the
// shared database.  Passwords are kept only as salted SHA-256 digests.
// The account a program logs on with comes from the settings file, section
// "Database" (keys "User" and "Password"); nothing in the code holds it.

#include <QList>
#include <QPair>
#include <QString>

namespace accounts {

struct Account
{
    QString user;
    QString password;
};

enum class Check { Ok, MissingFile, BadAccount };

// Writes the accounts file at localFile with one line per account.
bool writeFile(const QString &localFile, const QList<Account> &accounts);
// Whether the accounts file holds this user with this password (user names
// compare without case, as the workgroup does).
Check verify(const QString &localFile, const Account &account);
// The logon account of the programs, read from the settings file.
Account fromSettings(const QString &settingsFile);

} // namespace accounts
