#pragma once
// The editing state of one run, owned by the editor and handed to its windows.

#include "Commands.h"

#include "kvo/MapGrid.h"

#include <QString>

namespace kvo::ui {

class Prompts;

struct EditorSession {
    explicit EditorSession(Prompts& prompts) : prompts(prompts), guard(prompts) {}

    Prompts& prompts;
    CommandGuard guard;
    kvo::MapGrid grid;
    QString programDir; // the executable's folder, with its trailing separator
};

} // namespace kvo::ui
