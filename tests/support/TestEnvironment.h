#pragma once
// A complete family environment in a temporary folder, made by the same code
// as "vuk init", with WINDIR pointing at it and the process-wide variables
// empty.  connect() runs the program's own settings reading and connection.

#include "tests/support/RecordingPresenter.h"
#include "tools/Entorno.h"

#include <QTemporaryDir>

class TestEnvironment
{
public:
    explicit TestEnvironment(const vuk::Options &options = {});
    ~TestEnvironment();

    bool ok() const { return m_ok; }
    const vuk::Environment &env() const { return m_env; }
    QString error() const { return m_error; }

    // LeeConfiguracion + ConectaBase, as Mirdal's start-up does; gdbDatos is
    // then open.  Returns false when the connection failed.
    bool connect();
    // Runs the table installer in-process on this environment (as quessa
    // does): the program's tables, PARAM rows, report codes and submission
    // list.  True when the install completed without a failed statement.
    bool install();
    // A second connection to the same database (for checks from outside).
    QSqlDatabase open(const QString &name);

    RecordingPresenter messages;

private:
    QTemporaryDir m_dir;
    vuk::Environment m_env;
    QString m_error;
    bool m_ok = false;
    QByteArray m_oldWindir;
    QStringList m_opened;
};
