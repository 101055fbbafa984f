// The gaffe and shortcut menus: the host draws them, and the game feeds them the left button while they show.
#include "common/Library/Gaffe.h"

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {
namespace {

// Reads the flag of the current stage's utility. A true answer also means that the developer host
// exists, so callers use it without a test of their own.
bool GaffesShowing(Game& game) {
    return game.Utility().flags.gaffes && game.host.developer;
}

void UpdateGaffes(Gaffe& self) {
    Game& game = self.game;
    if (GaffesShowing(game)) game.host.developer->UpdateGaffes(game.Input->GetMouseButton(MOUSE_LEFT));
}

// GaffesShowing comes first because it guards the developer pointer that the second test follows.
double GetMouseHeldDuration(Gaffe& self) {
    Game& game = self.game;
    if (!GaffesShowing(game) || !game.host.developer->MeasuresMouseHeld()) return 0;
    return game.host.developer->GetMouseHeldDuration();
}

// Unlike the getter, this does not ask whether the menu shows, so a hold can be cleared after the
// menu has closed.
void ClearMouseHeldDuration(Gaffe& self) {
    host::Developer* const developer = self.game.host.developer;
    if (developer && developer->MeasuresMouseHeld()) developer->ClearMouseHeldDuration();
}

void UpdateShortcuts(Shortcut& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (!main.flags.shortcuts || !game.host.developer) return;
    game.host.developer->UpdateShortcuts(game.Input->GetMouseButton(MOUSE_LEFT));
    main.shortcutSelected = game.host.developer->GetShortcutIndex();
    // A choice closes the menu, so later calls return early and leave the chosen index as it is.
    if (main.shortcutSelected > 0) {
        game.Print("");
        main.flags.shortcuts = false;
    }
}

void Load(Game& game) {
    game.Gaffe = game.Make<Gaffe>();
    game.Gaffe->Update = UpdateGaffes;
    game.Gaffe->GetMouseHeldDuration = GetMouseHeldDuration;
    game.Gaffe->ClearMouseHeldDuration = ClearMouseHeldDuration;
    game.Shortcut = game.Make<Shortcut>();
    game.Shortcut->Update = UpdateShortcuts;
}

const Module module{"Library/Gaffe", Load};

}  // namespace
namespace {

// The automated gaffe run: a click on every frame, at a point that walks across the reel area.
struct AutoRun {
    // The top-left corner of the reel area, and the point last handed out as the pointer.
    Point start, point;
    double width = 0, height = 0;
    // The input queries that the run replaced, empty until the first run and put back by
    // SendNextGaffe.
    Maybe<BodyOf<&InputObject::GetBufferedMouseButton>> button;
    Maybe<BodyOf<&InputObject::GetMouseCoords>> coords;
};

bool AlwaysClicked(InputObject&, int) {
    return true;
}

// The point moves one pixel right and down per query, not per frame. Each axis wraps on its own:
// with start x 100 and width 300, a step from 399 reaches 400 and goes back to 100. Where width
// and height differ, the axes wrap at different times, and the walk shifts to other diagonals.
Point WalkingPoint(InputObject& self) {
    AutoRun& run = self.game.Ext<AutoRun>();
    run.point.x += 1;
    run.point.y += 1;
    if (run.point.x - run.start.x >= run.width) run.point.x -= run.width;
    if (run.point.y - run.start.y >= run.height) run.point.y -= run.height;
    return run.point;
}

// Without the host's automated gaffes the entry stays and does nothing.
void SendAllStopGaffe(SpecialFunction& self, int) {
    Game& game = self.game;
    host::Developer* const developer = game.host.developer;
    if (!developer || !developer->HasAutoGaffe()) return;
    developer->GenerateAllStopGaffe();
    // The entry takes itself off once the host reports that all are made, which ends the run.
    if (developer->AllGaffeDone()) game.specialFunction->RemoveSpecialFunction(self);
}

// The developer host is used without a null test because RunGaffeQueue adds this entry only when
// there is one.
void SendNextGaffe(SpecialFunction& self, int) {
    Game& game = self.game;
    host::Developer& developer = *game.host.developer;
    if (developer.AllDoneSendingGaffeQueue()) {
        AutoRun& run = game.Ext<AutoRun>();
        // The saved queries are copied back and also stay in AutoRun, so a later run finds them
        // there and does not save again.
        game.Input->GetBufferedMouseButton = *run.button;
        game.Input->GetMouseCoords = *run.coords;
        game.specialFunction->RemoveSpecialFunction(self);
        developer.DumpTagLog();
        return;
    }
    // The gaffes go to the host before the event, whose handler in the helpers makes the current
    // state ask for a new bet.
    developer.SendNextGaffes();
    game.Event->Trigger("SkipThisSpin");
}

}  // namespace

void RunGaffeQueue(Game& game) {
    host::Developer* const developer = game.host.developer;
    if (!developer) return;
    developer->CopyKeyListGaffes();
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount();
    // The height is taken from the third reel, or from the last one when there are fewer than
    // three.
    const int rows = game.Stage->GetSegmentCount(std::min(3, reels));
    AutoRun& run = game.Ext<AutoRun>();
    run.start = run.point = settings.reelStripStart;
    // Dividers lie only between reels, hence one fewer: 5 reels of 100 with dividers of 10 give
    // 540.
    run.width = settings.symbolWidth * reels + settings.dividerWidth * (reels - 1);
    run.height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1);
    // A second run keeps the host's own queries, not the walking ones.
    if (!run.button) {
        run.button = game.Input->GetBufferedMouseButton.Get();
        run.coords = game.Input->GetMouseCoords.Get();
    }
    game.Input->GetBufferedMouseButton = AlwaysClicked;
    game.Input->GetMouseCoords = WalkingPoint;
    const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
    // Ties the sending to the platform's input being enabled.
    entry->condition = [](SpecialFunction& self, int) { return self.game.Platform->Input->IsEnabled(); };
    entry->func = SendNextGaffe;
    game.specialFunction->AddSpecialFunction(entry);
}

// Goes by the installed query itself, so the answer turns false as soon as SendNextGaffe puts the
// saved one back.
bool GaffeRunPointing(Game& game) {
    return game.Input->GetMouseCoords.Is(WalkingPoint);
}

// Needs no developer test here, since SendAllStopGaffe makes it on each call.
void RunAllStopGaffes(Game& game) {
    const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
    entry->func = SendAllStopGaffe;
    game.specialFunction->AddSpecialFunction(entry);
}

}  // namespace rw
