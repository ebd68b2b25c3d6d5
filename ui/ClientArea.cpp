#include "ClientArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace kvo::ui {
namespace {
constexpr int kColumnPixels = 32; // one map column per arrow key, three per wheel notch
constexpr int kNotch = 120;       // QWheelEvent's angle units in one notch of a common wheel
} // namespace

ClientArea::ClientArea(QWidget* parent)
    : QScrollArea(parent), rowBar_(new QScrollBar(Qt::Vertical, viewport())) {
    setObjectName(QStringLiteral("clientArea"));
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(kColumnPixels);
    rowBar_->setObjectName(QStringLiteral("mapRows"));
    rowBar_->setFocusPolicy(Qt::NoFocus);
    rowBar_->setPageStep(kMapBandHeight);
    rowBar_->hide();
}

void ClientArea::setMapHeight(int height, int rowHeight) {
    rowBar_->setRange(0, std::max(0, height - kMapBandHeight));
    rowBar_->setSingleStep(rowHeight);
    rowBar_->setVisible(rowBar_->maximum() > 0);
    rowBar_->raise(); // over the surface, which came into the viewport later
    placeRowBar();
}

void ClientArea::placeRowBar() {
    const int width = rowBar_->sizeHint().width();
    rowBar_->setGeometry(viewport()->width() - width, 0, width,
                         std::min(kMapBandHeight, viewport()->height()));
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    placeRowBar();
    emit resized();
}

// Whichever way the wheel turns (a vertical wheel, Shift + wheel, a tilt to the side), the
// map moves sideways: turning down or right moves on towards the map's end. With Ctrl it zooms.
void ClientArea::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int turned = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    event->accept();
    if (event->modifiers() & Qt::ControlModifier) {
        // A fine wheel or a touchpad turns by parts of a notch: a step per whole notch.
        zoomTurn_ += turned;
        const int notches = zoomTurn_ / kNotch;
        zoomTurn_ %= kNotch;
        if (notches != 0)
            emit zoomTurned(notches, viewport()->mapFromGlobal(event->globalPosition().toPoint()));
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() -
                  turned * QApplication::wheelScrollLines() * bar->singleStep() / kNotch);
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
    case Qt::Key_Up:
        rowBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        rowBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace kvo::ui
