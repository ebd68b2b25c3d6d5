#pragma once
// What a whole-process benchmark program does once its main window's first paint has ended:
// say "painted" on standard output, then quit (the start-up figure) or stay idle (the idle
// figure).

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace bench {

class AfterFirstPaint : public QObject {
public:
    // `stay`: keep running after "painted" instead of quitting.
    AfterFirstPaint(QWidget& window, bool stay) : stay_(stay) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued: it runs once the paint, and the flush of the window that follows it, are done.
        QMetaObject::invokeMethod(
            this,
            [stay = stay_] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                if (!stay) QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool stay_;
};

// "--stay" as the first argument keeps the program running after its first paint.
inline bool stayAfterFirstPaint(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "--stay") == 0;
}

} // namespace bench
