// The transition into the free games is a choice of the settings' pick buttons, five in this family: the pick banner stands
// while the player chooses, the chosen option's outro sounds once the host has answered, and the reveal shows it while the
// stages swap. The free games' sounds stop as the way back to the main stage begins.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

std::vector<Area> Buttons(Game& game) {
    const List<Area>& buttons = game.Settings2->Ext<PickButtonSettings>().PickButtons;
    return {buttons.begin(), buttons.end()};
}

void StandPickBanner(Game& game) {
    game.BannerManager->GoTo("PickBanner", true);
}

void OutroAndLogo(Game& game) {
    game.Stage->StopAllSounds();
    game.Slot->PlaySound(WithChoice(game, "PickOutro"));
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("PickBanner", false);
    banners.GoTo("LogoBanner", false);
}

std::string RevealMovie(Game& game) {
    return WithChoice(game, "PickOutro");
}

void SilenceStage(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Stage->StopAllSounds();
}

}  // namespace

void BuildPickChoiceTransitions(Game& game) {
    BuildChoiceChain(game, {.introMovie = "PickIntro",
                            .introSound = "PickIntro",
                            .loopMovie = "PickLoop",
                            .loopSound = "PickLoop",
                            .revealMovie = RevealMovie,
                            .revealSound = "PickOutro",
                            .holdAct = false,
                            .atTransitionOffset = false,
                            .areas = Buttons,
                            .chooseOnRelease = true,
                            .onIntroStart = StandPickBanner,
                            .onAnswer = OutroAndLogo});
    for (const std::string_view name : {"Mathscreen", "BonusComplete"})
        if (const Ref<State> transition = game.TransitionStates.Find(name)) transition->OnStateStart.Wrap(SilenceStage);
}

namespace {

void Load(Game& game) {
    BuildPickChoiceTransitions(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
