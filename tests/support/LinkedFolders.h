#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary tree where a path through a symbolic link and then ".." leads
// somewhere else than the same path read as text:
//   a/             a/twin.txt
//   a/link       -> other/inner
//   a/filelink   -> other/gone.txt
//   a/dangling   -> a folder that does not exist
//   other/inner/   other/gone.txt   other/twin.txt
// So a/link/../gone.txt is other/gone.txt, while a/gone.txt does not exist,
// and a/link/../twin.txt is another file than a/twin.txt.
class LinkedFolders
{
public:
    LinkedFolders();

    // False when the tree could not be made (no links on this file system).
    bool isValid() const { return m_valid; }
    // The path of `relative` in the tree, spelt as given.
    QString path(const QString &relative) const;
    // The tree's folder as the system names it, every link resolved.
    QString canonicalRoot() const;
    // Every file, folder and link in the tree, links not followed, relative to
    // its root and sorted.
    QStringList entries() const;
    // The entries that are not in an earlier list of them, sorted.
    QStringList entriesAddedSince(const QStringList &before) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
