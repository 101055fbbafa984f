// The activated-wilds state: after the spin, fly-outs from each activator on the screen to its converters, a banner held
// meanwhile, borders and an optional post-animation over the converters, which then show the activator.
#include "features/ACTIVATEDWILDS/ActivatedWilds.h"

#include <algorithm>

#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Library/WinBanner.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// A single list, TransformData, carries the work from hook to hook. Load inserts the state after
// "spin" and runs Setup once to read the symbol pairs of the enabled stages. On entry,
// EntryCondition rebuilds the list from the visible symbols, and OnStateStart rewinds its movies
// and stamps StartTime, from which all progress is measured. Frame then draws and polls the
// fly-outs until they are done or the player presses spin, has UpdateSymbolTables write the
// outcome into the symbol tables, and OnStateEnd switches the banners off.
constexpr std::string_view Tag = "GAME_FEATURE.ACTIVATED_WILDS_CONFIG";

// The layout section, read afresh at each use so that a refresh takes effect.
const Tree& Config(Game& game) {
    return game.LYT.Find("FEATURE.ACTIVATED_WILDS_CONFIG");
}

// Returns an owned copy, so the text does not depend on the layout it was read from. A missing key
// gives an empty string.
std::string Text(Game& game, std::string_view key) {
    return std::string(Config(game).Text(key, ""));
}

host::Point CornerOf(Game& game, int reel, int segment) {
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    return {cell.x, cell.y};
}

// Appends to both lists in step, so that one position names an activator and its own converter.
// With TOTAL_ACTIVATORS at 2 the evaluator is asked for attribute indexes 0 and 1, which land at
// list positions 1 and 2. A second run would append the same pairs again.
void Setup(ActivatedWilds& self) {
    Game& game = self.game;
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    const int pairs = Config(game).Int("TOTAL_ACTIVATORS", 0);
    const std::string activator = Text(game, "ACTIVATOR_ATTR"), converter = Text(game, "CONVERTED_ATTR");
    for (int pair = 1; pair <= pairs; ++pair)
        for (const std::string_view stage : {"Main", "Bonus"}) {
            const auto activators = self.Activators.find(stage);
            // A stage without a key is one that Load did not enable; the converter lookup below
            // goes unchecked because Load creates both keys together.
            if (activators == self.Activators.end()) continue;
            activators->second.push_back(evaluator.GetSymbolAtAttributeIndex(stage, activator, pair - 1));
            self.Converters.find(stage)->second.push_back(evaluator.GetSymbolAtAttributeIndex(stage, converter, pair - 1));
        }
}

// Decides whether the state runs at all, and gathers what it will animate. The list is cleared
// before any return, so no pair of an earlier spin can survive into this one.
bool EntryCondition(ActivatedWilds& self, std::string_view) {
    Game& game = self.game;
    self.TransformData.clear();
    if (self.DebugHelp) game.Print("<!> Activated Wilds > Checking for activators...");
    const auto activators = self.Activators.find(game.StageName());
    if (activators == self.Activators.end()) return false;
    const List<int>& converters = self.Converters.find(game.StageName())->second;
    const Grid<CellPoint>& geometry = game.Settings2->reel;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    GameStage& stage = *game.Stage;
    for (int pair = 1; pair <= activators->second.size(); ++pair) {
        std::optional<WildCell> activator;
        List<WildCell> majors;
        for (int reel = 1; reel <= geometry.size(); ++reel)
            for (int segment = 1; segment <= geometry[reel].size(); ++segment) {
                // The loops follow the settings' geometry, while the visible symbols may have
                // fewer reels or segments; a cell missing there is passed over.
                const int* const symbol = visible.Has(reel) ? visible[reel].Find(segment) : nullptr;
                if (!symbol) continue;
                // The last activator in scanning order is the one that the fly-outs start from.
                if (*symbol == activators->second[pair])
                    activator = WildCell{reel, segment, *symbol};
                else if (*symbol == converters[pair])
                    majors.push_back({reel, segment, *symbol});
            }
        if (self.DebugHelp) game.Print("\t Activator found? {}\t Converters found? {}", activator.has_value(), !majors.empty());
        // A pair counts only with both sides on the screen. This also guarantees that majors[1],
        // read for the banner name below, exists.
        if (!activator || majors.empty()) continue;
        if (self.DebugHelp) game.Print("<!> Activated Wilds > Activator found at [{}][{}]", activator->reel, activator->segment);
        // The post-animation is named after the activator and the banner after the converter: a
        // converter called "HP1" gives "HP1_BannerActivated".
        self.TransformData.push_back(
            {.Activator = *activator,
             .Majors = majors,
             .TransformMovie = Text(game, "FLYOUT_ASSET"),
             .PostAnimateMovie = Cat(stage.GetSymbolName(activator->index), Text(game, "POST_ANIMATE_ASSET_SUFFIX")),
             .Banner = Cat(stage.GetSymbolName(majors[1].index), "_BannerActivated")});
    }
    return !self.TransformData.empty();
}

// The duration and the post-animation switch are read once here and hold for the whole run,
// whereas Frame reads FLYOUT_DONE anew each time. The post-animation movies must be rewound
// because their end is what HandlePostAnimate waits for.
void OnStateStart(ActivatedWilds& self, State*) {
    Game& game = self.game;
    self.StartTime = game.Now();
    self.TransformDuration = Config(game).Number("FLYOUT_DURATION", 0);
    self.PostAnimate = Config(game).IsTrue("POST_ANIMATE");
    Surface& surface = SymbolSurface(game);
    for (const ActivatedTransform& record : self.TransformData) {
        game.BannerManager->GoTo(record.Banner, true);
        surface.RewindMovie(record.TransformMovie);
        surface.RewindMovie(record.PostAnimateMovie);
    }
    game.Stage->PlaySound(Text(game, "ACTIVATOR_SOUND"));
    game.Stage->RewindMovie(Text(game, "BORDER_ASSET"));
    self.TermSoundPlayed = false;
}

// Draws one fly-out at its place on the straight line between two cells and tells whether it has
// arrived. With a duration of 2 and 0.5 elapsed, progress is 0.25, so a flight from x 100 to x 500
// is drawn at 200, plus the movie's own offset.
bool EasingUpdate(ActivatedWilds& self, const host::Point& start, const host::Point& end, std::string_view movie) {
    Game& game = self.game;
    const double elapsed = game.Now() - self.StartTime;
    // The clamp holds a finished movie on its target cell while the state goes on. A duration of
    // zero or less counts as arrived at once, which also avoids the division.
    const double progress = self.TransformDuration > 0 ? std::clamp(elapsed / self.TransformDuration, 0.0, 1.0) : 1.0;
    const AssetProperties properties = game.Symbol->GetAnimationProperties(movie);
    const double x = start.x + (end.x - start.x) * progress, y = start.y + (end.y - start.y) * progress;
    SymbolSurface(game).DrawMovie(movie, x + properties.x, y + properties.y, game.Layer("SymbolAnimation") + 1, properties.scaleX,
                                  properties.scaleY, {}, nullptr);
    return progress >= 1;
}

// Moves all fly-outs by the same clock, so they arrive together whatever the distance, and keeps
// the border playing on each converter.
bool HandleEasing(ActivatedWilds& self) {
    Game& game = self.game;
    const std::string border = Text(game, "BORDER_ASSET");
    bool arrived = true;
    for (const ActivatedTransform& record : self.TransformData) {
        const host::Point from = CornerOf(game, record.Activator.reel, record.Activator.segment);
        for (const WildCell& major : record.Majors) {
            game.Symbol->Animate(major.reel, major.segment, border);
            // The call also draws, so the loop must not stop at the first fly-out still under way,
            // or the remaining ones would vanish for that frame.
            if (!self.EasingUpdate(from, CornerOf(game, major.reel, major.segment), record.TransformMovie)) arrived = false;
        }
    }
    return arrived;
}

// Replaces the converters with the post-animation, and is called on each frame until the movies of
// all pairs are done. The cells hidden here come back through ShowAll in UpdateSymbolTables.
bool HandlePostAnimate(ActivatedWilds& self) {
    Game& game = self.game;
    game.Print("Post Animate");
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    bool done = true;
    for (const ActivatedTransform& record : self.TransformData) {
        for (const WildCell& major : record.Majors) {
            if (cells[major.reel][major.segment].show) game.VisibleSymbolAttr->Hide(major.reel, major.segment);
            game.Symbol->Animate(major.reel, major.segment, record.PostAnimateMovie);
        }
        if (!SymbolSurface(game).MovieIsDone(record.PostAnimateMovie)) done = false;
    }
    return done;
}

// Writes the activator over each converter in both tables, the visible indexes and the cell
// attributes, which have to agree. The cells are shown and updated only after the writing, so a
// hidden converter reappears as the activator.
void UpdateSymbolTables(ActivatedWilds& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (const ActivatedTransform& record : self.TransformData) {
        const std::string name = game.Stage->GetSymbolName(record.Activator.index);
        for (const WildCell& major : record.Majors) {
            utility.VisibleSymbols[major.reel][major.segment] = record.Activator.index;
            SymbolCell& cell = cells[major.reel][major.segment];
            cell.index = record.Activator.index;
            cell.name = name;
        }
    }
    game.VisibleSymbolAttr->ShowAll();
    game.VisibleSymbolAttr->UpdateAll();
}

// Returning the state's own name keeps it running for another frame. The common render and the
// symbols are called first, then the fly-outs.
Ref<State> Frame(State& state) {
    ActivatedWilds& self = state.As<ActivatedWilds>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();

    const bool arrived = self.HandleEasing();
    bool done = arrived;
    if (self.PostAnimate) {
        // Arrival and FLYOUT_DONE are separate conditions. With a duration of 1 and FLYOUT_DONE at
        // 1.5, the movies have landed at 1.2 but the post-animation still waits, and the
        // short-circuit below keeps HandlePostAnimate from hiding cells early.
        const bool flownOut = game.Now() - self.StartTime > Config(game).Number("FLYOUT_DONE", 0);
        // The condition stays true for the remaining frames, so the flag limits the closing sound
        // to once per entry.
        if (flownOut && !self.TermSoundPlayed) {
            game.Stage->PlaySound(Text(game, "ACTIVATOR_SOUND_TERM"));
            self.TermSoundPlayed = true;
        }
        done = arrived && flownOut && self.HandlePostAnimate();
    }
    // A press ends the feature in this very frame, but still passes through UpdateSymbolTables
    // below, so the resulting symbols equal those of a full run.
    if (PressedSpin(game)) {
        done = true;
        if (Config(game).IsTrue("STOP_SOUNDS_ON_SLAM")) game.Stage->StopSound(Text(game, "ACTIVATOR_SOUND"));
    }
    if (!done) return self.DeriveNextState(self.Name);
    if (self.DebugHelp) game.Print("<!> Activated Wilds > State Complete");
    self.UpdateSymbolTables();
    return self.DeriveNextState(self.GetNextState());
}

// Disables the banners of all pairs before the release, so that none of them is still enabled when
// the manager moves on.
void OnStateEnd(ActivatedWilds& self, State*) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    for (const ActivatedTransform& record : self.TransformData) banners.EnableBanner(record.Banner, false);
    ReleaseToEnabledBanner(banners);
    self.TermSoundPlayed = false;
}

// Does nothing when a state of this name is already registered, so a repeated load neither inserts
// it twice nor doubles its pairs.
void Load(Game& game) {
    if (game.ShadowStates.contains("ActivatedWilds")) return;
    game.Print("<!> Activated Wilds > Initializing...");
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages{.main = scenes.GetSceneBool(Tag, "MAIN"), .bonus = scenes.GetSceneBool(Tag, "BONUS")};
    const Ref<ActivatedWilds> state = game.ShadowState->InsertAfter<ActivatedWilds>({"spin"}, stages, "ActivatedWilds", Frame);
    // Indexing the maps creates empty lists. The presence of the key is what marks a stage as
    // enabled for Setup and EntryCondition, so these lines must precede the Setup call.
    if (stages.main) state->Activators["Main"], state->Converters["Main"];
    if (stages.bonus) state->Activators["Bonus"], state->Converters["Bonus"];
    state->DebugHelp = true;
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Debug->Flags.TraceStateMachine = true;
    state->Setup = Setup;
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->HandleEasing = HandleEasing;
    state->EasingUpdate = EasingUpdate;
    state->HandlePostAnimate = HandlePostAnimate;
    state->UpdateSymbolTables = UpdateSymbolTables;
    // Runs only after the hook is assigned and the stage keys exist; without the keys it would
    // read no pairs.
    state->Setup();
    for (const std::string_view stage : {"Main", "Bonus"}) {
        const auto activators = state->Activators.find(stage);
        if (activators == state->Activators.end()) continue;
        for (int pair = 1; pair <= activators->second.size(); ++pair) {
            game.Print("<!> Activated Wilds > {} Activator: {}", stage, activators->second[pair]);
            game.Print("<!> Activated Wilds > {} Converter: {}", stage, state->Converters.find(stage)->second[pair]);
        }
    }
    game.Print("<!> Activated Wilds > Enabled for Main? {}", stages.main);
    game.Print("<!> Activated Wilds > Enabled for Bonus? {}", stages.bonus);
    game.Print("<!> Activated Wilds > Setup Complete.");
}

const Module module{"ActivatedWilds", Load};

}  // namespace
}  // namespace rw
