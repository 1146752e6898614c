#include "core/Arranque.h"

#include "core/ArchivosPropios.h"
#include "core/Globales.h"
#include "platform/accounts.h"
#include "platform/hostwindow.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/safefile.h"
#include "platform/singleinstance.h"
#include "platform/vbformat.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <utility>

namespace {
const QString kOpciones = QStringLiteral("Options");

QString leeClave(const QString &clave)
{
    return profile::readString(profile::settingsFile(), kOpciones, clave, QString(), 255).trimmed();
}
} // namespace

bool CorreApp(const QString &sApp)
{
    return host::finder()->visibleTopLevelTitled(sApp);
}

bool VerificaEntorno(SingleInstance &instancia)
{
    if (!CorreApp(kTituloAnfitrion)) {
        msg::show(QStringLiteral("Debe ejecutar este módulo desde el Coravel del VUK"),
                  QStringLiteral("Error al ejecutar el módulo"),
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return false;
    }
    // A settings file that is there but cannot be read (a fifo, a device, a
    // folder) is named at once, before any window shows; a missing one gives
    // empty settings, and the connection then says so.
    const QString ini = profile::settingsFile();
    const QString motivo = profile::unreadableIfPresent(ini);
    if (!motivo.isEmpty()) {
        msg::show(TextoConfiguracionIlegible(systemPath(ini), motivo),
                  QStringLiteral("Error de Conección"),
                  msg::Icon::None,
                  msg::Buttons::Ok);
        return false;
    }
    // One copy per database: the lock lives beside the database file, so the
    // settings that name it are read first.  Without a database file there
    // is nothing to share; the connection then says what is missing.
    LeeConfiguracion();
    const QString base = gsRutaBase.trimmed().isEmpty() ? QString() : localPath(gsRutaBase);
    if (base.isEmpty() || !QFileInfo(base).isFile())
        return true;
    const QString &titulo = kTituloAplicacion;
    switch (instancia.acquire(base)) {
    case SingleInstance::Result::Acquired:
        BorraTemporalesHuerfanos();
        return true;
    case SingleInstance::Result::Running:
        msg::show(QStringLiteral("La Aplicación ya se encuentra en ejecución"),
                  titulo,
                  msg::Icon::Information,
                  msg::Buttons::Ok);
        return false;
    case SingleInstance::Result::Failed:
        break;
    }
    msg::show(QStringLiteral("No se pudo crear el archivo de bloqueo ")
                  + systemPath(instancia.lockPath()) + QStringLiteral(" (")
                  + instancia.errorString() + QStringLiteral(")."),
              titulo,
              msg::Icon::Critical,
              msg::Buttons::Ok);
    return false;
}

void BorraTemporalesHuerfanos()
{
    // The new files of the programs' own writes cut short by a kill, older
    // than this start; one that a running writer (a print still going)
    // holds locked stays, and so does every file of another program.  A
    // folder named twice (the Windows folder as the family folder) is gone
    // through once, for the targets of both.
    QList<std::pair<QString, QStringList>> carpetas{
        {profile::windowsFolder(), propios::carpetaWindows()}};
    if (!gsSysPath.trimmed().isEmpty())
        carpetas << std::pair{localPath(gsSysPath), propios::carpetaFamilia()}
                 << std::pair{localPath(gsRutaRpt), propios::carpetaRpt()}
                 << std::pair{localPath(gsRutaTmp), propios::carpetaTmp()};
    QMap<QString, QStringList> destinos;
    for (const auto &[carpeta, nombres] : std::as_const(carpetas)) {
        const QString real = QFileInfo(carpeta).canonicalFilePath();
        if (!real.isEmpty())
            destinos[real] += nombres;
    }
    for (auto it = destinos.cbegin(); it != destinos.cend(); ++it)
        safefile::removeStale(it.key(), safefile::newFilePattern(it.value()));
}

void LeeConfiguracion()
{
    gsSysPath = leeClave(QStringLiteral("SysPath"));
    if (!gsSysPath.isEmpty())
        QDir::setCurrent(localPath(gsSysPath));
    gsRutaBase = leeClave(QStringLiteral("DBPath"));
    gsRutaBase += leeClave(QStringLiteral("DBName"));
    gsRutaRpt = gsSysPath + QStringLiteral("RPT");
    gsRutaTmp = gsSysPath + QStringLiteral("TMP");
    gsUsuario = leeClave(QStringLiteral("SysUser"));
}

QString TextoErrorConexion(const db::Error &err)
{
    if (err.number == db::ErrCannotOpen)
        return vb::Str(err.number) + QStringLiteral("- Base esta bloqueda");
    return err.text + QLatin1Char('\n') + vb::Str(err.number);
}

QString TextoConfiguracionIlegible(const QString &archivo, const QString &motivo)
{
    return profile::unreadableMessage(archivo, motivo);
}

bool ConectaBase(db::Error *errOut)
{
    // Without its settings nothing else can be found: say so, rather than
    // blame the accounts file or the database the settings did not name.
    const QString motivo = profile::unreadable(profile::settingsFile());
    if (!motivo.isEmpty()) {
        if (errOut)
            *errOut = {db::ErrGeneral, motivo};
        msg::show(TextoConfiguracionIlegible(systemPath(profile::settingsFile()), motivo),
                  QStringLiteral("Error de Conección"),
                  msg::Icon::None,
                  msg::Buttons::Ok);
        return false;
    }
    const QString grupo = gsSysPath + QStringLiteral("KORDA.MDW");
    profile::writeString(profile::settingsFile(), kOpciones, QStringLiteral("SystemDB"), grupo);
    const accounts::Account cuenta = accounts::fromSettings(profile::settingsFile());
    db::Error err;
    // An empty DBPath and DBName name no file at all.
    const QString archivo = gsRutaBase.trimmed().isEmpty() ? QString() : localPath(gsRutaBase);
    gdbDatos = db::openFamily(kConexionMirdal, archivo, localPath(grupo), cuenta, &err);
    if (errOut)
        *errOut = err;
    if (err.isError()) {
        msg::show(TextoErrorConexion(err),
                  QStringLiteral("Error de Conección"),
                  msg::Icon::None,
                  msg::Buttons::Ok);
        return false;
    }
    return true;
}

void CierraBase()
{
    gdbDatos = QSqlDatabase();
    db::close(kConexionMirdal);
}
