// The transition into the free games is a choice of three options: the choice screen fades in what each option gives
// (its free games times the triggering act's multiplier), sends the touched option to the host, and the reveal plays the
// chosen option's outro with its number cut in for a span of the layout's.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM167/QIM167.h"

namespace rw {
namespace {

// The first award of the triggering act whose symbol is a bonus symbol gives the multiplier; an act without one leaves it.
void TakeMultiplier(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    if (!act) return;
    for (const host::Award& award : act->awards)
        if (award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, "Bonus")) {
            game.Ext<OptionChoice>().multiplier = award.ofAKindCount - 2;
            return;
        }
}

std::string RevealAsset(Game& game) {
    return WithChoice(game, "TransitionOutro");
}

std::string ChosenSpins(Game& game) {
    return Cat(OfferedSpins(game, game.MainUtility->pickChoice));
}

// The numbers fade in from the loop's start over the layout's time; none fades at all.
Ref<State> DrawOffers(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    const double fade = LayoutScenes(game).GetSceneFloat("PICK_FONT", "FADEIN_DURATION");
    const double elapsed = game.Now() - self.As<TransitionState>().StartTime;
    const double alpha = fade > 0 ? std::clamp(elapsed / fade, 0.0, 1.0) : 1.0;
    host::Color& color = game.Ext<OptionChoice>().color;
    color = Surface::GenerateColor(alpha, 1, 1, 1);
    host::Scenes& scenes = LayoutScenes(game);
    const int layer = game.Layer("TransitionIntoBonus") + 1;
    for (int option = 1; option <= OptionCount; ++option) {
        const std::string tag = Cat("PICK_FONT.FONT_", option);
        game.Slot->DrawNumber("GamesAwarded", OfferedSpins(game, option), scenes.GetSceneX(tag, "X"), scenes.GetSceneX(tag, "Y"), layer,
                              Align::Center, color);
    }
    return previous(self);
}

// The reveal's number cuts in and out at the layout's times, read as it shows.
double OutroFontStart(Game& game) {
    return game.LYT.Number("FEATURE.PICK_OUTRO_FONT_START");
}

double OutroFontEnd(Game& game) {
    return game.LYT.Number("FEATURE.PICK_OUTRO_FONT_END");
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "TransitionIntro",
                            .introSound = "TransitionIntro",
                            .loopMovie = "TransitionLoop",
                            .loopSound = "TransitionLoop",
                            .revealMovie = RevealAsset,
                            .revealSound = RevealAsset,
                            .holdAct = true,
                            .onIntroStart = TakeMultiplier});
    game.TransitionStates.Find("PickLoop")->exec.Wrap(DrawOffers);
    Transition& t = *game.Transition;
    TransitionState& reveal = game.TransitionStates.Find("PickReveal")->As<TransitionState>();
    reveal.Components.push_back(
        Owned<Component>(t.AlphaText("AwardChoice", ChosenSpins, OutroFontStart, OutroFontStart, OutroFontEnd, OutroFontEnd, "center")));
}

const Module module{"Transitions", Load};

}  // namespace

int OfferedSpins(Game& game, int option) {
    return game.LYT.Int(Cat("FEATURE.BONUS_SPINS.HP", option), 0) * game.Ext<OptionChoice>().multiplier;
}

std::string Dressed(Game& game, std::string_view asset) {
    const int choice = game.MainUtility->pickChoice;
    return choice > 0 ? Cat(asset, choice) : std::string(asset);
}

}  // namespace rw
