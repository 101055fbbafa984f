// In a respin the centre reel is held: while the others spin it is not moved, drawn or waited for, and its landing step
// runs when reel 1 lands. The anticipation reads the held reel as a wild between two blanks, and the smart stops are named by
// how many reels have played one.
#include "common/Game.h"
#include "common/Library/AnticipationStart.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {
namespace {

constexpr int Held = 2;

// In a respin the held reel is disabled while the records are built, and stands "Done" once every reel is at "BuckUp",
// before the start is raised.
void DisableHeldReel(StandardStart& self) {
    Game& game = self.game;
    if (const Ref<SpinRecord> held = game.SpinnerState.ValueOr(Held); held && InRespin(game)) held->isDisabled = true;
}

void HoldReel(StandardStart& self) {
    Game& game = self.game;
    if (const Ref<SpinRecord> held = game.SpinnerState.ValueOr(Held); held && InRespin(game)) held->state = "Done";
}

void SpinnerStart(StandardStart& self) {
    StartStepperReels(self, DisableHeldReel, HoldReel);
}

void HeldReelLandsWithReelOne(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    Game& game = self.game;
    const Ref<SpinRecord> held = game.SpinnerState.ValueOr(Held);
    if (!held || !InRespin(game)) return;
    if (self.reelIndex == 1 && held->OnSpinDone) held->OnSpinDone();
    // The held reel shows its symbols again once the last reel is at rest: a reel left disabled is not drawn.
    if (self.reelIndex == game.SpinnerState.size()) held->isDisabled = false;
}

void OnSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    WrapOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, HeldReelLandsWithReelOne);
}

// What the held reel shows the anticipation in a respin, from the top: the family's blank, the wild, the blank.
constexpr int HeldPicture[] = {6, Wild, 6};

// The framework's set-up, with the family's picture taken before the bonus symbol's smart movies are rewound for it.
void AnticipationHandlerStart(StandardStart& self) {
    TakeAnticipationPicture(self);
    Game& game = self.game;
    Grid<int>& picture = game.AnticipationHandler->ReelPicture;
    const bool respin = InRespin(game);
    for (int reel = 1; reel <= picture.size(); ++reel)
        for (int segment = 1; segment <= picture[reel].size(); ++segment) {
            int& cell = picture[reel][segment];
            if (cell == SecondWild) cell = Wild;
            if (respin && reel == Held && segment <= 3) {
                cell = HeldPicture[segment - 1];
                game.Print("Held reel {} segment {} anticipates as {}", reel, segment, cell);
            }
        }
    RewindSmartMovies(game, *game.AnticipationHandler);
}

void AnnounceSymbol(Game& game, const EventArgs& event) {
    game.StandardSpinner->Ext<AnnouncedSymbol>().AnticipationSymbol = event.p1.Int();
}

// "BonusStop<n>" for the n-th smart reel, a respin's second counting as its third since the held reel stands between.
std::string GetSmartSound(StandardSpinner& self, int, std::optional<int>) {
    Game& game = self.game;
    int smart = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record && record->smartReel) ++smart;
    if (InRespin(game) && smart == 2) smart = 3;
    const std::optional<int> symbol = self.Ext<AnnouncedSymbol>().AnticipationSymbol;
    const bool wild = smart > 1 && symbol && game.Symbol->Attr(*symbol, "Wild");
    return Cat("BonusStop", smart, wild ? "Wild" : "");
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    start.SpinnerStart = SpinnerStart;
    start.Init->OnSpinDone.Wrap(OnSpinDone);
    start.AnticipationHandlerStart = AnticipationHandlerStart;
    spinner.GetSmartSound = GetSmartSound;
    game.Event->Register("AnticipationSymbol", AnnounceSymbol);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM246
