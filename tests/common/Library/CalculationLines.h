#pragma once

#include <string>
#include <vector>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

// The console lines of a play's first settings calculation, in order: what follows "console " in the trace.
inline std::vector<std::string> CalculationLines(const Play& play) {
    std::vector<std::string> lines;
    for (const std::string& line : play.Lines({" console "})) {
        const std::string text = line.substr(line.find(" console ") + 9);
        if (text == "Calculating settings...") lines.clear();
        lines.push_back(text);
        if (text == "====== Settings calculated! ======") break;
    }
    return lines;
}

}  // namespace rw::test
