#pragma once
// One running copy per user and program: a lock file in the runtime folder.

#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    explicit SingleInstance(const QString &key);
    // True when this process holds the lock (no other copy is running).
    bool acquire();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
