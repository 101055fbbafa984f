// The random wilds: the check that takes the host's cells out of the act, their turning wild, and the state event that
// flies them in while the reels spin.
#include "features/RANDOMWILDS/RandomWilds.h"

#include <cmath>
#include <cstdint>

#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr std::string_view Tag = "GAME_FEATURE.RANDOM_WILDS_CONFIG";

// Looked up on each call, so callers keep no copy of the layout's settings. Check, the sounds and
// the drawing all read this one node.
const Tree& Config(Game& game) {
    return game.LYT.Find("FEATURE.RANDOM_WILDS_CONFIG");
}

// The cells are emptied before anything can return, so a spin without wilds, or in a stage that is
// not set, leaves an empty list, which ActiveThisSpin reads as no wilds. The wild's index is
// fetched anew each time because it depends on the stage.
bool Check(Game& game) {
    RandomWilds& self = game.Ext<RandomWilds>();
    self.wildPositions.clear();
    self.wildIndex = Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), "Wild", 0);
    if (!Config(game).IsSet(game.InBonus() ? "BONUS" : "MAIN")) return false;
    List<Award>& awards = game.CurrentAct().awards;
    for (int position = 1; position <= awards.size(); ++position) {
        const Award& award = awards[position];
        // An award of this type that pays is left in the act as an ordinary win; only one without
        // a win carries wild cells.
        if (award.outcomeType != "ScatterTallex" || award.win > 0) continue;
        for (const host::Cell& cell : award.involved) {
            // The host counts reels and segments from 0, the pack from 1: host cell 0, 2 is stored
            // as r 1, s 3.
            self.wildPositions.push_back({cell.reel + 1, cell.segment + 1});
            game.Print(" <!> Random Wild found at {} {}", cell.reel + 1, cell.segment + 1);
        }
        // Removing the entry shifts the later ones and ends the use of `award`, so the function
        // returns at once instead of looping on. Only the first matching award is therefore taken.
        awards.Remove(position);
        return true;
    }
    return false;
}

bool ActiveThisSpin(Game& game) {
    return !game.Ext<RandomWilds>().wildPositions.empty();
}

// A pick symbol of an act with picks, or a bonus symbol of an act that leads on, keeps its place.
void UpdateVisibleSymbols(Game& game) {
    RandomWilds& self = game.Ext<RandomWilds>();
    StageUtility& utility = game.Utility();
    const Act& act = game.CurrentAct();
    Symbol& symbols = *game.Symbol;
    const std::string name = game.Stage->GetSymbolName(self.wildIndex);
    for (const RandomWilds::Position& position : self.wildPositions) {
        // A reference, so the assignment below changes the stage's own record of visible symbols
        // and not a copy.
        int& shown = utility.VisibleSymbols[position.r][position.s];
        if ((symbols.Attr(shown, "PickBonus") && !act.pickedList.empty()) || (symbols.Attr(shown, "Bonus") && act.nextStageKey)) continue;
        shown = self.wildIndex;
        // The symbol is held twice, as an index among the visible symbols and as index and name in
        // the cell. Both are set together so that they agree on the wild.
        SymbolCell& cell = utility.SymbolAttr()[position.r][position.s];
        cell.index = self.wildIndex;
        cell.name = name;
    }
}

// The event.

void SetupFlyouts(RandomWildsEvent& self) {
    Game& game = self.game;
    const Tree& flyout = Config(game).Find("FLYOUT");
    const double now = game.Now();
    // Both are added to the current clock time. With START_TIME 0.5 and TIME_INTERVAL 0.2 the
    // first slot is at now + 0.7 and the second at now + 0.9, since the count is still 0 when the
    // first is made.
    const double start = flyout.Number("START_TIME", 0), interval = flyout.Number("TIME_INTERVAL", 0);
    // A slot for every cell of the inner reels, one interval apart.
    List<double> slots;
    const Grid<CellPoint>& geometry = game.Settings2->reel;
    // The first and last reels are left out: five reels of three segments give nine slots. A slot
    // is just a start time and is not tied to the cell it was counted from.
    for (int reel = 2; reel < geometry.size(); ++reel)
        for (int segment = 1; segment <= geometry[reel].size(); ++segment) slots.push_back(now + start + interval * (slots.size() + 1));
    // Drops the flights of the previous spin with wilds, whose indexes refer to an older list of
    // cells.
    self.flyoutHandlers.clear();
    // By the clock's milliseconds: the slots that the wilds take do not follow the draws made before the spin.
    game.Seed(static_cast<std::uint64_t>(std::floor(now * 1000)));
    const List<RandomWilds::Position>& positions = game.Ext<RandomWilds>().wildPositions;
    for (int index = 1; index <= positions.size(); ++index) {
        // With nine slots a tenth wild gets no handler, so DrawFlyOuts skips it. Its cell still
        // turns wild, because UpdateVisibleSymbols goes through wildPositions and not the
        // handlers.
        if (slots.empty()) {
            game.Print(" <!> Warning: Random Wilds - more wilds than fly-out slots; wild {} lands without a flight", index);
            continue;
        }
        const int slot = game.Random(1, slots.size());
        // The handler keeps the place in wildPositions, not the cell itself, so that list must
        // stay unchanged while the flights are drawn.
        self.flyoutHandlers.push_back({.index = index, .startTime = slots[slot]});
        // A slot that is taken leaves the list, so no two wilds draw the same one.
        slots.Remove(slot);
    }
}

void HandleSounds(RandomWildsEvent& self) {
    Game& game = self.game;
    const double ducking = Config(game).Number("UNDERSCORE_DUCKING_RANDOM_WILDS", 1);
    // The default of 1 leaves the music alone; only a smaller value lowers it, and only while an
    // underscore voice exists.
    if (ducking < 1 && game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(ducking);
    // The spin sound is muted, not stopped, so that the overlay sound is heard in its place.
    if (const SpinSound* const sound = SpinSoundOf(game); sound && sound->SpinSoundName)
        game.Stage->SetSoundVolume(*sound->SpinSoundName, 0);
    game.Stage->PlaySound(self.overlaySound);
}

void OnStateStart(RandomWildsEvent& self) {
    Game& game = self.game;
    // Settled once at the start and reused by each update. Check must have filled the cells by
    // now; without wilds the rest of the setup is skipped and the update draws nothing.
    self.active = game.Ext<RandomWilds>().ActiveThisSpin();
    if (!self.active) return;
    self.StartTime = game.Now();
    const Tree& config = Config(game);
    // The names are set before the calls below, as HandleSounds plays overlaySound and the rewind
    // needs overlayMovie.
    self.overlayMovie = config.Text("MOVIE_ASSET", "");
    self.overlaySound = config.Text("SOUND_ASSET", "");
    self.dimReels = config.IsTrue("DIM_REELS");
    self.SetupFlyouts();
    self.HandleSounds();
    // The dim and the overlay both end when this movie is done, so it must go back to its start or
    // a finished run would keep them from showing again.
    game.Stage->RewindMovie(self.overlayMovie);
}

void DrawDim(RandomWildsEvent& self) {
    Game& game = self.game;
    if (self.dimReels && !game.Stage->MovieIsDone(self.overlayMovie)) game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
}

// Each wild grows from nothing to full size as it moves from the start point to its cell. With a
// duration of 0.5, a start at x 0 and a cell at x 200, the wild is at x 100 and half size after
// 0.25.
void DrawFlyOuts(RandomWildsEvent& self) {
    Game& game = self.game;
    const RandomWilds& wilds = game.Ext<RandomWilds>();
    const Settings& settings = *game.Settings2;
    const Tree& flyout = Config(game).Find("FLYOUT");
    const double duration = flyout.Number("FLY_DURATION", 0);
    const host::Point from{flyout.Number("START_POINT.X", 0), flyout.Number("START_POINT.Y", 0)};
    const double bridge = XBridgeScale(game);
    const double fullX = settings.symbolAnimationScale.x * bridge, fullY = settings.symbolAnimationScale.y * bridge;
    const std::string sprite = game.Stage->GetSymbolName(wilds.wildIndex);
    const int layer = game.Layer("SymbolAnimation");
    const EasingCurve linear = FindEasing(game, "linear");
    const double now = game.Now();
    for (const RandomWildsEvent::Flyout& handler : self.flyoutHandlers) {
        if (now < handler.startTime) continue;
        const RandomWilds::Position& position = wilds.wildPositions[handler.index];
        const CellPoint& cell = settings.Cell(position.r, position.s);
        const double elapsed = now - handler.startTime;
        // A landed wild is still drawn on its cell at full size for as long as the event updates,
        // since the reels beneath may still be turning.
        if (elapsed > duration) {
            game.Stage->DrawSprite(sprite, cell.x, cell.y, layer, {}, nullptr, fullX, fullY, {});
        } else if (!linear) {
            game.Print(" <!> Warning: Random Wilds - no linear easing curve; the wild's flight is not drawn");
        } else {
            game.Stage->DrawSprite(sprite, linear(elapsed, from.x, cell.x - from.x, duration),
                                   linear(elapsed, from.y, cell.y - from.y, duration), layer, {}, nullptr,
                                   linear(elapsed, 0, fullX, duration), linear(elapsed, 0, fullY, duration), {});
        }
    }
}

void DrawOverlay(RandomWildsEvent& self) {
    Game& game = self.game;
    if (game.Stage->MovieIsDone(self.overlayMovie)) return;
    // Without a background panel in the active settings the overlay is placed at 0, 0.
    const std::optional<PanelPoint>& background = ActiveSettings(game).background;
    game.Stage->DrawMovie(self.overlayMovie, background ? background->x : 0, background ? background->y : 0, game.Layer("SymbolAnimation"),
                          1, 1, {}, nullptr);
}

// The parts are called through the event's hooks, so a replaced one takes effect here. All three
// use the layer "SymbolAnimation", with the dim drawn first and the overlay last.
void Render(RandomWildsEvent& self) {
    self.DrawDim();
    self.DrawFlyOuts();
    self.DrawOverlay();
}

void OnStateUpdate(RandomWildsEvent& self) {
    if (self.active) self.Render();
}

// This does not look at `active`, so the stop is also asked for after a spin without wilds.
void OnStateEnd(RandomWildsEvent& self) {
    self.game.Stage->StopSound(self.overlaySound);
}

void Load(Game& game) {
    // The entry made at the end of this function marks the pack as loaded; a second load keeps the
    // existing event.
    if (game.ShadowStates.contains("RandomWilds")) return;
    RandomWilds& wilds = game.Ext<RandomWilds>();
    wilds.wildPositions.clear();
    // The hooks are filled before the early return below, because the spin state and the spinner
    // call them even when no event is made.
    wilds.Check = Check;
    wilds.ActiveThisSpin = ActiveThisSpin;
    wilds.UpdateVisibleSymbols = UpdateVisibleSymbols;
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages{.main = scenes.GetSceneBool(Tag, "MAIN"), .bonus = scenes.GetSceneBool(Tag, "BONUS")};
    if (!stages.main && !stages.bonus) {
        game.Print(" <!> Warning: Random Wilds - Not enabled for either stage, but declared as a feature? Check your layout.");
        return;
    }
    const Ref<RandomWildsEvent> event = game.ShadowState->StateEvent<RandomWildsEvent>("spin", stages);
    event->overlaySound = "";
    event->OnStateStart = OnStateStart;
    event->OnStateUpdate = OnStateUpdate;
    event->OnStateEnd = OnStateEnd;
    event->SetupFlyouts = SetupFlyouts;
    event->Render = Render;
    event->DrawDim = DrawDim;
    event->DrawFlyOuts = DrawFlyOuts;
    event->DrawOverlay = DrawOverlay;
    event->HandleSounds = HandleSounds;
    game.ShadowStates["RandomWilds"] = event;
}

const Module module{"RandomWilds", Load};

}  // namespace
}  // namespace rw
