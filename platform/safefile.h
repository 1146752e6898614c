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
// The new file is named ".<target's name>.<twelve random letters or
// digits>.tmp" and is locked (flock) until it takes the target's name or is
// dropped.  A program killed while writing leaves it behind; removeStale()
// takes away only such files: names of that exact shape for the targets a
// caller names, older than the program's start, locked by no one.  Where the
// file system cannot make a file without a name (O_TMPFILE), the new file is
// visible for a moment before it is locked; a clean-up that takes it in that
// moment makes the writer start over under a fresh name, so no write fails.

#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

class QFileDevice;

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
    // finish(), then the new file takes the name `name` (a local path in the
    // target's folder) only where nothing at all stands at it: whatever
    // stands there is never replaced, the check and the naming being one
    // step (a rename that never replaces, or a second link).  False when
    // something does, with nameWasTaken() true and the new file kept for
    // another name; false on any other failure too, the new file then
    // dropped: on a file system that can do neither, nothing is named.  On
    // success fileName() is `name`.
    bool commitNew(const QString &name);
    bool nameWasTaken() const { return m_nombreOcupado; }
    // Before open(): the file will take a name nothing holds (commitNew), so
    // whatever stands at the target counts for nothing: open() neither
    // refuses a folder or a device there nor gives the new file the
    // permissions of a file there.
    void setForNewName() { m_paraNombreNuevo = true; }
    // Takes the file that commitNew() put in place away again, as long as
    // its name still holds that very file (when what follows the commit,
    // such as its record, failed).
    void withdraw();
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
    // Tests only: new files are made as on a file system without O_TMPFILE
    // (created under their name, then locked); `pause`, when given, runs
    // between the two, as a slow file system stretches that moment.  False
    // restores normal writing.
    static void setWithoutTmpfileForTests(bool on, std::function<void()> pause = {});
    // Tests only: commitNew() acts as on a file system without the rename
    // that never replaces (level 1), or without hard links as well (2); 0
    // restores normal naming.
    static void setWithoutNoReplaceForTests(int level);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool fail(int errnum);
    // After the new file took its name: the lock released, the name synced.
    void enPlaza();
    void closeDescriptor();
    void releaseLock();
    // Writes data to the new file, all of it; false (and failed) otherwise.
    bool writeAll(const char *data, qint64 len);
    // Writes what is held in memory.
    bool flushPending();

    QString m_target;
    QString m_temp;  // the new file, beside the target
    dev_t m_dev = 0; // the new file itself, as opened
    ino_t m_ino = 0;
    bool m_nombreOcupado = false;
    bool m_paraNombreNuevo = false;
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
// and returns it locked (flock) and still standing at its name: a clean-up
// that removed it before the lock was taken makes this start over under the
// next name proposed.  The descriptor (write only) is the caller's: the lock
// lasts while it, or a copy of it, stays open.  -1 with *errnum set on
// failure; *path is the new file's local path.
int createLocked(const QString &folder,
                 const std::function<QString()> &proposeName,
                 QString *path,
                 int *errnum);

// The random part of a new file's name: twelve letters (a-z) or digits.
QString randomPart();
// The whole-name pattern of the new files that SafeFile leaves beside
// targets whose names match one of `targets` (whole-name regular
// expressions): "." target "." randomPart() ".tmp".
QRegularExpression newFilePattern(const QStringList &targets);

// When this program started, in nanoseconds since the epoch (on the clock
// the file system stamps files with).
qint64 programStart();

// Removes from a folder (a local path) the new files a killed writer left:
// regular files whose names match pattern (from newFilePattern()), owned by
// this user, with no other name, last written before `olderThan` (ns since
// the epoch) and held by no lock of any kind (flock, nor a POSIX or
// open-file record lock).  Each is locked by the clean-up itself, then looked
// up once more under its name, and removed only while the name still holds
// that very file.  Nothing else in the folder is touched.  Returns how many
// were removed.
int removeStale(const QString &folder,
                const QRegularExpression &pattern,
                qint64 olderThan = programStart());

} // namespace safefile
