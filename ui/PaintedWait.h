#pragma once
// How the editor waits for a file that another program holds locked: for at most the save's
// limit, with its windows painted meanwhile but taking no input (the user's clicks and keys,
// and requests to close, wait in the queue), so that no second command starts while a save
// waits.

#include "kvo/LockWait.h"

namespace kvo::ui {

kvo::LockWait paintedLockWait();

} // namespace kvo::ui
