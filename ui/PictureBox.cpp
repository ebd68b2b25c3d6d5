#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvo::ui {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry, Fit fit)
    : QWidget(parent), fit_(fit) {
    setObjectName(name);
    setGeometry(geometry);
}

void PictureBox::setPicture(const kvo::TilePicture& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // crisp on scaled screens
    if (fit_ == Fit::Stretched)
        kvo::drawStretchedPicture(painter, rect(), picture_);
    else
        kvo::drawCellPicture(painter, QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

} // namespace kvo::ui
