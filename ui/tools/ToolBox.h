#pragma once
// The editing tools and which of them the map view's pointer works with.

#include "tools/Tool.h"

#include <memory>

namespace kvo::ui {

class MapDocument;

class ToolBox : public QObject {
    Q_OBJECT
public:
    explicit ToolBox(MapDocument& document);
    ~ToolBox() override;

    Tool& current() { return *pencil_; }

private:
    std::unique_ptr<Tool> pencil_;
};

} // namespace kvo::ui
