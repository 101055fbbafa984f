// A host of a family and its game, QIM043, that takes the game from its configuration with the package's reader: the layers,
// settings, layout, reels, paylines, pays and wallet of `game-QIM043.toml`. It boots the game on the development platform
// and plays a spin at each of the configuration's gaffes "no-win", "small-win" and "big-win", whose paylines it evaluates
// itself, answered between frames as a server would; it fails if a spin does not come to rest or the wallet goes wrong.
//   studio-game-host CONFIGURATIONS-FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "config/Config.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "host/Basic.h"
#include "host/Entry.h"
#include "host/Exchange.h"
#include "host/Keys.h"

namespace host = rw::host;

class GameHost final : public host::BasicHost {
public:
    explicit GameHost(const rw::config::Config& config) : config(config), maths(config.maths), reels(maths.Stage("Main")) {
        layout = config.layout;
        // The configuration's art has a win movie for each symbol, and this host no art at all: without a movie the animate
        // state zooms a winning symbol, and without a click a roll-up's pop-up holds and fades, by keys that the
        // configuration leaves out. The game's error names each one that a road reads and the layout lacks.
        for (const auto& [key, value] : {std::pair{"ANIMATE.ZOOM.EASING_FUNCTION", "outQuad"},
                                         {"ANIMATE.ZOOM.SCALE_UP_TIMER", "0.25"},
                                         {"ANIMATE.ZOOM.SCALE_DOWN_TIMER", "0.25"},
                                         {"ROLLUP_POPUP_HOLD_TIME", "1"},
                                         {"ROLLUP_POPUP_FADE_TIME", "0.5"}})
            layout.Set(rw::Cat("PRESENTATION.", key), rw::Tree(value));
        credits = config.wallet.credits;
        bet = config.wallet.betLevels[config.wallet.betLevel - 1];
    }
    const rw::config::Config& config;
    const rw::config::Maths& maths;
    const rw::config::StageMaths& reels;

    std::string GetRuntimePlatform() override { return "PROTOTYPE"; }
    std::string GetGamePublisher() override { return "VRX"; }
    std::string GetSubDirectory() override { return "PROTOTYPE"; }
    host::Rect GetWindowRect() override { return {0, 0, config.width, config.height}; }

    // Reels, rows and strip positions count from 1 here, symbols from 0; the configuration's lists count from 0.
    int GetReelCount(std::string_view) override { return static_cast<int>(reels.strips.size()); }
    int GetSegmentCount(std::string_view, int reel) override { return reels.RowsOf(reel - 1); }
    int GetStopCount(std::string_view, int reel) override { return static_cast<int>(reels.strips[reel - 1].size()); }
    int GetSymbolFromReel(std::string_view stage, int reel, int position) override {
        return reels.strips[reel - 1][rw::Modulo(position - 1, GetStopCount(stage, reel))];
    }
    int GetSymbolCount(std::string_view) override { return static_cast<int>(maths.symbols.size()); }
    std::string GetSymbolName(std::string_view, int symbol) override { return maths.symbols[symbol]; }
    bool CheckSymbolAttr(std::string_view, int symbol, std::string_view attribute) override { return maths.Carries(symbol, attribute); }
    int GetBonusSymbol(std::string_view) override { return maths.scatter; }
    std::string GetMathFlags(std::string_view) override { return reels.flags; }
    rw::List<rw::List<int>> GetPaylines(std::string_view) override {
        rw::List<rw::List<int>> lines;
        for (const std::vector<int>& line : reels.paylines) {
            rw::List<int>& rows = lines.push_back({});
            for (const int row : line) rows.push_back(row);
        }
        return lines;
    }
    // In line bets: the pays are multiples of one.
    rw::Money GetPay(std::string_view, int symbol, int count, std::optional<int> = {}) override {
        const auto found = maths.pays.find(symbol);
        if (found == maths.pays.end() || count < 1 || count > std::ssize(found->second)) return 0;
        return bet / reels.betUnits * found->second[count - 1];
    }

    // The wallet, and the server, which answers a spin asked for in one frame before the next.
    rw::Money credits, bet;
    rw::Money GetCredits() override { return credits; }
    rw::Money GetBaseBet() override { return bet; }
    int GetActivePaylines() override { return static_cast<int>(reels.paylines.size()); }
    rw::Game* game = nullptr;
    bool requested = false, spacePressed = false;
    bool DoGame(std::string_view stage) override {
        if (stage != "Main") return false;
        requested = host::ExchangeOf(*game).WAIT_FOR_SERVER_RESPONSE = true;
        return true;
    }
    // Each payline pays its symbol's run from the left, wilds standing in for it.
    void Answer(const std::vector<int>& stops) {
        host::Act act;
        for (const int stop : stops) act.stops.push_back(stop);
        const auto shown = [&](int reel, int row) { return reels.strips[reel][(stops[reel] + row - 1) % reels.strips[reel].size()]; };
        for (std::size_t line = 0; line < reels.paylines.size(); ++line) {
            const std::vector<int>& rows = reels.paylines[line];
            int symbol = shown(0, rows[0]), count = 0;
            for (int reel = 0; reel < std::ssize(rows); ++reel, ++count) {
                const int here = shown(reel, rows[reel]);
                if (maths.IsWild(symbol)) symbol = here;
                if (here != symbol && !maths.IsWild(here)) break;
            }
            const rw::Money win = GetPay("Main", symbol, count);
            if (win <= 0) continue;
            host::Award& award = act.awards.push_back({.win = win, .type = symbol, .ofAKindCount = count});
            award.paylines.push_back(static_cast<int>(line) + 1);
            for (int reel = 0; reel < count; ++reel) award.involved.push_back({reel, rows[reel] - 1});
            act.win += win;
        }
        host::Exchange& exchange = host::ExchangeOf(*game);
        exchange.GameResults["Main"] = {.win = act.win, .acts = {act}};
        exchange.WAIT_FOR_SERVER_RESPONSE = false;
        exchange.SPIN_RESPONSE_RECEIVED = true;
        credits += act.win - bet;
        requested = false;
    }

    bool GetKey(int key) override { return key == rw::KEY_SPACE && spacePressed; }
    double now = 0;
    double Now() override { return now; }
};

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fprintf(stderr, "usage: studio-game-host CONFIGURATIONS-FOLDER\n");
        return 2;
    }
    const rw::config::Config config = rw::config::LoadConfig("game-QIM043", argv[1]);
    GameHost studio(config);
    const host::BootedGame game =
        host::BootGame(studio.host, {.layers = config.layers, .settingsModule = config.settingsModule, .hasBonus = config.hasBonus});
    studio.game = game.get();
    // At rest on the stops of "no-win", with the symbols just outside the window.
    const std::vector<int> rest = config.FindGaffe("no-win")->stops;
    rw::Grid<int> visible, above, below;
    for (int reel = 0; reel < std::ssize(rest); ++reel) {
        const auto at = [&](int offset) { return studio.GetSymbolFromReel("Main", reel + 1, rest[reel] + 1 + offset); };
        visible.push_back({});
        for (int row = 0; row < studio.reels.RowsOf(reel); ++row) visible.back().push_back(at(row));
        above.push_back({at(-1)});
        below.push_back({at(studio.reels.RowsOf(reel))});
    }
    host::RestReels(*game, visible, above, below);

    for (const char* gaffe : {"no-win", "small-win", "big-win"}) {
        const rw::Money before = studio.credits;
        studio.spacePressed = true;
        std::string states;
        for (int frame = 0; frame < 60 * 60 && (frame < 2 || (!states.ends_with("idle") && !states.ends_with("winCycle"))); ++frame) {
            if (studio.requested) studio.Answer(config.FindGaffe(gaffe)->stops);
            host::Frame(*game);
            studio.spacePressed = false;
            studio.now += 1.0 / 60;
            if (!states.ends_with(host::CurrentStateName(*game))) states += rw::Cat(" ", host::CurrentStateName(*game));
        }
        const bool won = studio.credits + studio.bet > before;
        std::printf("%s:%s, credits %s\n", gaffe, states.c_str(), studio.credits.ToText().c_str());
        if (won != (std::string_view(gaffe) != "no-win") || !states.ends_with(won ? "winCycle" : "idle")) return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
