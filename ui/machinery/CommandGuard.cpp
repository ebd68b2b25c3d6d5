#include "machinery/CommandGuard.h"

#include "prompts/Prompts.h"

#include <exception>

namespace kvo::ui {

bool CommandGuard::run(const std::function<void()>& handler) {
    if (depth_ > 0) {
        handler();
        return true;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } outermost(depth_);
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        prompts_.showError(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace kvo::ui
