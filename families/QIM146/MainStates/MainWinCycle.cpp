// During respins the win cycle shows the respin art, "RT" before each name; the first win cycle after them shows respin
// symbols without their text. A pending pick is not left behind, nor is the bet changed before it.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM146/QIM146.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

using namespace QIM146;

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    if (InRespin(game)) return movie ? std::optional(Cat("RT", *movie)) : std::nullopt;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (movie && RespinsOf(game).ReturnFromRespin && symbol && game.Stage->CheckSymbolAttr(*symbol, "Respin")) return "RTNoText";
    return movie;
}

std::string GetSpriteForPosition(Previous<&WinCycle::GetSpriteForPosition> previous, WinCycle& self, int reel, int segment,
                                 const host::Award* award) {
    std::string sprite = previous(self, reel, segment, award);
    return InRespin(self.game) ? Cat("RT", sprite) : sprite;
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    RespinsOf(self.game).ReturnFromRespin = false;
}

// The ways out of the act that pass by its end (the payline selection, a bet change) lead into its pending pick: the pick's
// win has already left the act, and the next paid spin would forget it.
Ref<State> PickBeforeLeaving(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    const Ref<State> next = previous(self, name);
    if (!next || !PickFollowsAct(self.game)) return next;
    static constexpr std::string_view Leaving[] = {"idle", "paylineSelect", "wait", "spin"};
    for (const std::string_view left : Leaving)
        if (next->Name == left) return previous(self, "PickIntro");
    return next;
}

// The pick belongs to the round and pays in multiples of its bet: a bet change waits until the pick has played.
bool PickBeforeRest(Previous<&WinCycle::RoundAtRest> previous, WinCycle& self) {
    return previous(self) && PickStageOf(self.game).pickWin <= 0;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.RoundAtRest.Wrap(PickBeforeRest);
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
    winCycle.GetSpriteForPosition.Wrap(GetSpriteForPosition);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    WinCycleLeadsIntoPendingPick(game);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace

void QIM146::WinCycleLeadsIntoPendingPick(Game& game) {
    game.MainStates.winCycle->DeriveNextState.Wrap(PickBeforeLeaving);
}

}  // namespace rw
