#include "platform/FileRef.h"
#include "platform/FileRef_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>

namespace {

// The path made absolute, without its empty and "." steps, but with every ".."
// where it was written: the system takes "link/.." to the parent of the
// link's target, not back to the folder that holds the link, so only the
// system may resolve it.
QString systemPath(const QString &path)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    QStringList steps = absolute.split(u'/', Qt::SkipEmptyParts);
    steps.removeAll(QStringLiteral("."));
    return u'/' + steps.join(u'/');
}

} // namespace

FileRef::FileRef(const QString &path)
    : m_path(path.isEmpty() ? QString() : systemPath(path))
{
}

FileRef FileRef::PreferencesFolder()
{
    return FileRef(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

namespace {
QString g_resourcesOverride;
}

void FileRefHooks::setResourcesFolderForTests(const QString &path)
{
    g_resourcesOverride = path;
}

FileRef FileRef::ResourcesFolder()
{
    if (!g_resourcesOverride.isEmpty())
        return FileRef(g_resourcesOverride);
    return FileRef(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

bool FileRef::Exists() const
{
    return !isNull() && QFileInfo::exists(m_path);
}

bool FileRef::Directory() const
{
    return !isNull() && QFileInfo(m_path).isDir();
}

QString FileRef::DisplayName() const
{
    return QFileInfo(m_path).fileName();
}

FileRef FileRef::Child(const QString &name) const
{
    if (isNull())
        return {};
    // A name with a separator would leave this folder: keep it as one name so it fails as invalid.
    FileRef child;
    child.m_path = (m_path == QStringLiteral("/") ? QString() : m_path) + u'/' + name;
    if (name.isEmpty() || name.contains(u'/') || name == QStringLiteral("..") || name == QStringLiteral("."))
        child.m_lastError = InvalidName;
    return child;
}

FileRef FileRef::Parent() const
{
    if (isNull() || m_path == QStringLiteral("/"))
        return {};
    // Taking the last step off "a/link/.." would lead back into the link.
    if (DisplayName() == QStringLiteral(".."))
        return FileRef(m_path + QStringLiteral("/.."));
    const qsizetype slash = m_path.lastIndexOf(u'/');
    return FileRef(slash == 0 ? QStringLiteral("/") : m_path.left(slash));
}

QString FileRef::ResolvedPath() const
{
    if (isNull())
        return {};
    QString known = m_path;
    QString below;
    for (;;) {
        const QString canonical = QFileInfo(known).canonicalFilePath();
        // Below the part that exists nothing can be a link, so cleaning those
        // steps as text is what the system would do once they are made.
        if (!canonical.isEmpty())
            return below.isEmpty() ? canonical : QDir::cleanPath(canonical + below);
        const qsizetype slash = known.lastIndexOf(u'/');
        below.prepend(known.mid(slash));
        known = slash == 0 ? QStringLiteral("/") : known.left(slash);
    }
}

bool FileRef::SameFileAs(const FileRef &other) const
{
    if (isNull() || other.isNull())
        return false;
    const QString mine = QFileInfo(m_path).canonicalFilePath();
    const QString theirs = QFileInfo(other.m_path).canonicalFilePath();
    if (!mine.isEmpty() || !theirs.isEmpty())
        return mine == theirs;
    return ResolvedPath() == other.ResolvedPath();
}

int FileRef::codeForErrno(int err, int fallback)
{
    switch (err) {
    case ENOENT:
        return FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessDenied;
    case ENOMEM:
    case ENOSPC:
        return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return FileInUse;
    case ENAMETOOLONG:
    case EINVAL:
        return InvalidName;
    case ENOTDIR:
        return DestinationDoesNotExist;
    default:
        return fallback;
    }
}

int FileRef::readProblem() const
{
    if (isNull() || m_lastError == InvalidName)
        return InvalidName;
    const QFileInfo info(m_path);
    if (info.isDir())
        return AccessDenied;
    if (!info.exists())
        return FileNotFound;
    if (!info.isReadable())
        return AccessDenied;
    return NoError;
}

int FileRef::writeProblem() const
{
    if (isNull() || m_lastError == InvalidName)
        return InvalidName;
    if (Directory())
        return AccessDenied;
    if (!Parent().Directory())
        return DestinationDoesNotExist;
    return NoError;
}

bool FileRef::CreateAsFolder()
{
    if (isNull() || m_lastError == InvalidName) {
        m_lastError = InvalidName;
        return false;
    }
    if (Directory()) {
        m_lastError = NoError;
        return true;
    }
    if (!Parent().Directory()) {
        m_lastError = DestinationDoesNotExist;
        return false;
    }
    if (Exists()) { // a regular file stands where the folder should be
        m_lastError = AccessDenied;
        return false;
    }
    errno = 0;
    if (!QDir().mkdir(m_path)) {
        m_lastError = codeForErrno(errno, AccessDenied);
        return false;
    }
    m_lastError = NoError;
    return true;
}

bool FileRef::CreateAsFolderWithParents()
{
    if (isNull() || m_lastError == InvalidName) {
        m_lastError = InvalidName;
        return false;
    }
    // One folder at a time from the top, each on the path as written, so that
    // every ".." is taken where the system takes it: after the link before it,
    // or out of the folder just made. Qt's mkpath promises nothing about ".."
    // (older versions dropped it as text first).
    for (qsizetype slash = m_path.indexOf(u'/', 1); slash > 0; slash = m_path.indexOf(u'/', slash + 1)) {
        FileRef folder(m_path.left(slash));
        if (folder.Directory())
            continue;
        if (folder.Exists()) {
            m_lastError = DestinationDoesNotExist;
            return false;
        }
        if (!folder.CreateAsFolder()) {
            m_lastError = folder.LastErrorCode();
            return false;
        }
    }
    return CreateAsFolder();
}
