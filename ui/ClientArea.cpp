#include "ClientArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace kvo::ui {
namespace {
constexpr int kColumnPixels = 32; // one map column per arrow key, three per wheel notch
constexpr int kNotch = 120;       // QWheelEvent's angle units in one notch of a common wheel
} // namespace

ClientArea::ClientArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("clientArea"));
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(kColumnPixels);
}

// Whichever way the wheel turns (a vertical wheel, Shift + wheel, a tilt to the side), the
// map moves sideways: turning down or right moves on towards the map's end.
void ClientArea::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int turned = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() -
                  turned * QApplication::wheelScrollLines() * bar->singleStep() / kNotch);
    event->accept();
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Home:
        bar->setValue(bar->minimum());
        break;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        break;
    case Qt::Key_PageUp:
        bar->setValue(bar->value() - bar->pageStep());
        break;
    case Qt::Key_PageDown:
        bar->setValue(bar->value() + bar->pageStep());
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace kvo::ui
