#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

// The trace lines of the frames in which the state ("Bonus:animate") was current: of its first visit, or of every visit.
inline std::vector<std::string> LinesIn(const Play& play, std::string_view state, bool firstVisitOnly = false) {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : play.trace) {
        std::istringstream words(line);
        std::string frame, time, kind, name;
        if (words >> frame >> time >> kind >> name && kind == "state") {
            if (inside && firstVisitOnly) break;
            inside = name == state;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

inline bool AnyHolds(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace rw::test
