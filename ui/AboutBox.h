#pragma once
// AboutBox, the about box: an ordinary window beside the main window, fixed at 399 x 381, white,
// with the program's name, its makers and the about picture in bands from top to bottom. Its
// close button hides it; nothing in it changes while the program runs.

#include <QWidget>

class QLabel;

namespace kvo::ui {

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox();

    // Shows the box, or brings it to the front when it is already shown.
    void showInFront();

signals:
    // The web site line was clicked.
    void siteLineClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_ = nullptr;
    QLabel* siteLine_ = nullptr;
    bool sitePressed_ = false;
};

} // namespace kvo::ui
