// The start-up half of the benchmark, run under callgrind: one process opens
// either Quorvane, through the program's own start-up, or the reference
// window, and ends on the spot the first time the event loop is about to wait
// with the main window painted. What callgrind counts is then the instructions
// from the process's start until it is idle with its window drawn, and none
// of the closing.
#include "ReferenceWindow.h"

#include "shell/Startup.h"
#include "showcase/MW.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Watches the main window for its first paint; the next wait of the event
// loop after it ends the process.
class IdleAfterPaint : public QObject
{
public:
    explicit IdleAfterPaint(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_painted) {
                std::fflush(nullptr);
                // No destructor runs: closing is not part of opening.
                _exit(0);
            }
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

int runReference(int argc, char **argv)
{
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.show();
    new IdleAfterPaint(&window);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || (std::strcmp(argv[1], "quorvane") != 0 && std::strcmp(argv[1], "reference") != 0)) {
        std::fprintf(stderr, "usage: %s quorvane|reference\n", argv[0]);
        return 2;
    }
    const bool quorvane = std::strcmp(argv[1], "quorvane") == 0;
    int one = 1;
    char *qtArgs[] = {argv[0], nullptr};
    if (!quorvane)
        return runReference(one, qtArgs);
    return Startup::Run(one, qtArgs, [] { new IdleAfterPaint(&MW::Instance()); });
}
