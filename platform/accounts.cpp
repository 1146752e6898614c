#include "platform/accounts.h"

#include "platform/profile.h"
#include "platform/safefile.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace accounts {

namespace {

QByteArray digest(const QByteArray &salt, const QString &password)
{
    return QCryptographicHash::hash(QByteArray(salt + password.toUtf8()), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

bool writeFile(const QString &localFile, const QList<Account> &list)
{
    QByteArray out = "; workgroup accounts: user:salt:sha256(salt+password)\r\n";
    for (const Account &a : list) {
        QByteArray salt(16, '\0');
        for (char &c : salt)
            c = char(QRandomGenerator::system()->bounded(256));
        const QByteArray saltHex = salt.toHex();
        out += QByteArray(a.user.toUtf8() + ':' + saltHex + ':' + digest(saltHex, a.password)
                          + "\r\n");
    }
    return safefile::write(localFile, out);
}

Check verify(const QString &localFile, const Account &account)
{
    // Never waits on a fifo or reads a device standing at the name.
    QByteArray data;
    if (safefile::readRegular(localFile, &data) != 0)
        return Check::MissingFile;
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() != 3)
            continue;
        if (QString::fromUtf8(parts[0]).compare(account.user, Qt::CaseInsensitive) != 0)
            continue;
        return digest(parts[1], account.password) == parts[2] ? Check::Ok : Check::BadAccount;
    }
    return Check::BadAccount;
}

Account fromSettings(const QString &settingsFile)
{
    return {profile::readString(settingsFile, QStringLiteral("Database"), QStringLiteral("User")),
            profile::readString(settingsFile,
                                QStringLiteral("Database"),
                                QStringLiteral("Password"))};
}

} // namespace accounts
