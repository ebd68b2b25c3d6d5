#pragma once
// The text of the error of type `Error` that `action` raises, or "" when it raises none.

#include <string>

template <typename Error, typename Action>
std::string errorText(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}
