// vuk: the family's environment for this machine.
//   vuk init DIR [--user NAME]   make a complete environment below DIR
//   vuk host                     show the host program's window ("Velorian")
//   vuk send RUC                 send the saved return of RUC (settings from $WINDIR)
//   vuk personal RUC [DIR]       write the personalised data archive of RUC into DIR
//                                (default: the current folder)
#include "platform/accounts.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/qtspanish.h"
#include "tools/Entorno.h"
#include "tools/Personalizado.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTextStream>

#include <cstdio>

namespace {

// Prints the synopsis of all four commands to standard error; 2 is the status of every malformed
// command line.
int usage()
{
    std::fprintf(
        stderr,
        "usage: vuk init DIR [--user NAME] | vuk host | vuk send RUC | vuk personal RUC [DIR]\n");
    return 2;
}

int init(const QStringList &args)
{
    // args is the whole argument list with the program name first, so index 2 is DIR and fewer
    // than three entries means DIR is missing.
    if (args.size() < 3)
        return usage();
    vuk::Options options;
    // The flag may sit anywhere after the program name, but DIR is always taken from index 2, so
    // "--user NAME" must follow DIR; a trailing "--user" with no value leaves sysUser unchanged.
    const int u = args.indexOf(QStringLiteral("--user"));
    if (u > 0 && u + 1 < args.size())
        options.sysUser = args.at(u + 1);
    vuk::Environment env;
    QString error;
    // On failure createEnvironment leaves its reason in error, which is printed with status 1.
    if (!vuk::createEnvironment(args.at(2), &env, options, &error)) {
        std::fprintf(stderr, "vuk: %s\n", qPrintable(error));
        return 1;
    }
    QTextStream(stdout) << "WINDIR=" << env.windir << "\n";
    // The tax office's delivery for the first sample taxpayer, ready to import.
    if (options.taxpayers) {
        const QString ruc = vuk::sampleTaxpayers().first().ruc;
        const QString zip = vuk::escribeArchivoPersonalizado(env.root
                                                                 + QStringLiteral("/PERSONALIZADO"),
                                                             ruc,
                                                             vuk::datosPersonalizadosDeMuestra(ruc),
                                                             &error);
        // An empty path means the archive was not written; the status is 1 although the
        // environment below DIR already exists.
        if (zip.isEmpty()) {
            std::fprintf(stderr, "vuk: %s\n", qPrintable(error));
            return 1;
        }
        QTextStream(stdout) << "PERSONALIZADO=" << zip << "\n";
    }
    return 0;
}

int personal(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    // The RUC is trimmed so that blanks around the argument do not reach the archive.
    const QString ruc = args.at(2).trimmed();
    const QString dir = args.size() > 3 ? args.at(3) : QDir::currentPath();
    QString error;
    const QString zip = vuk::escribeArchivoPersonalizado(dir,
                                                         ruc,
                                                         vuk::datosPersonalizadosDeMuestra(ruc),
                                                         &error);
    if (zip.isEmpty()) {
        std::fprintf(stderr, "vuk: %s\n", qPrintable(error));
        return 1;
    }
    QTextStream(stdout) << zip << "\n";
    return 0;
}

int send(const QStringList &args)
{
    if (args.size() < 3)
        return usage();
    // The environment is rebuilt from the settings file rather than created. DBPath and DBName are
    // joined as they stand, so DBPath needs its own trailing separator: "C:\DATA\" and "KORDA.MDB"
    // give "C:\DATA\KORDA.MDB", while "C:\DATA" would give "C:\DATAKORDA.MDB". The accounts file
    // is joined to SysPath in the same way.
    const QString ini = profile::settingsFile();
    const QString opt = QStringLiteral("Options");
    vuk::Environment env;
    env.sysPath = profile::readString(ini, opt, QStringLiteral("SysPath"));
    env.databaseFile = localPath(profile::readString(ini, opt, QStringLiteral("DBPath"))
                                 + profile::readString(ini, opt, QStringLiteral("DBName")));
    env.accountsFile = localPath(env.sysPath + QStringLiteral("KORDA.MDW"));
    env.account = accounts::fromSettings(ini);
    QString error;
    QSqlDatabase database = vuk::openDatabase(env, QStringLiteral("vuk-send"), &error);
    if (!database.isValid()) {
        std::fprintf(stderr, "vuk: %s\n", qPrintable(error));
        return 1;
    }
    // An empty correlative means the return was not sent, and error holds the reason.
    const QString correl = vuk::sendReturn(database, args.at(2).trimmed(), &error);
    if (correl.isEmpty()) {
        std::fprintf(stderr, "vuk: %s\n", qPrintable(error));
        return 1;
    }
    QTextStream(stdout) << "CORREL=" << correl << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The command is read from the raw argv before any application object exists, because "host"
    // needs a QApplication for its window while the other commands use QCoreApplication, and only
    // one of the two can be created.
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == QLatin1String("host")) {
        QApplication app(argc, argv);
        installQtSpanish();
        QLabel window(QStringLiteral("Entorno de la familia"));
        window.setWindowTitle(QStringLiteral("Velorian"));
        window.resize(320, 80);
        window.show();
        // Runs until the last window, the label, is closed.
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    installQtSpanish();
    const QStringList args = app.arguments();
    if (command == QLatin1String("init"))
        return init(args);
    if (command == QLatin1String("send"))
        return send(args);
    if (command == QLatin1String("personal"))
        return personal(args);
    // A missing or unknown command prints the synopsis and exits with 2.
    return usage();
}
