#pragma once
// One running copy of a program per database: a lock taken on a file beside
// the database file, so that every copy using that database, from any user,
// sees it.  The lock is the system's own lock on an open file: it goes with
// the process, so a copy that was killed leaves nothing that blocks the next.

#include <QString>

class SingleInstance
{
public:
    // key names the program ("mirdal-0762"): the lock file is
    // "<database file>.<key>.lock".
    explicit SingleInstance(const QString &key);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    enum class Result {
        Acquired, // this process is the one copy on the database
        Running,  // another copy holds the database
        Failed,   // the lock file cannot be opened (errorString() says why)
    };
    // Takes the lock of the database at a local path.  Two paths of one
    // database file (through links) share one lock.
    Result acquire(const QString &databaseFile);
    void release();

    QString lockPath() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    QString m_key;
    QString m_path;
    QString m_error;
    int m_fd = -1;
};
