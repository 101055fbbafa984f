// The pick's intro is one movie, under which the first tier's board shows after a second; its outro is the family's, with
// the texts' fades from the layout and no banner release. Their sounds play on when they end. While the pick runs the symbol movies take
// the pick's layer and the pick has its underscore; the normal underscore comes back as the outro ends.
#include "common/Game.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM079/QIM079.h"
#include "games/QIM166/QIM166.h"

namespace rw::QIM166 {
namespace {

// The intro shows its movie alone for this long.
constexpr double MovieOnlySeconds = 1;

// The depth of the symbol movies outside the pick, kept while it runs.
struct SavedSymbolLayer : Extension<Game> {
    int SymbolAnimation = 0;
};

void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    game.Ext<SavedSymbolLayer>().SymbolAnimation = game.Layer("SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("PickLayer"));
    game.UnderscoreMusic->StopUnderscoreMusic();
}

void ShowTheBoardAfterASecond(TransitionState& self) {
    Game& game = self.game;
    if (game.Now() - self.StartTime > MovieOnlySeconds) self.SubState = game.MainStates.Find("PickLoop");
}

void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    game.UnderscoreMusic->StopUnderscoreMusic();
    InPick(game) = false;
    previous(self, last);
}

void OutroEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    game.LYT.Set("LAYERS.SymbolAnimation", game.Ext<SavedSymbolLayer>().SymbolAnimation);
    game.UnderscoreMusic->Name = "Underscore";
    game.UnderscoreMusic->StartUnderscoreMusic();
    previous(self, next);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.Ext<SavedSymbolLayer>().SymbolAnimation = 0;

    const Ref<TransitionState> intro = t.New({t.Movie("PBIntroIn"), t.EnduringSound("PBIntroIn")}, when.AssetComplete(1), std::nullopt);
    intro->NextState = std::string("PickLoop");
    intro->OnStateStart.Wrap(IntroStart);
    intro->OnStateUpdate = ShowTheBoardAfterASecond;
    game.TransitionStates["PickTransition"] = intro;

    const auto at = [&game](std::string_view key) { return game.LYT.Number(Cat("PRESENTATION.TRANSITION.OUTRO_FONT_", key)); };
    const double in = at("FADEIN"), out = at("FADEOUT");
    const Ref<BranchState> outro = QIM079::MakePickOutro(game, in, in + at("FADEIN_DURATION"), out, out + at("FADEOUT_DURATION"), true);
    outro->InnerState->OnStateStart.Wrap(OutroStart);
    outro->InnerState->OnStateEnd.Wrap(OutroEnd);
    game.TransitionStates["PickOutro"] = outro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM166
