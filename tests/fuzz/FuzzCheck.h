#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

// A broken property is a finding like a crash: libFuzzer keeps the input that
// broke it, and the message says which property and with what.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "\nPROPERTY BROKEN at %s:%d: %s\n  %s\n", __FILE__, __LINE__,     \
                         #condition, QString(detail).toUtf8().constData());                        \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace FuzzSupport {

// Widgets and the application object need a QApplication; a fuzz target is a
// test tool and always runs headless. Created once, kept for the whole run.
inline void startHeadlessApplication()
{
    // Never destroyed: Qt's own statics may already be gone at exit.
    static QApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorvane_fuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
}

// A scratch folder on tmpfs when the machine has one: the targets write a file
// at every run. Removed when the process ends normally.
inline const QString &scratchFolder()
{
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QTemporaryDir folder(base + QStringLiteral("/quorvane-fuzz-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

} // namespace FuzzSupport
