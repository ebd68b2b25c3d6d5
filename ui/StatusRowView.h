#pragma once
// The status row on screen: a label of a fixed size that shows what the status row shows (its
// parts, or a message over them) as it changes. A text too long for the row ends in "…" and
// its hint holds it whole.

class QLabel;

namespace kvo::ui {

class StatusRow;

void showStatusRow(QLabel& label, const StatusRow& status);

} // namespace kvo::ui
