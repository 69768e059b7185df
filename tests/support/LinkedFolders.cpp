/*
 * Builds the linked tree described for LinkedFolders inside a QTemporaryDir, and lists its
 * entries. A test can then compare entries before and after an operation to see what it created.
 */
#include "LinkedFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool writeFile(const QString &path)
{
    QFile file(path);
    // Each file holds its own path, so every file is non-empty and differs from the others.
    return file.open(QIODevice::WriteOnly) && file.write(path.toUtf8()) > 0;
}

} // namespace

LinkedFolders::LinkedFolders()
{
    if (!m_dir.isValid())
        return;
    const QDir root(m_dir.path());
    // The && chain stops at the first step that fails, and m_valid stays false; a failing link
    // call is the likely case.
    m_valid = root.mkpath(QStringLiteral("a")) && root.mkpath(QStringLiteral("other/inner"))
              && writeFile(path(QStringLiteral("a/twin.txt"))) && writeFile(path(QStringLiteral("other/gone.txt")))
              && writeFile(path(QStringLiteral("other/twin.txt")))
              && QFile::link(path(QStringLiteral("other/inner")), path(QStringLiteral("a/link")))
              && QFile::link(path(QStringLiteral("other/gone.txt")), path(QStringLiteral("a/filelink")))
              && QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("a/dangling")));
}

QString LinkedFolders::path(const QString &relative) const
{
    return m_dir.path() + u'/' + relative;
}

QString LinkedFolders::canonicalRoot() const
{
    return QFileInfo(m_dir.path()).canonicalFilePath();
}

QStringList LinkedFolders::entries() const
{
    const QDir root(m_dir.path());
    QStringList found;
    // Without FollowSymlinks, the links are listed but not entered.
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(root.relativeFilePath(it.next()));
    found.sort();
    return found;
}

QStringList LinkedFolders::entriesAddedSince(const QStringList &before) const
{
    QStringList added = entries();
    // removeOne drops a single copy for each earlier entry.
    for (const QString &entry : before)
        added.removeOne(entry);
    return added;
}
