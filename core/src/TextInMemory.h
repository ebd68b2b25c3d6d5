#pragma once
// A file's bytes held in memory, read as the text files read them: a byte 0x1A ends the text.

#include "kvo/TextFile.h"

#include <cstddef>
#include <string_view>

namespace kvo::detail {

class TextInMemory {
public:
    explicit TextInMemory(std::string_view bytes)
        : text_(bytes.substr(0, bytes.find(kEndOfText))) {}

    bool atEnd() const { return position_ == text_.size(); }
    // The next byte; at the end of the text 0x1A, again and again.
    char readChar() { return atEnd() ? kEndOfText : text_[position_++]; }
    void close() {}

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace kvo::detail
