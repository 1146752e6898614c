#pragma once
// Replacing a file without ever losing it.  The new contents go into a fresh
// file beside the target (created exclusively, never through a link); every
// write is checked, the data is flushed to the disk, and only then does the
// new file take the target's name, by a rename over the name itself: a
// symbolic link planted at the name is replaced, the file it points to is
// never touched.  When anything fails the old file stays as it was, the
// partial file is removed and the caller learns why.
//
// QSaveFile is not used: on a full disk it was seen to report success and
// leave an empty file in place of the old one.
//
// The new file is locked (flock) from before its name appears until it takes
// the target's name or is dropped: a file of that pattern left by a writer
// that was killed is then told from one still being written, and
// removeStale() takes away only the former.

#include <QIODevice>
#include <QRegularExpression>

#include <functional>

class QFileDevice;
#include <QString>

class SafeFile : public QIODevice
{
public:
    // target: a local path.
    explicit SafeFile(const QString &target, QObject *parent = nullptr);
    ~SafeFile() override;

    QString fileName() const { return m_target; }
    // The fresh file the new contents go to, beside the target: to read them
    // back before commit().  Empty once it took the target's name or was
    // dropped.
    QString writtenFileName() const { return m_temp; }

    // Creates the new file beside the target (write only; any mode other
    // than WriteOnly is refused).
    bool open(OpenMode mode = WriteOnly) override;
    // Flushes the data to the disk and closes the new file, without
    // replacing the target yet (so that several files can be written whole
    // before any of them replaces its old copy).  False on any failure.
    bool finish();
    // finish(), then the rename over the target.  False (the target left
    // as it was) on any failure, with errorString() saying why (the reason
    // alone, without the file's name).
    bool commit();
    // Drops the new file; the target stays as it was.
    void cancelWriting();

    // Writes collect in memory and reach the new file in blocks (for a
    // writer of many short lines); a failure then shows at a later write or
    // at finish().  Off by default: every write reaches the file at once.
    void setBuffered(bool on) { m_buffered = on; }

    // Without commit(), closing drops the new file.
    void close() override { cancelWriting(); }
    bool isSequential() const override { return true; }

    // Tests only: the new data goes to this device (such as /dev/full)
    // instead of a file beside the target; empty restores normal writing.
    static void setDeviceForTests(const QString &device);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool fail(int errnum);
    void closeDescriptor();
    void releaseLock();
    // Writes data to the new file, all of it; false (and failed) otherwise.
    bool writeAll(const char *data, qint64 len);
    // Writes what is held in memory.
    bool flushPending();

    QString m_target;
    QString m_temp; // the new file, beside the target
    int m_fd = -1;
    int m_lockFd = -1; // holds the new file's lock until commit or cancel
    bool m_failed = false;
    bool m_finished = false;
    bool m_buffered = false;
    QByteArray m_pending;
};

namespace safefile {

// Writes data as the whole new contents of target (a local path) through
// SafeFile.  False, with *error set, when the old file had to stay.
bool write(const QString &target, const QByteArray &data, QString *error = nullptr);

// The reason a system error number gives, in the messages' language.
QString reason(int errnum);
// The same for the last failure of a QFile.
QString reason(const QFileDevice &file);
// Whether anything at all stands at a local path (a dangling link included).
bool nameTaken(const QString &path);

// Reads the whole of a regular file at a local path (a link to one is
// followed) without ever blocking on what stands there: a fifo, a device or
// a socket is refused unread (EINVAL), a folder too (EISDIR), and so is a
// file longer than maxBytes when that is not negative (EFBIG).  0 with *data
// filled, else the error number.
int readRegular(const QString &path, QByteArray *data, qint64 maxBytes = -1);
// The reason a regular file cannot be opened for reading at a local path,
// checked the same way without reading it; empty when it can.
QString unreadable(const QString &path);

// Creates a fresh regular file in a folder (a local path) under the first
// name that proposeName() gives which nothing holds, never through a link,
// and locks it before its name appears, so that removeStale() never takes a
// file being written.  The descriptor (write only) is the caller's: the lock
// lasts while it, or a copy of it, stays open.  -1 with *errnum set on
// failure; *path is the new file's local path.
int createLocked(const QString &folder,
                 const std::function<QString()> &proposeName,
                 QString *path,
                 int *errnum);

// Removes from a folder (a local path) the regular files whose names match
// pattern (a whole-name regular expression) and that no running writer
// holds locked: files of createLocked() left by a writer that was killed.
// Links, folders and anything else are left alone.  Returns how many were
// removed.
int removeStale(const QString &folder, const QRegularExpression &pattern);
// The pattern of the new files SafeFile leaves beside its targets:
// ".<target's name>.<random>.tmp".
const QRegularExpression &newFilePattern();

} // namespace safefile
