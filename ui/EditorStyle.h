#pragma once
// The platform's widget style with one difference: the icon of a menu bar's extension button is
// fetched from the style only when it is first drawn. QMenuBar fetches it as it is made, which
// starts Qt's icon theme and its scan of the image-format plugins (about 0.6 ms of every
// start-up) for a button that shows only in a menu bar too narrow for its menus.

#include <QProxyStyle>

namespace kvo::ui {

class EditorStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kvo::ui
