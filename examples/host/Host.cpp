// A host of one page: the standard game on the development platform, headless, with a layout built in code, five reels of
// one strip and a wallet. It boots the game and plays a few spins, each answered as a server would between frames, and
// fails if a spin does not come to rest or the wallet goes wrong.
#include <cstdio>
#include <exception>
#include <string>

#include "Layout.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "host/Basic.h"
#include "host/Entry.h"
#include "host/Exchange.h"
#include "host/Keys.h"

namespace host = rw::host;

class StudioHost final : public host::BasicHost {
public:
    StudioHost() { FillStandardLayout(layout); }

    // The platform: the development one, of the standard publisher.
    std::string GetRuntimePlatform() override { return "PROTOTYPE"; }
    std::string GetGamePublisher() override { return "VRX"; }
    std::string GetSubDirectory() override { return "PROTOTYPE"; }
    host::Rect GetWindowRect() override { return {0, 0, 1440, 900}; }

    // Five reels of three rows on one strip of ten symbols; one line pays.
    int GetReelCount(std::string_view) override { return 5; }
    int GetSegmentCount(std::string_view, int) override { return 3; }
    int GetStopCount(std::string_view, int) override { return 10; }
    int GetSymbolFromReel(std::string_view, int, int position) override { return rw::Modulo(position - 1, 10); }
    int GetSymbolCount(std::string_view) override { return 10; }
    std::string GetSymbolName(std::string_view, int symbol) override { return rw::Cat("S", symbol); }
    rw::List<rw::List<int>> GetPaylines(std::string_view) override { return {{2, 2, 2, 2, 2}}; }

    // The wallet, and the server: a spin asked for in one frame is answered before the next, every other one with a win of
    // 5, less than the bet, which the win cycle shows.
    rw::Money credits = 1000, bet = 10;
    rw::Money GetCredits() override { return credits; }
    rw::Money GetBaseBet() override { return bet; }
    int GetActivePaylines() override { return 1; }
    rw::Game* game = nullptr;
    bool DoGame(std::string_view stage) override {
        if (stage != "Main") return false;
        requested = host::ExchangeOf(*game).WAIT_FOR_SERVER_RESPONSE = true;
        return true;
    }
    void Answer(int spin) {
        host::Act act{.stops = {3, 3, 3, 3, 3}};
        if (spin % 2 == 0) {
            act.win = 5;
            act.awards = {{.win = 5, .type = 4, .paylines = {1}, .involved = {{0, 1}, {1, 1}, {2, 1}}, .ofAKindCount = 3}};
        }
        host::Exchange& exchange = host::ExchangeOf(*game);
        exchange.GameResults["Main"] = {.win = act.win, .acts = {act}};
        exchange.WAIT_FOR_SERVER_RESPONSE = false;
        exchange.SPIN_RESPONSE_RECEIVED = true;
        credits += act.win - bet;
        requested = false;
    }
    bool requested = false, spacePressed = false;

    // The space bar, and a clock of sixty frames a second.
    bool GetKey(int key) override { return key == rw::KEY_SPACE && spacePressed; }
    double now = 0;
    double Now() override { return now; }
};

int main() try {
    StudioHost studio;
    const host::BootedGame game = host::BootGame(studio.host, {.layers = {{"common"}}});
    studio.game = game.get();
    host::RestReels(*game, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, {{9}, {9}, {9}, {9}, {9}}, {{3}, {3}, {3}, {3}, {3}});
    for (int spin = 1; spin <= 4; ++spin) {
        studio.spacePressed = true;
        std::string states;
        // Until the spin rests: in idle after a loss, in the win cycle after a win.
        for (int frame = 0; frame < 60 * 30 && (frame < 2 || (!states.ends_with("idle") && !states.ends_with("winCycle"))); ++frame) {
            if (studio.requested) studio.Answer(spin);
            host::Frame(*game);
            studio.spacePressed = false;
            studio.now += 1.0 / 60;
            if (!states.ends_with(host::CurrentStateName(*game))) states += rw::Cat(" ", host::CurrentStateName(*game));
        }
        std::printf("spin %d:%s, credits %s\n", spin, states.c_str(), studio.credits.ToText().c_str());
        if (!states.ends_with(spin % 2 == 0 ? "winCycle" : "idle")) return 1;
    }
    return studio.credits == 1000 - 4 * 10 + 2 * 5 ? 0 : 1;
} catch (const rw::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
