#pragma once
// A picture control: holds its own copy of a tile picture and draws it transparently, either
// unscaled from the top-left corner cut at its size (palette entries, help picture) or
// stretched to its size (the current tile). A left click on it emits clicked().

#include "kvo/TilePicture.h"

#include <QWidget>

namespace kvo::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Unscaled, Stretched };

    PictureBox(QWidget* parent, const QString& name, const QRect& geometry,
               Fit fit = Fit::Unscaled);

    void setPicture(const kvo::TilePicture& picture);
    const kvo::TilePicture& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    kvo::TilePicture picture_;
    Fit fit_;
    bool pressed_ = false;
};

} // namespace kvo::ui
