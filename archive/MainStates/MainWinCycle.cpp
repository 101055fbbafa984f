// The older win cycle's award cycling and exits. Beside the current one it leaves by itself once every award has been
// shown and the roll-up is over: to the explode state after a tumbling act that leads to no other stage, else where the
// act's finish leads. A tumbling stage passes over awards without a win, keeps its winning symbols hidden from award to
// award and plays the highest win's loop sound; its messages swap on its last act only. An award's movies are rewound at
// the next award only where the layout says "FALSE" of continuous animation, a layout without a cycle length changes award
// every frame, and no win banner is set. The drawing's differences are in MainWinCycleDrawing.cpp.
#include "archive/MainStates/OlderWinCycle.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleExit.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Scenes.h"

namespace rw {
namespace {

using Award = host::Award;

bool LastAct(Game& game) {
    const auto found = game.GameResults.find(game.StageName());
    return found != game.GameResults.end() && game.Utility().CurrentAct == int(found->second.acts.size());
}

// The highest win's loop sound, on a tumbling stage, where it does not play yet.
void PlayLoopSound(WinCycle& self) {
    Game& game = self.game;
    const StageUtility& utility = game.Utility();
    if (!utility.highestWin || !utility.tumbling) return;
    const std::string sound = self.GetLoopSoundForSymbolType(*utility.highestWin);
    if (!game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound, "loop");
}

// Every award shown and the roll-up over: the explode state after a tumbling act that leads nowhere else, else the act's
// finish, which autoplay and the bonus ask as the player would.
std::string NextState(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.allAwardsShown || game.RollupPlayer->IsRollingUp()) return "winCycle";
    if (utility.tumbling && !game.CurrentAct().nextStageKey) {
        StopLoopSound(self);
        return "explode";
    }
    const bool autoplay = game.Autoplay && game.Autoplay->SpinsRemaining > 0;
    return (*utility.finishAct)(autoplay || game.StageName() == "Bonus");
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    previous(state, before);
    if (!state.game.RollupPlayer->IsCelebrating()) PlayLoopSound(state.As<WinCycle>());
}

bool ShouldSwapLeftMessage(WinCycle& self) {
    Game& game = self.game;
    return !game.Utility().tumbling || LastAct(game);
}

// A tumbling stage keeps the winning symbols that its movies cover hidden.
void ShowSymbols(CycleAward& self) {
    Game& game = self.game;
    if (!game.Utility().tumbling) game.VisibleSymbolAttr->ShowAll();
}

// A tumbling stage passes over the awards without a win, bar the bonus symbol's; the others ask the main SkipAward.
Award* GetNextAward(Previous<&CycleAward::GetNextAward> previous, CycleAward& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.tumbling) return previous(self);
    List<Award>& awards = game.CurrentAct().awards;
    const int bonus = game.Stage->GetBonusSymbol();
    utility.CurrentLine = 1;
    Award* award;
    do {
        award = awards.Find(++utility.CurrentAward);
    } while (award && !(award->win > Money() || award->type == bonus));
    return award;
}

// The cells' and super symbols' movies of the award shown before, where the layout says so or in the reduced presentation.
void RewindMovies(CycleAward& self, WinCycle& state, int before) {
    if (state.Ext<OlderWinCycle>().RewindsMovies || self.game.LITE) RewindAwardMovies(self, state, before);
}

void HandleCelebrationEnd(Game& game, const EventArgs&) {
    PlayLoopSound(*game.MainStates.winCycle);
}

// Through the main win cycle's member as it is when the event comes.
void CelebrationEnd(Game& game, const EventArgs& event) {
    game.MainStates.winCycle->Ext<OlderWinCycle>().HandleCelebrationEnd(event);
}

void ReadLayout(WinCycle& state) {
    const Tree& lyt = state.game.LYT;
    state.CycleLength = lyt.Number("WINCYCLE.CYCLE_LENGTH", 0);
    // Scene texts, taken as they stand: "true" is neither "TRUE" nor "FALSE".
    host::Scenes& scenes = LayoutScenes(state.game);
    const std::string continuous = scenes.GetSceneString("WINCYCLE", "CONTINUOUS_ANIMATION");
    state.ContinuousAnimation = continuous == "TRUE";
    state.ContinuousBonusAnimation = scenes.GetSceneString("WINCYCLE", "CONTINUOUS_BONUS_ANIMATION") == "TRUE";
    state.Ext<OlderWinCycle>().RewindsMovies = continuous == "FALSE";
    // A switch that is there but off leaves the meters under the celebration, as one that is not there does.
    if (!lyt.IsSet("PRESENTATION.SHOW_METER_ABOVE_CELEBRATION") && lyt.Has("LAYERS.MeterPanel"))
        state.game.LYT.Set("LAYERS.Celebration", state.game.Layer("MeterPanel") + 1);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    ReadLayout(winCycle);
    winCycle.Ext<WinCycleExit>().NextState = NextState;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.ShouldSwapLeftMessage = ShouldSwapLeftMessage;
    // No win banner of its own: the banners go on cycling, and a layer that wants one gives it.
    winCycle.CycleWinBanner = {};
    CycleAward& cycle = *winCycle.CycleAward;
    cycle.ShowSymbols = ShowSymbols;
    cycle.GetNextAward.Wrap(GetNextAward);
    cycle.RewindMovies = RewindMovies;
    OlderWinCycle& older = winCycle.Ext<OlderWinCycle>();
    older.HandleCelebrationEnd = HandleCelebrationEnd;
    game.Event->Register("CelebrationEnd", CelebrationEnd);
    LoadOlderWinCycleDrawing(winCycle);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace

void StopLoopSound(WinCycle& self) {
    Game& game = self.game;
    if (!game.Utility().highestWin) return;
    const std::string sound = self.GetLoopSoundForSymbolType(*game.Utility().highestWin);
    if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
}

bool TumbleExplodes(WinCycle& self) {
    Game& game = self.game;
    return game.Utility().tumbling && !game.CurrentAct().nextStageKey;
}

std::string ExplodeTumble(WinCycle& self) {
    Game& game = self.game;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    StopLoopSound(self);
    return "explode";
}

}  // namespace rw
