#pragma once
// An opener for tests: records every address it was handed, in order, and opens nothing.

#include "UrlOpener.h"

#include <QStringList>

class RecordingUrlOpener final : public kvo::ui::UrlOpener {
public:
    void open(const QString& address) override { opened << address; }
    QStringList opened;
};
