/*
 * Sets up the environment and undoes it in reverse order: the constructor saves WINDIR before any
 * change, resets the globals and builds the folder, and the destructor closes the program's
 * connection and every extra one before resetting the globals and restoring WINDIR.
 */
#include "tests/support/TestEnvironment.h"

#include "core/Arranque.h"
#include "core/Globales.h"
#include "installer/Instalador.h"
#include "platform/database.h"

#include <QDir>

TestEnvironment::TestEnvironment(const vuk::Options &options)
{
    m_oldWindir = qgetenv("WINDIR");
    ReiniciaGlobales();
    // When the temporary folder is not valid, createEnvironment is never called and m_ok stays
    // false.
    m_ok = m_dir.isValid() && vuk::createEnvironment(m_dir.path(), &m_env, options, &m_error);
    if (m_ok)
        qputenv("WINDIR", m_env.windir.toLocal8Bit());
    gsPeriodo = QStringLiteral("2005");
}

TestEnvironment::~TestEnvironment()
{
    CierraBase();
    for (const QString &name : m_opened)
        db::close(name);
    ReiniciaGlobales();
    QDir::setCurrent(QDir::tempPath());
    // A null saved value means WINDIR was unset, so it is unset again rather than set to empty.
    if (m_oldWindir.isNull())
        qunsetenv("WINDIR");
    else
        qputenv("WINDIR", m_oldWindir);
}

bool TestEnvironment::connect()
{
    LeeConfiguracion();
    if (!ConectaBase())
        return false;
    gsFormulario = QStringLiteral("0762");
    return true;
}

bool TestEnvironment::install()
{
    return installer::Instala();
}

QSqlDatabase TestEnvironment::open(const QString &name)
{
    m_opened << name;
    return vuk::openDatabase(m_env, name);
}
