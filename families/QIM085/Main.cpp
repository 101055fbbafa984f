// The charmed choice: chosen by the buttons of the main stage, shown by its pays banner, sent to the host with the bet, and
// taken back from the bonus after the free spins.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"
#include "host/Keys.h"
#include "host/Scenes.h"

namespace rw {
namespace {

std::string Pays(int choice) {
    return Cat("HP", choice, "Pays");
}

// The first button, in order, whose circle holds the point; 0 for none. A count beyond the circles tests those there are.
int ChoiceAt(Game& game, Point pointer, int count) {
    const List<ChoiceCircle>& circles = ActiveSettings(game).Ext<CharmedSettings>().pickChoice;
    for (int choice = 1; choice <= count && choice <= circles.size(); ++choice) {
        const ChoiceCircle& circle = circles[choice];
        if (std::pow(pointer.x - circle.x, 2) + std::pow(pointer.y - circle.y, 2) <= circle.radius * circle.radius) return choice;
    }
    return 0;
}

void Choose(Game& game, int choice) {
    BannerManager& banners = *game.BannerManager;
    int& current = MainChoice(game);
    banners.EnableBanner(Pays(current), false);
    current = choice;
    banners.GoTo(Pays(choice), false);
    banners.EnableBanner(Pays(choice), true);
    game.Stage->PlaySound(Cat("HP", choice, "_PickChosen"));
    game.Stage->RewindMovie(Cat("HP", choice, "_PickChosenIntro"));
    SendChoice(game, choice);
}

// The buttons choose in either stage: between free spins a touch changes the main choice and the host's, while the bonus's
// frames keep the choice taken into it, which the return takes back. They do not choose while the game waits for the
// answer to a spin: the bet went with the choice before, and the spin plays with that one.
void HandleChoice(SpecialFunction& self, int) {
    Game& game = self.game;
    if (IsNamed(game.CurrentState().get(), "wait") || !game.Input->GetBufferedMouseButton(MOUSE_LEFT)) return;
    const int count = LayoutScenes(game).GetSceneInt("FEATURE", "CHOICE_COUNT");
    if (const int choice = ChoiceAt(game, game.Input->GetMouseCoords(), count)) Choose(game, choice);
}

bool ChoiceEnabled(SpecialFunction& self, int) {
    return self.Ext<ChoiceHandlerFlag>().enabled;
}

void SetChoiceEnabled(SpecialFunction& self, int, bool enabled) {
    self.Ext<ChoiceHandlerFlag>().enabled = enabled;
}

void AddChoiceHandler(Game& game) {
    ChoiceButtons& buttons = ButtonsOf(game);
    if (buttons.choiceHandler) return;
    buttons.choiceHandler = game.Make<SpecialFunction>();
    SpecialFunction& handler = *buttons.choiceHandler;
    handler.condition = ChoiceEnabled;
    handler.func = HandleChoice;
    handler.UpdateCondition = SetChoiceEnabled;
    buttons.choiceKey = game.specialFunction->AddSpecialFunction(buttons.choiceHandler);
}

// The first start chooses the first symbol; a start after the bonus takes back the choice that went into it.
void StartWithTheChoice(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    const int taken = game.BonusUtility->Ext<CharmedChoice>().charmedChoice;
    if (taken != -1) {
        MainChoice(game) = taken;
        SendChoice(game, taken);
        return;
    }
    ChoiceButtons& buttons = ButtonsOf(game);
    MainChoice(game) = 1;
    buttons.tempcharmedChoice = 1;
    buttons.prevcharmedChoice = 0;
    SendChoice(game, 1);
    buttons.DrawOverLayStatic = true;
    game.BannerManager->EnableBanner(Pays(1), true);
    AddChoiceHandler(game);
}

// After a winning spin the buttons react again once its roll-up is over.
void EnableAfterRollup(Game& game, const EventArgs&) {
    EnableChoice(game, true);
}

void Load(Game& game) {
    MainChoice(game) = -1;
    game.MainUtility->OnStageStart.Wrap(StartWithTheChoice);
    game.Event->Register("RollupPlayerSlam", EnableAfterRollup);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
