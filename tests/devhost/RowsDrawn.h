#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

// The y of each sprite that one call of the resting-symbol drawing draws on a reel, in drawing order, by the sprites' x.
inline std::map<double, std::vector<double>> RowsDrawn(Play& play) {
    play.trace.clear();
    (*play.game().MainUtility->DrawSymbols)();
    std::map<double, std::vector<double>> rows;
    for (const std::string& line : play.Lines({"draw Main.sprite"})) {
        std::istringstream words(line.substr(line.find('"', line.find('"') + 1) + 1));
        double x = 0, y = 0;
        words >> x >> y;
        rows[x].push_back(y);
    }
    return rows;
}

}  // namespace rw::test
