#include "StatusRowView.h"

#include "status/StatusRow.h"

#include <QLabel>

namespace kvo::ui {

void showStatusRow(QLabel& label, const StatusRow& status) {
    const auto show = [&label](const QString& text) {
        const QString shown =
            label.fontMetrics().elidedText(text, Qt::ElideRight, label.contentsRect().width());
        label.setText(shown);
        label.setToolTip(shown == text ? QString() : text);
    };
    show(status.shown());
    QObject::connect(&status, &StatusRow::shownChanged, &label, show);
}

} // namespace kvo::ui
