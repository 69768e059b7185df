/*
 * Writes a shell script named xdg-open into a temporary folder, makes that folder the whole PATH
 * and unsets BROWSER, then puts both back on destruction. The script and the test talk through
 * files in the folder: each run appends its first argument to heard and polls until go exists. It
 * then appends to released and runs the ending. heard and released read those files back; release
 * creates go.
 */
#include "support/FakeOpener.h"

#include <QFile>

namespace {

// An absent or unreadable file gives an empty list, so before any run heard is empty and released
// is 0.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

FakeOpener::FakeOpener(const QString &ending)
    : m_path(qgetenv("PATH"))
    , m_browser(qgetenv("BROWSER"))
{
    // When the folder could not be made, PATH is left alone and isValid stays false.
    if (!m_dir.isValid())
        return;
    // A null ending leaves the folder empty, so PATH then holds no xdg-open.
    if (!ending.isNull()) {
        // In the script, %1 is the folder inside single quotes and %2 the ending as its last
        // command; 1200 polls of 0.05 seconds make the minute.
        QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        // A run also stops waiting once the folder is gone with its test,
        // and after a minute in any case.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "PATH=/usr/bin:/bin\n"
                                    "printf '%s\\n' \"$1\" >> '%1/heard'\n"
                                    "i=0\n"
                                    "while [ ! -e '%1/go' ] && [ -e '%1/heard' ] && [ $i -lt 1200 ]; do\n"
                                    "    sleep 0.05; i=$((i+1))\n"
                                    "done\n"
                                    "echo run >> '%1/released'\n"
                                    "%2\n")
                         .arg(m_dir.path(), ending)
                         .toUtf8());
        script.close();
        // Without the owner's execute bit the script could not run; failing here leaves the
        // environment unchanged and isValid false.
        if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
    }
    // PATH becomes only the folder, which is why the script sets its own PATH before using printf
    // and sleep.
    qputenv("PATH", QFile::encodeName(m_dir.path()));
    qunsetenv("BROWSER");
    m_valid = true;
}

FakeOpener::~FakeOpener()
{
    // A run still waiting ends at once rather than outliving the test.
    release();
    qputenv("PATH", m_path);
    if (!m_browser.isNull())
        qputenv("BROWSER", m_browser);
}

QStringList FakeOpener::heard() const
{
    return linesOf(m_dir.filePath(QStringLiteral("heard")));
}

int FakeOpener::released() const
{
    return int(linesOf(m_dir.filePath(QStringLiteral("released"))).size());
}

void FakeOpener::release()
{
    // The empty go file is the signal and it stays, so later runs skip the wait; if it cannot be
    // created nothing is released.
    QFile go(m_dir.filePath(QStringLiteral("go")));
    if (go.open(QIODevice::WriteOnly))
        go.close();
}
