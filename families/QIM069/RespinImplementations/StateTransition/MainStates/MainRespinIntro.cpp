// The respin intro draws its back movie behind the symbols, switches the respin on at its swap time whether or not the
// symbols swap, and in the main stage has the roll-up follow the respin underscore's beat.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM069/QIM069.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {

// The layout's roll-up section is the variant in play already, so the main entry is "ROLLUP.Main".
void FollowRespinBeat(Game& game, bool follow) {
    game.LYT.Set("ROLLUP.Main.SYNC", follow);
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", follow);
    game.RollupPlayer->UnderscoreName = follow ? "RSUnderscore" : "Underscore";
}

namespace {

constexpr std::string_view Id = "QIM069.RespinIntro";

void IntroStart(State& self, State* last) {
    self.Parent(Id).OnStateStart.Get()(self, last);
    Game& game = self.game;
    game.Stage->RewindMovie("RespinIntroBack");
    if (InMainStage(game)) FollowRespinBeat(game, true);
}

Ref<State> IntroFrame(State& self) {
    Ref<State> next = self.Parent(Id).exec.Get()(self);
    Game& game = self.game;
    MainRespins(game).NumberRespins = RespinsAwarded(game.GameResults.at(std::string(game.StageName())).acts[1]);
    const PanelPoint at = ActiveSettings(game).background.value_or(PanelPoint{});
    game.Stage->DrawMovie("RespinIntroBack", at.x, at.y, game.Layer("SymbolStatic") - 1, 1, 1);
    return next;
}

void SwitchOn(RespinIntro& self) {
    if (SwapSymbols(self.game)) self.DoSwap();
    self.EnableRespin();
    self.SymbolsSwapped = true;
}

void HandleSwapSymbols(RespinIntro& self) {
    if (!self.SymbolsSwapped && self.game.Now() - self.Timer > self.IntroSymbolSwap) SwitchOn(self);
}

// The free games keep their own underscore.
void IntroEnd(RespinIntro& self, State*) {
    Game& game = self.game;
    if (!self.SymbolsSwapped) SwitchOn(self);
    if (game.StageName() == "Bonus") return;
    game.Utility().UnderscoreVoice = game.Stage->PlaySound("RSUnderscore", "loop");
    game.UnderscoreMusic->Name = "RSUnderscore";
}

void Load(Game& game) {
    const Ref<RespinIntro> intro = extendWithId("RespinIntro", game.MainStates.Slot<RespinIntro>("RespinIntro"), Id);
    intro->OnStateStart = IntroStart;
    intro->exec = IntroFrame;
    intro->HandleSwapSymbols = HandleSwapSymbols;
    intro->OnStateEnd = IntroEnd;
    game.MainStates["RespinIntro"] = intro;
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
