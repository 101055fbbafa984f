// A looping overlay over every reel that anticipates, from the landing that starts it until that reel stops or is slammed.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

// Keeps a list of triggering reels in a shadow event: Triggered adds the reel that stopped, and
// Draw shows the movie over the reel after it until that one is done or slammed. Triggered finds
// the event through game.ShadowStates, so Load stores it there before registering the handler.
AnticipationOverlay& OverlayOf(Game& game) {
    return game.ShadowStates.at("AnticipationOverlay")->As<AnticipationOverlay>();
}

// The reel that has just stopped starts anticipation on the next one.
void Triggered(Game& game, const EventArgs& event) {
    AnticipationOverlay& overlay = OverlayOf(game);
    const int reel = event.p1.Int();
    // The key is the reel that stopped, not the one covered: a trigger with 2 is stored under 2
    // and drawn over reel 3.
    overlay.antiMovie[reel] = "BonusAnticipation";
    game.Stage->RewindMovie("BonusAnticipation");
    overlay.activeReels.push_back(reel);
}

void Draw(ShadowEvent& event) {
    AnticipationOverlay& self = event.As<AnticipationOverlay>();
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const Tree& anticipation = game.LYT.Find("SPINNER.ANTICIPATION");
    // Ended reels are gathered here and removed after the loop, since erasing from activeReels
    // while iterating over it would upset the iteration.
    List<int> ended;
    for (const int reel : self.activeReels) {
        const auto movie = self.antiMovie.find(reel);
        // The last reel has no reel after it: with five reels, 5 + 1 exceeds the size and no cell
        // is looked up.
        if (movie == self.antiMovie.end() || reel + 1 > settings.reel.size()) continue;
        const CellPoint& cell = settings.Cell(reel + 1, 1);
        game.Stage->DrawMovie(movie->second, cell.x - settings.symbolWidth / 2 + anticipation.Number("X"),
                              cell.y + anticipation.Number("Y"), game.Layer("Anticipation"), anticipation.Number("SCALEX"),
                              anticipation.Number("SCALEY"), {}, nullptr, {});
        // Rewinding the finished movie is what makes it loop.
        if (game.Stage->MovieIsDone(movie->second)) game.Stage->RewindMovie(movie->second);
        const SpinRecord* record = game.SpinnerState.Has(reel + 1) ? game.SpinnerState[reel + 1].get() : nullptr;
        if (record && (record->state == "Done" || record->slammed)) ended.push_back(reel);
    }
    self.activeReels.RemoveIf([&ended](int reel) { return ended.Contains(reel); });
}

void Load(Game& game) {
    const Ref<AnticipationOverlay> overlay = game.ShadowState->CustomEvent<AnticipationOverlay>("JustBootedUp", "");
    overlay->OnStateStart = [](ShadowEvent&) {};
    overlay->OnStateUpdate = Draw;
    overlay->OnStateEnd = [](ShadowEvent&) {};
    game.ShadowStates["AnticipationOverlay"] = overlay;
    game.Event->Register("AnticipationTriggered", Triggered);
}

const Module module{"AnticipationOverlay", Load};

}  // namespace
}  // namespace rw::QIM243
