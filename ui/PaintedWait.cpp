#include "PaintedWait.h"

#include <QEventLoop>
#include <QTimer>

namespace kvo::ui {

kvo::LockWait paintedLockWait() {
    kvo::LockWait wait;
    wait.meanwhile = [](std::chrono::milliseconds pause) {
        QEventLoop loop;
        QTimer::singleShot(pause, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
    return wait;
}

} // namespace kvo::ui
