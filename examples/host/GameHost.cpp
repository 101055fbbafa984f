// A host of a game with free spins, QIM054 on its family, that takes the game from its configuration with the package's
// reader: the layers, settings, layout, reels, paylines, pays and wallet of `game-QIM054.toml`. It boots the game on the
// development platform and plays fifty spins, answered between frames as a server would: random stops, and the stops of the
// configuration's gaffe "bonus" on the first and the twenty-sixth, which trigger the free spins. It pays the lines and the
// scatters itself, evaluates a bonus whole when a spin triggers it, answers the game's stage swaps, and fails if a spin does
// not come to rest or the game's credit meter differs from the wallet at rest.
//   studio-game-host [CONFIGURATIONS-FOLDER]     (the package's own, Reelwright_CONFIGS, where none is named)
#include <cstdio>
#include <exception>
#include <random>
#include <string>

#include "config/Config.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "host/Basic.h"
#include "host/Entry.h"
#include "host/Exchange.h"
#include "host/Keys.h"
#include "host/Stages.h"

namespace host = rw::host;

class GameHost final : public host::BasicHost {
public:
    explicit GameHost(const rw::config::Config& config) : config(config), maths(config.maths) {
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
    const rw::config::StageMaths& Reels(std::string_view stage) const { return maths.Stage(stage); }

    std::string GetRuntimePlatform() override { return "PROTOTYPE"; }
    std::string GetGamePublisher() override { return "VRX"; }
    std::string GetSubDirectory() override { return "PROTOTYPE"; }
    host::Rect GetWindowRect() override { return {0, 0, config.width, config.height}; }

    // Reels, rows and strip positions count from 1 here, symbols from 0; the configuration's lists count from 0.
    int GetReelCount(std::string_view stage) override { return static_cast<int>(Reels(stage).strips.size()); }
    int GetSegmentCount(std::string_view stage, int reel) override { return Reels(stage).RowsOf(reel - 1); }
    int GetStopCount(std::string_view stage, int reel) override { return static_cast<int>(Reels(stage).strips[reel - 1].size()); }
    int GetSymbolFromReel(std::string_view stage, int reel, int position) override {
        return Reels(stage).strips[reel - 1][rw::Modulo(position - 1, GetStopCount(stage, reel))];
    }
    int GetSymbolCount(std::string_view) override { return static_cast<int>(maths.symbols.size()); }
    std::string GetSymbolName(std::string_view, int symbol) override { return maths.symbols[symbol]; }
    bool CheckSymbolAttr(std::string_view, int symbol, std::string_view attribute) override { return maths.Carries(symbol, attribute); }
    int GetBonusSymbol(std::string_view) override { return maths.scatter; }
    std::string GetMathFlags(std::string_view stage) override { return Reels(stage).flags; }
    rw::List<rw::List<int>> GetPaylines(std::string_view stage) override {
        rw::List<rw::List<int>> lines;
        for (const std::vector<int>& line : Reels(stage).paylines) {
            rw::List<int>& rows = lines.push_back({});
            for (const int row : line) rows.push_back(row);
        }
        return lines;
    }
    // In line bets: the pays are multiples of one.
    rw::Money GetPay(std::string_view stage, int symbol, int count, std::optional<int> = {}) override {
        const auto found = maths.pays.find(symbol);
        if (found == maths.pays.end() || count < 1 || count > std::ssize(found->second)) return 0;
        return bet / Reels(stage).betUnits * found->second[count - 1];
    }

    // The symbol that a reel's window shows on a row from 1, at a stop from 0.
    int Shown(std::string_view stage, int reel, int stop, int row) { return GetSymbolFromReel(stage, reel + 1, stop + row); }

    // Each payline pays its symbol's run from the left, wilds standing in for it; the scatters pay the whole bet's multiple
    // anywhere, and enough of them lead into the free spins.
    host::Act Evaluate(std::string_view stage, const std::vector<int>& stops) {
        const rw::config::StageMaths& reels = Reels(stage);
        host::Act act;
        for (const int stop : stops) act.stops.push_back(stop);
        for (std::size_t line = 0; line < reels.paylines.size(); ++line) {
            const std::vector<int>& rows = reels.paylines[line];
            int symbol = Shown(stage, 0, stops[0], rows[0]), count = 0;
            for (int reel = 0; reel < std::ssize(rows); ++reel, ++count) {
                const int here = Shown(stage, reel, stops[reel], rows[reel]);
                if (maths.IsWild(symbol)) symbol = here;
                if (here != symbol && !maths.IsWild(here)) break;
            }
            const rw::Money win = GetPay(stage, symbol, count);
            if (win <= 0) continue;
            host::Award& award = act.awards.push_back({.win = win, .type = symbol, .ofAKindCount = count});
            award.paylines.push_back(static_cast<int>(line) + 1);
            for (int reel = 0; reel < count; ++reel) award.involved.push_back({reel, rows[reel] - 1});
            act.win += win;
        }
        rw::List<host::Cell> scatters;
        for (int reel = 0; reel < std::ssize(stops); ++reel)
            for (int row = 1; row <= reels.RowsOf(reel); ++row)
                if (Shown(stage, reel, stops[reel], row) == maths.scatter) scatters.push_back({reel, row - 1});
        const int count = scatters.size();
        const auto nth = [count](const auto& list) { return count >= 1 && count <= std::ssize(list) ? list[count - 1] : 0; };
        const rw::Money pay = bet * nth(maths.scatterPays);
        const int spins = nth(maths.freeSpins);
        if (pay > 0 || spins > 0) {
            act.awards.push_back(
                {.win = pay, .type = maths.scatter, .involved = scatters, .ofAKindCount = count, .outcomeType = "ScatterRecord"});
            act.win += pay;
        }
        if (spins > 0) {
            act.nextStageKey = "Bonus";
            act.nextStageSpins = spins;
        }
        return act;
    }

    std::vector<int> RandomStops(std::string_view stage) {
        std::vector<int> stops;
        for (const std::vector<int>& strip : Reels(stage).strips)
            stops.push_back(std::uniform_int_distribution<int>(0, static_cast<int>(strip.size()) - 1)(random));
        return stops;
    }
    std::mt19937 random{config.seed};

    // The wallet, and the server, which answers a spin asked for in one frame before the next.
    rw::Money credits, bet;
    rw::Money GetCredits() override { return credits; }
    rw::Money GetBaseBet() override { return bet; }
    int GetActivePaylines() override { return static_cast<int>(Reels("Main").paylines.size()); }
    rw::Game* game = nullptr;
    bool requested = false, spacePressed = false;
    bool DoGame(std::string_view stage) override {
        if (stage == "Bonus") {
            // Another free spin while a stored one is left: the development platform leaves the count to the host.
            if (played >= host::ExchangeOf(*game).StoredBonusSpins.size()) return false;
            ++played;
        }
        requested = host::ExchangeOf(*game).WAIT_FOR_SERVER_RESPONSE = true;
        return true;
    }
    void Answer(std::string_view stage, const std::vector<int>& stops) {
        host::Exchange& exchange = host::ExchangeOf(*game);
        if (stage == "Bonus") {
            const host::StageResult& result = exchange.StoredBonusSpins[played];
            exchange.GameResults["Bonus"] = result;
            credits += result.win;
            ++freeSpins;
        } else {
            host::Act act = Evaluate("Main", stops);
            credits += act.win - bet;
            exchange.GameResults["Main"] = {.win = act.win, .acts = {act}};
            if (act.nextStageKey) StoreBonus(act.nextStageSpins);
            inBonus = act.nextStageKey.has_value();
        }
        exchange.WAIT_FOR_SERVER_RESPONSE = false;
        exchange.SPIN_RESPONSE_RECEIVED = true;
        requested = false;
    }

    // The whole bonus, evaluated when a spin triggers it: one result a free spin, the retriggers' spins included up to the
    // cap, and the last leading back to the main stage.
    void StoreBonus(int awarded) {
        rw::List<host::StageResult>& stored = host::ExchangeOf(*game).StoredBonusSpins;
        stored.clear();
        const int cap = Reels("Bonus").spinCap;
        for (int spins = awarded; stored.size() < spins;) {
            host::Act act = Evaluate("Bonus", RandomStops("Bonus"));
            if (act.nextStageKey) {
                act.nextStageSpins = cap > 0 ? std::min(act.nextStageSpins, cap - spins) : act.nextStageSpins;
                spins += act.nextStageSpins;
                if (act.nextStageSpins == 0) act.nextStageKey.reset();
            }
            stored.push_back({.win = act.win, .acts = {act}});
        }
        host::Act& last = stored[stored.size()].acts[1];
        if (!last.nextStageKey) last.nextStageKey = "Main";
        ++bonuses;
    }

    // The free spins: the count in play and in all, which the game reads and sets.
    int played = 0, total = 0;
    int SpinsPlayed(std::string_view stage) override { return stage == "Bonus" ? played : 0; }
    void SetSpinsPlayed(std::string_view stage, int spins) override {
        if (stage == "Bonus") played = spins;
    }
    int TotalSpins(std::string_view stage) override { return stage == "Bonus" ? total : 0; }
    void SetTotalSpins(std::string_view stage, int spins) override {
        if (stage == "Bonus") total = spins;
    }
    int SpinCap(std::string_view stage) override { return stage == "Bonus" ? Reels("Bonus").spinCap : 0; }

    // The game's swap, answered before it returns: to where the current act leads, or back to the main stage once the free
    // spins are played. Entering the bonus starts its count, and a retrigger raises it.
    void SwapStages() override {
        const std::string_view current = host::CurrentStageName(*game);
        const host::StageResult& result = host::ExchangeOf(*game).GameResults[std::string(current)];
        const std::optional<std::string>& leads = result.acts.empty() ? std::nullopt : result.acts[result.acts.size()].nextStageKey;
        const std::string next = leads.value_or("Main");
        if (next == "Bonus") total = (current == "Main" ? 0 : total) + result.acts[result.acts.size()].nextStageSpins;
        inBonus = next == "Bonus";
        host::SwapToStage(*game, next);
    }
    bool inBonus = false;
    int bonuses = 0, freeSpins = 0;

    bool GetKey(int key) override { return key == rw::KEY_SPACE && spacePressed; }
    double now = 0;
    double Now() override { return now; }
};

// The symbols that a stage's window shows at these stops, and those just outside it.
void Rest(GameHost& studio, std::string_view stage, const std::vector<int>& stops) {
    rw::Grid<int> visible, above, below;
    for (int reel = 0; reel < std::ssize(stops); ++reel) {
        const int rows = studio.Reels(stage).RowsOf(reel);
        visible.push_back({});
        for (int row = 1; row <= rows; ++row) visible.back().push_back(studio.Shown(stage, reel, stops[reel], row));
        above.push_back({studio.Shown(stage, reel, stops[reel], 0)});
        below.push_back({studio.Shown(stage, reel, stops[reel], rows + 1)});
    }
    host::RestReels(*studio.game, stage, visible, above, below);
}

int main(int argc, char** argv) try {
#ifdef STUDIO_CONFIGS
    const char* const configurations = argc == 2 ? argv[1] : STUDIO_CONFIGS;
#else
    const char* const configurations = argc == 2 ? argv[1] : nullptr;
#endif
    if (argc > 2 || !configurations) {
        std::fprintf(stderr, "usage: studio-game-host [CONFIGURATIONS-FOLDER]\n");
        return 2;
    }
    const rw::config::Config config = rw::config::LoadConfig("game-QIM054", configurations);
    GameHost studio(config);
    const host::BootedGame game = host::BootGame(studio.host, {.layers = config.layers,
                                                               .settingsModule = config.settingsModule,
                                                               .bonusSettingsModule = config.bonusSettingsModule,
                                                               .hasBonus = true});
    studio.game = game.get();
    // As writing-a-host.md lists them: the main stage's maths flags, the bet level, the balance (the development platform's
    // meters start at nothing until the host tells them), and both stages' resting reels, before the first frame.
    host::ExchangeOf(*game).STAGE_INIT_FLAGS = studio.GetMathFlags("Main");
    host::OnBetLevelChange(*game, config.wallet.betLevel);
    host::ON_CREDITS_SYNC(*game, studio.credits);
    for (const std::string_view stage : {"Main", "Bonus"}) Rest(studio, stage, studio.RandomStops(stage));

    const std::vector<int>& trigger = rw::Require(config.FindGaffe("bonus"), "the gaffe \"bonus\"").stops;
    constexpr int Spins = 50, Seconds = 600;
    for (int spin = 1; spin <= Spins; ++spin) {
        const std::vector<int> stops = spin == 1 || spin == Spins / 2 + 1 ? trigger : studio.RandomStops("Main");
        studio.spacePressed = true;
        // Until the round rests in the main stage, any bonus played: idle after a loss, the win cycle after a win, with the
        // credit meter showing the wallet. The free spins start and go on by themselves.
        int frame = 0;
        for (; frame < 60 * Seconds; ++frame) {
            if (studio.requested) studio.Answer(host::CurrentStageName(*game), stops);
            host::Frame(*game);
            studio.spacePressed = false;
            studio.now += 1.0 / 60;
            const std::string_view state = host::CurrentStateName(*game);
            const bool resting = state == "idle" || state == "winCycle" || state == "returnFromBonusWinCycle";
            if (frame > 2 && resting && !studio.inBonus && host::CurrentStageName(*game) == "Main" &&
                host::StageMeters(*game, "Main").credits == studio.credits)
                break;
        }
        if (frame == 60 * Seconds) {
            std::fprintf(stderr, "spin %d did not come to rest: the state \"%s\" of the stage %s, the credit meter %s and the wallet %s\n",
                         spin, std::string(host::CurrentStateName(*game)).c_str(), std::string(host::CurrentStageName(*game)).c_str(),
                         host::StageMeters(*game, "Main").credits.ToText().c_str(), studio.credits.ToText().c_str());
            return 1;
        }
    }
    std::printf("%d spins, %d free spins in %d bonuses, credits %s\n", Spins, studio.freeSpins, studio.bonuses,
                studio.credits.ToText().c_str());
    return studio.bonuses >= 2 && studio.freeSpins > 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
