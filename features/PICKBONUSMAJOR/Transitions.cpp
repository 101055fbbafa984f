// The intro into the bonus shows the picked major: its movie and sound, then the bonus banner of that major.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

// The major's name is set only at the pick, so the asset name is built by a function instead of
// being fixed at load. A pickSymbol "M1" gives "TransitionIntroM1".
std::string IntroName(Game& game) {
    return Cat("TransitionIntro", PBMajorOf(game).pickSymbol);
}

// The pick loop holds "PickOneBanner", so it is switched off here, once the wrapped start has run.
void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("PickOneBanner", false);
    banners.GoTo("LogoBanner", false);
}

// The wrapped swap goes first, so the banner is asked for after it; "M1" leads to "M1Stacked".
void IntoTheMajorsBonus(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    self.game.BannerManager->GoTo(Cat(PBMajorOf(self.game).pickSymbol, "Stacked"), true);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // The order of the two components matters: OneIntroSound replaces the sound by its place in
    // this list.
    const Ref<TransitionState> intro = t.IntoBonus({t.Movie(Word(IntroName), false, {}, {}), t.EnduringSound(Word(IntroName), false, {})},
                                                   when.AssetComplete(1), when.TimeElapsed(1.5));
    intro->OnStateStart.Wrap(IntroStart);
    intro->SwapStages.Wrap(IntoTheMajorsBonus);
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace

void OneIntroSound(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    if (!intro) Fail("the intro \"TransitionIntro\" whose sound is replaced is not made yet");
    // Components count from 1, so 2 is the sound and the major's movie at 1 stays.
    intro->As<TransitionState>().Components[2] = game.Transition->EnduringSound("TransitionIntro");
}
}  // namespace rw
