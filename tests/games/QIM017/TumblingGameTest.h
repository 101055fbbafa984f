#pragma once

#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

// What the tests of the tumbling games QIM015 to QIM018 share: a cell's movie draws as the trace writes them.
namespace rw::test {

inline std::string At(double x, double y, int layer, double sx, double sy) {
    return fmt::format("{:g} {:g} {} {:g} {:g}", x, y, layer, sx, sy);
}

// "<x> <y> <layer> <scale x> <scale y>" of the draws of the movie, as the trace writes them.
inline std::vector<std::string> Draws(const Play& play, std::string_view movie) {
    std::vector<std::string> draws;
    for (const std::string& line : play.Lines({Cat("movie \"", movie, "\" ")})) {
        const size_t at = line.find(Cat("\"", movie, "\" ")) + movie.size() + 3;
        std::istringstream words(line.substr(at));
        double x, y, sx, sy;
        int layer;
        words >> x >> y >> layer >> sx >> sy;
        draws.push_back(At(x, y, layer, sx, sy));
    }
    return draws;
}

// The game booted, with the symbol in the cell (2, 2) of the stage, which is made the current one.
struct Cell {
    Play play;
    Game& game;
    CellPoint corner;

    Cell(std::string_view config, std::string_view symbol, std::string_view stage = "Main")
        : Cell(PackConfig(std::string(config)), symbol, stage) {}
    Cell(dev::Config config, std::string_view symbol, std::string_view stage = "Main") : play(std::move(config)), game(play.game()) {
        if (stage == "Bonus") game.Stage = game.BonusStage;
        const std::vector<std::string>& symbols = play.config.maths.symbols;
        game.Utility().VisibleSymbols[2][2] = int(std::ranges::find(symbols, symbol) - symbols.begin());
        corner = ActiveSettings(game).Cell(2, 2);
        play.trace.clear();
    }
    int Layer() { return game.Layer("SymbolAnimation"); }
};

// The seconds from the start of the way out of the bonus to the stages' swap and to the return from the bonus, with the
// round of the gaffe played whole; whether the still screen's sprite showed.
struct WayOut {
    double swap, end;
    bool sprite;
};
inline WayOut BonusCompleteTimes(dev::Config config, std::string_view gaffe) {
    Play play(std::move(config));
    play.Round(gaffe, 200000);
    // The last transition that starts in the bonus is the way out.
    const std::vector<std::string> states = play.States();
    const auto transition =
        std::find_if(states.rbegin(), states.rend(), [](const std::string& state) { return state.starts_with("Bonus:Transition"); });
    if (transition == states.rend()) return {-1, -1, false};
    const std::string name = transition->substr(6);
    const auto time = [&](std::string_view text) {
        const std::vector<std::string> lines = play.Lines({text});
        return lines.empty() ? -1.0 : std::stod(lines[0].substr(lines[0].find(' ') + 1));
    };
    const double start = time(Cat("state Bonus:", name));
    return {time(Cat("state Main:", name)) - start, time("state Main:returnFromBonus") - start,
            !play.Lines({"sprite \"BonusComplete\""}).empty()};
}

}  // namespace rw::test
