#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in xdg-open in a temporary folder that is the whole PATH while the
// object lives, so no real browser or viewer can ever be started. Each run
// notes the address it was given, then waits until release() (a minute at
// most) before it ends with `ending`, a shell command such as "exit 3": a
// test decides when the opener answers. With no ending there is no xdg-open
// at all.
class FakeOpener
{
public:
    explicit FakeOpener(const QString &ending);
    ~FakeOpener();
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    bool isValid() const { return m_valid; }
    // The addresses given to the runs started so far, one a run.
    QStringList heard() const;
    // How many runs have stopped waiting and gone on to their ending.
    int released() const;
    // Lets every run, waiting or still to come, go on to its ending.
    void release();

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    QByteArray m_path;
    QByteArray m_browser;
};
