#include "StatusRowView.h"

#include "status/StatusRow.h"

#include <QLabel>

namespace kvo::ui {

void showStatusRow(QLabel& label, const StatusRow& status) {
    const auto show = [&label](const QString& message) {
        const QString shown =
            label.fontMetrics().elidedText(message, Qt::ElideRight, label.contentsRect().width());
        label.setText(shown);
        label.setToolTip(shown == message ? QString() : message);
    };
    show(status.message());
    QObject::connect(&status, &StatusRow::messageChanged, &label, show);
}

} // namespace kvo::ui
