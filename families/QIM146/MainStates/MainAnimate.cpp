// An act of nothing but pick awards leads from its animation into the pick, or first into the respins it triggers; the
// animation holds the banner of what the act awards.
#include "common/Library/Banners.h"
#include "common/Library/SuperStacks.h"
#include "common/MainStates/Animate.h"
#include "common/SystemText.h"
#include "families/QIM146/QIM146.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

using namespace QIM146;

int RespinsOfAct(const host::Act& act) {
    const RespinAct* const respins = act.FindExt<RespinAct>();
    return respins ? respins->RespinsAwarded.value_or(0) : 0;
}

// Awards of the pick-bonus symbol whose pick the parse took: one that it did not take, having cells of its own, pays as any
// other, through the win cycle.
bool OnlyPickAwards(Game& game, const host::Act& act) {
    const std::optional<int> pick = PickBonusSymbol(game);
    if (act.awards.empty() || !pick) return false;
    for (const host::Award& award : act.awards) {
        const PickAwardTaken* const taken = award.FindExt<PickAwardTaken>();
        if (award.type != *pick || !(taken && taken->taken)) return false;
    }
    return true;
}

std::string GetNextState(Previous<&Animate::GetNextState> previous, Animate& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (!OnlyPickAwards(game, act)) return previous(self);
    const RespinAct* const respins = act.FindExt<RespinAct>();
    return respins && respins->respinTriggered ? "RespinIntro" : "PickIntro";
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (RespinsOfAct(act) > 0) {
        game.BannerManager->GoTo("RespinsAwarded", true);
    } else if (AwardsPick(act)) {
        game.BannerManager->GoTo("FGAwardedBanner", true);
        game.SystemText->Update->PickBonusAwarded();
    }
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    BannerManager& banners = *game.BannerManager;
    const std::string_view held = RespinsOfAct(act) > 0 ? "RespinsAwarded" : AwardsPick(act) ? "FGAwardedBanner" : "";
    if (held.empty()) return;
    banners.GoTo(held, false);
    banners.EnableBanner(held, false);
}

// Respin acts animate the respin art.
bool DrawRespinMovie(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view movie,
                     std::optional<int> layer) {
    if (!InRespin(self.game)) return previous(self, reel, segment, movie, layer);
    return previous(self, reel, segment, Cat("RT", movie), layer);
}

// A super stack during respins plays its respin art; the crop offset stays the stack's own.
SuperStackMovie RespinStackMovie(Previous<&SuperStackAnimate::GetSuperStackMovie> previous, Animate& self, const SuperStack& stack) {
    SuperStackMovie movie = previous(self, stack);
    if (InRespin(self.game) && !movie.name.empty()) movie.name = Cat("RT", movie.name);
    return movie;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.DrawSymbolMovieAtPosition.Wrap(DrawRespinMovie);
    SuperStacksOf(animate).GetSuperStackMovie.Wrap(RespinStackMovie);
    animate.GetNextState.Wrap(GetNextState);
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
