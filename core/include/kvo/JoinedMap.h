#pragma once
// A joined map file read for drawing: ten rows of 50n tiles (n = 1 ... 10), each row followed
// by "*" or by a line break (0x0D 0x0A), as the map joiner writes it from n maps.

#include "kvo/Errors.h"
#include "kvo/TextFile.h"

#include <array>
#include <string>
#include <vector>

namespace kvo {

struct JoinedMap {
    static constexpr int kRows = 10;
    int maps = 0;                               // n
    std::array<std::vector<int>, kRows> rows{}; // tile indices, 50n in every row
};

// A joined map file that does not hold ten rows of 50n tiles; the text names the row and the
// column (both from 1) where it went wrong.
class JoinedMapError : public EditorError {
public:
    using EditorError::EditorError;
};

// Reads `path` through the text-file layer (a byte 0x1A ends the text). The file's own
// failures throw InOutError, its content JoinedMapError; a file whose save was killed midway
// throws InterruptedSaveError, also in place of those.
JoinedMap readJoinedMap(const std::string& path, Openable openable = Openable::RegularFiles);

} // namespace kvo
