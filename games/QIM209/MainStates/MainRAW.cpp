// The main stage's "RAW": the resting symbols first, then the feature symbols and each wheel at the place the settings give,
// its phase the first of its movies not yet finished; the credits at a fixed point, and always on to "animate". The bonus
// stage keeps the pack's own.
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "games/QIM209/QIM209.h"

namespace rw {
namespace {

// The first of the wheel's movies that has not finished, or none once the outro has.
std::optional<int> Phase(GameStage& stage, const Wheel& wheel) {
    for (int movie = 1; movie <= wheel.Movies.size(); ++movie)
        if (!stage.MovieIsDone(wheel.Movies[movie])) return movie;
    return std::nullopt;
}

void DrawCredits(RevealAWheel& self, const RevealAWheelPlacement::Credits& place, double x, double y, int wheel) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string text = self.GetCredits(wheel);
    double scale = place.scale;
    const double width = stage.GetStringPixelWidth("RAWCredit", text);
    if (width > place.maxWidth) scale *= place.maxWidth / width;
    stage.DrawString("RAWCredit", text, x + place.x, y + place.y, game.Layer("SymbolAnimation"), Align::VCenter, {}, scale, scale);
}

// The wheels read the records that the pack's start builds.
void PlayWheels(RevealAWheel& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    const RevealAWheelPlacement& place = *settings.FindExt<RevealAWheelPlacement>();
    const int layer = game.Layer("SymbolAnimation");
    self.RAWFinished = true;
    for (int index = 1; index <= self.RAW.size(); ++index) {
        const Wheel& wheel = self.RAW[index];
        const std::optional<int> phase = Phase(stage, wheel);
        if (!phase) continue;
        const CellPoint& cell = settings.reel[wheel.reel][1];
        const double x = cell.x + place.RevealAWheelOffset.x, y = cell.y + place.RevealAWheelOffset.y;
        stage.DrawMovie(wheel.Movies[*phase], x, y, layer, place.RevealAWheelScale.x, place.RevealAWheelScale.y, {});
        PlayWheelSound(self, *phase);
        self.RAWFinished = false;
        if (*phase == wheel.creditMovie) DrawCredits(self, place.creditsOffset, x, y, index);
    }
}

Ref<State> Frame(RevealAWheel& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    AnimateRevealTriggers(self);
    PlayWheels(self);
    if (!self.RAWFinished) return self.DeriveNextState(self.Name);
    game.Stage->StopSound("RevealOutro");
    return self.DeriveNextState("animate");
}

void OnStateStart(RevealAWheel& self, State* previous) {
    self.SoundsPlayed.clear();
    self.Ext<QIM209Reveal>().game_OnStateStart(self, previous);
}

// The pack's state reaches the tables only at boot, as copies of its template: the main copy takes the game's body there.
void Install(Previous<&ShadowStateLibrary::Install> previous, ShadowStateLibrary& self, StateTable& states,
             const ShadowStateLibrary::Insertion& insertion) {
    previous(self, states, insertion);
    Game& game = self.game;
    if (&states != &game.MainStates || insertion.state->Name != "RAW") return;
    // A table without "animate" takes no copy.
    const Ref<State> copy = states.Find("RAW");
    RevealAWheel* const reveal = copy ? copy->TryAs<RevealAWheel>() : nullptr;
    if (!reveal) return;
    reveal->exec = Frame;
    reveal->Ext<QIM209Reveal>().game_OnStateStart = reveal->OnStateStart.Get();
    reveal->OnStateStart = OnStateStart;
}

void Load(Game& game) {
    game.ShadowState->Install.Wrap(Install);
}

const Module module{"MainStates/MainRAW", Load};

}  // namespace
}  // namespace rw
