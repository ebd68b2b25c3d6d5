#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kvo::ui {

void DesktopUrlOpener::open(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

} // namespace kvo::ui
