#pragma once
// Windows that open centred on the screen: their frame, as the window manager draws it, in the
// middle of the screen's available area, at every opening, the first one too.

class QWidget;

namespace kvo::ui {

// From now on `window` (a top-level window) is centred each time it opens.
void centreAtEveryOpening(QWidget& window);

} // namespace kvo::ui
