#pragma once

#include "support/RecordingUi.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The shell's test surroundings: a temporary configuration folder, a
// recording desktop (no box ever blocks), no printer, no network, the C
// locale, a fixed screen and a site address that leads nowhere. Everything is
// put back when the fixture ends.
class ShellFixture
{
public:
    ShellFixture();
    ~ShellFixture();
    ShellFixture(const ShellFixture &) = delete;
    ShellFixture &operator=(const ShellFixture &) = delete;

    // The user's configuration folder (missing until something creates it),
    // the program's folder inside it, and the preferences file.
    QString configHome() const;
    QString prefsFolder() const;
    QString prefsFile() const;

    // Writes the preferences file (creating its folder); each line ends with "\n".
    void writePrefs(const QStringList &lines) const;
    QStringList readPrefs() const;
    // The lines of a text file whose every line ends with "\n"; none for a
    // file that cannot be read.
    static QStringList readLines(const QString &path);

    // Builds the application once per test program (menu bar, command table,
    // main window), resets the application's settings and runs its opening step.
    static void openApplication();
    // Builds the application without opening it.
    static void buildApplication();
    // A fresh fixture, then the application opened inside it: the order every
    // test that starts from the opened application needs.
    static std::unique_ptr<ShellFixture> withApplicationOpen();

    RecordingUi ui;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfigHome;
};
