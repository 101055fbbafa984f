// Every free spin opens with the meter's spin movie, before the reels move; a spin that shows advance symbols goes to award
// parsing even without a winning combination, through an award of its own.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM064.BonusSpin";
constexpr int AdvanceAward = 10;

// Set again at the end of every bonus spin state.
struct SpinStart {
    bool spinStart = true;
};

Ref<State> Frame(State& state) {
    Spin& self = state.As<Spin>();
    Game& game = self.game;
    bool& opening = self.Ext<SpinStart>().spinStart;
    if (!opening) return self.Parent(Id).CallFor(self);
    const std::string movie = Cat("MultiplierSpin", AdvanceOf(game).CurrentCount);
    DrawMeterMovie(game, "MultiplierSpin", 1);
    game.Stage->PlaySound("MultiplierSpin");
    if (game.Stage->MovieIsDone(movie)) {
        opening = false;
        game.Stage->RewindMovie(movie);
    }
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState("spin");
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    state.Ext<SpinStart>().spinStart = true;
    previous(state, next);
}

bool HasAwards(Previous<&Spin::HasAwards> previous, Spin& self) {
    Game& game = self.game;
    BonusAdvance& record = AdvanceOf(game);
    record.FindAdvances();
    if (record.AdvanceCount <= 0) return previous(self);
    List<host::Award>& awards = game.CurrentAct().awards;
    if (awards.empty()) awards.push_back(host::Award{.type = AdvanceAward});
    return true;
}

void Load(Game& game) {
    game.BonusStates.spin = extendWithId(game.BonusStates.spin, Id);
    Spin& spin = *game.BonusStates.spin;
    spin.exec = Frame;
    spin.OnStateEnd.Wrap(OnStateEnd);
    spin.HasAwards.Wrap(HasAwards);
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
