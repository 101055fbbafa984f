// The animate state of the door-pick family: it leads every pick act into the door pick, plays no award sounds for an act
// that leads to the bonus and ends there once the bonus symbol's movie is over, zooms for the length of the act's longest
// win movie, and draws its movies on the intro layer while it runs.
#include <algorithm>

#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "core/Maybe.h"
#include "families/QIM033/QIM033.h"
#include "host/Host.h"

namespace rw {
namespace {

// Of the animate state: the symbol-animation layer that the state sets aside.
struct AnimateIntro {
    Maybe<Tree> symbolAnimationLayer;
};

bool LeadsToBonus(Game& game) {
    return game.CurrentAct().nextStageKey == "Bonus";
}

// The intro layer stands in for the symbol-animation layer until the state ends.
void UseIntroLayer(Game& game, AnimateIntro& intro) {
    const Tree& introLayer = game.LYT.Find("LAYERS.SymbolAnimation_Intro");
    if (introLayer.IsAbsent()) return;
    intro.symbolAnimationLayer = game.LYT.Find("LAYERS.SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", Tree(introLayer));
}

void RestoreLayer(Game& game, AnimateIntro& intro) {
    if (!intro.symbolAnimationLayer) return;
    game.LYT.Set("LAYERS.SymbolAnimation", *std::exchange(intro.symbolAnimationLayer, std::nullopt));
}

void Start(Animate& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    AnimateIntro& intro = self.Ext<AnimateIntro>();
    self.Finished = self.Slammed = false;
    if (!LeadsToBonus(game)) utility.parseAwards->AudioControl(game.CurrentAct().awards);
    self.animatestarttimer = game.Now();
    game.Stage->RewindMovie("VardleOverlayAnim");
    bool anyAnimated = false;
    ForEachCell(utility.SymbolAttr(), [&](int, int, const SymbolCell& cell) { anyAnimated = anyAnimated || cell.animatedWin; });
    if (self.CheckForSkip() && !anyAnimated) {
        self.Finished = true;
        if (utility.highestWin) game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
    }
    UseIntroLayer(game, intro);
    // Reels and segments from 1; a later movie wins only when strictly longer.
    self.Ext<LongestWinMovie>().longestMovie = self.GetLongestMovie(nullptr);
    if (self.Finished) return;
    const bool zoom = game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM");
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (cell.animatedWin) {
            if (self.HideStatics || zoom) game.VisibleSymbolAttr->Hide(reel, segment);
            if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) self.MoviesToRewind.insert(*movie);
        } else if (cell.win && zoom) {
            game.VisibleSymbolAttr->Hide(reel, segment);
        }
    });
}

// The common zoom, timed by the longest movie and computed afresh on every call. The duration is set here too: where the
// layout asks the framework for the longest movie, the common zoom leaves it to the common start, which this state replaces.
host::Point GetScale(Previous<&Animate::GetScale> previous, Animate& self, std::string_view movie) {
    self.zoomScale.reset();
    const std::string& longest = self.Ext<LongestWinMovie>().longestMovie;
    Surface& owner = SymbolSurface(self.game);
    const bool exists = owner.MovieExists(movie) && !longest.empty();
    if (exists) self.ScaleDuration = owner.GetMovieDuration(longest);
    const host::Point scale = previous(self, exists ? std::string_view(longest) : movie);
    self.zoomScale.reset();
    return scale;
}

void End(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    RestoreLayer(self.game, self.Ext<AnimateIntro>());
}

// A bonus or pick act leaves as soon as the bonus symbol's animation is over.
std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (LeadsToBonus(game) && stage.MovieIsDone(stage.GetSymbolName(stage.GetBonusSymbol()))) self.Finished = true;
    return previous(self, next);
}

std::string GetNextState(Animate& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (HasPick(act)) {
        game.SystemText->SetMessage(game.MainUtility->DescribeAward->DescribePickBonusAward(), SystemText::Left, {});
        return "PickIntro";
    }
    const bool preShow = game.host.scenes && game.host.scenes->GetSceneString("PRESENTATION.PRESHOW", "SHOW") == "TRUE";
    const bool anyPayline =
        std::any_of(act.awards.begin(), act.awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
    return preShow && anyPayline ? "preShow" : "winCycle";
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart = Start;
    animate.GetScale.Wrap(GetScale);
    animate.OnStateEnd.Wrap(End);
    animate.FinishState.Wrap(FinishState);
    animate.GetNextState = GetNextState;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
