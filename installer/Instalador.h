#pragma once
// Quessa's run: its own settings reading and connection, the install steps in
// their fixed order, its statement executor (which reports a failure and lets
// the install go on) and the table test.  Every message goes through
// msg::show.

#include "platform/database.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace installer {

// Name of the installer's one connection.
inline const QString kConexionQuessa = QStringLiteral("quessa");

enum class Resultado {
    Completo,  // every step ran and no statement failed
    ConFallas, // every step ran; the executor reported failed statements
    Detenido,  // the install stopped on a failure (its message was shown)
};

// A failure that nothing traps: the install stops.  `texto` is shown unless
// it is empty (the failure was reported already).
struct Detencion
{
    QString texto;
};

class Instalador
{
public:
    Instalador() = default;
    ~Instalador();
    Instalador(const Instalador &) = delete;
    Instalador &operator=(const Instalador &) = delete;

    // The whole run: settings, connection, InstalaTablas, closing.
    Resultado Main();

    // SysPath of the settings file: the stored value without NULs and
    // surrounding blanks.
    static QString LeeSysPath();
    // Opens the database named by SysPath & DBName with the workgroup file
    // SysPath & "\KORDA.MDW" and the account of the settings file.  On failure
    // shows the connection message and returns false.
    bool ConectaBase(const QString &sysPath);
    // The install steps, in order; throws Detencion on a failure nothing traps.
    void InstalaTablas();

    // Runs one statement with its bound values; a failure is reported (or
    // passed over: error 3283) and counted, never handed on.
    bool EjecutaSQL(const QString &sql, const QVariantList &binds = {});
    // Whether the database holds a table whose name, upper-cased, is `nombre`.
    bool ExisteTabla(const QString &nombre);

    void BorraTemporales();
    void CreaTablas();
    void CargaParametros();
    void GrabaParametro(const QString &numero,
                        const QString &argumento,
                        const QString &funcion,
                        const QString &correl);
    bool ExisteParametro(const QString &numero, const QString &argumento);
    void CargaReportes();
    void CargaEnvio();
    bool ExisteEnvio(const QString &tabla);
    void CierraBase();

    QString sysPath() const { return m_sysPath; }
    QSqlDatabase database() const { return m_db; }
    // Statements whose failure the executor reported.
    int fallas() const { return m_fallas; }

private:
    // Runs a statement, prepared once per text when it has values.
    bool ejecuta(const QString &sql, const QVariantList &binds, db::Error *err);
    // First column of the first row of a look-up; a failure stops the install.
    QVariant primerValor(const QString &sql, const QVariantList &binds);
    [[noreturn]] void detiene(const db::Error &err);
    void reportaFalla(const db::Error &err);

    QString m_sysPath;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_sentencias;
    int m_fallas = 0;
    bool m_instalando = false; // the install's transaction is open
};

// Runs the installer against the settings file of the Windows folder; true
// when the install completed without a failed statement.
bool Instala(Resultado *resultado = nullptr);

} // namespace installer
