// The progressive pop-up before the win cycle: an intro over the screen while the winning progressive symbols play their
// tier's movie, the pop-up with the amount, and an outro. Each step lasts as long as its movie, with no slam.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"
#include "host/Keys.h"

namespace rw::QIM183 {
namespace {

// Every asset of the pop-up is drawn on this layer.
constexpr int PopUpLayer = 5;
// Progressive symbols follow the eleventh: symbol 12 is tier 1.
constexpr int TierBase = 11;

// A movie that the game lacks has nothing to wait for: the step ends at once rather than on the host's answer for it.
bool Over(Game& game, std::string_view movie) {
    return !game.Stage->MovieExists(movie) || game.Stage->MovieIsDone(movie);
}

// The pop-up silences the music; none of its steps gives it back.
void MuteMusic(Game& game) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 0);
}

std::string PopUp(Game& game, std::string_view prefix) {
    return Cat(prefix, MysteryOf(game).progressiveType);
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("ProIntro");
    game.Stage->RewindMovie("ProOutro");
    game.Stage->PlaySound("ProIntro", {});
    MuteMusic(game);
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    const Point at = BackgroundPoint(game);
    game.Stage->DrawMovie("ProIntro", at.x, at.y, PopUpLayer, 1, 1, {}, nullptr, {});
    const int type = MysteryOf(game).progressiveType;
    ForEachCell(game.Utility().VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (symbol != type) return;
        const std::string movie = Cat("TIER", type - TierBase, "ANTICIPATIONSmart", reel);
        game.Symbol->Animate(reel, segment, movie, false, PopUpLayer, {}, {}, {}, {});
        RewindMovieCheck(*game.Stage, movie);
    });
    DrawBaseGame(game);
    return self.DeriveNextState(Over(game, "ProIntro") ? "progressiveLoop" : "invalid");
}

void LoopStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie(PopUp(game, "ProPopUp"));
    game.Stage->PlaySound(PopUp(game, "ProPopUp"), {});
    game.Utility().timer = game.Now();
}

std::string WinText(Game& game, const Money& win) {
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(win.ToText(), "");
    return game.MONETARY_FORMAT(win, false);
}

Ref<State> Loop(State& self) {
    Game& game = self.game;
    const Point at = ActiveSettings(game).reelStripStart;
    const std::string movie = PopUp(game, "ProPopUp");
    game.Stage->DrawMovie(movie, at.x, at.y, PopUpLayer, 1, 1, {}, nullptr, {});
    game.Stage->DrawString(PopUp(game, "ProPopUpFont"), WinText(game, MysteryOf(game).progressiveWin), 0, 0, PopUpLayer, Align::Center, {},
                           1, 1, {});
    DrawBaseGame(game);
    return self.DeriveNextState(Over(game, movie) ? "progressiveOutro" : "invalid");
}

void OutroStart(State& self, State*) {
    self.game.Stage->PlaySound("ProOutro", {});
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    const Point at = BackgroundPoint(game);
    game.Stage->DrawMovie("ProOutro", at.x, at.y, PopUpLayer, 1, 1, {}, nullptr, {});
    DrawBaseGame(game);
    if (!Over(game, "ProOutro")) return self.DeriveNextState("invalid");
    (*game.Utility().GoToWinCycle)();
    game.Stage->SetPaylineDepth(game.Layer("Payline"));
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    const Ref<State> intro = AddMainState(game, "progressiveIntro");
    intro->exec = Intro;
    intro->OnStateStart = IntroStart;
    const Ref<State> loop = AddMainState(game, "progressiveLoop");
    loop->exec = Loop;
    loop->OnStateStart = LoopStart;
    const Ref<State> outro = AddMainState(game, "progressiveOutro");
    outro->exec = Outro;
    outro->OnStateStart = OutroStart;
}

const Module module{"MainStates/MainProgressive", Load};

}  // namespace
}  // namespace rw::QIM183
