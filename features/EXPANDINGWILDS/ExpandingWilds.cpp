// "ExpandingWildsFeature", after the layout's INSERT_AFTER_STATES: the expansion movies play over the reels, the symbols
// beneath fade or hide, the trigger banner holds, and the covered cells may become the wild before the awards are presented.
// The spin input cuts it short.
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// Runs the state that lays the expansion movies over the resting reels, and builds it from the
// layout. Load installs the hooks and runs Setup, which reads the configuration, makes one
// expansion record and has CreateState insert the state after the configured ones. On entry the
// state turns matching cells into movie positions and marks the covered symbols to fade or hide;
// the frame function then draws symbols, banner and movies until the record finishes or spin is
// pressed. Conversion to the wild happens as a record finishes, so the grid is rewritten before
// the next state begins.
constexpr std::string_view Banner = "FGEWTriggeredBanner";

// The options of the TYPE sub-table; absent where the layout has no such table.
const Tree& TypeTable(Game& game) {
    return ExpandingConfig(game).At(ExpandingWildsOf(game).type);
}

// A cell's symbol, for every resting cell of the stage in reel order and rows from the top.
template <class Visitor>
void ForEachRestingCell(Game& game, Visitor visit) {
    // The visitor returns true to end the walk early. Cells that FindCell does not find are passed
    // over, so the visitor gets existing cells only.
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    const Settings& settings = *game.Settings2;
    for (int reel = 1; reel <= settings.reel.size(); ++reel)
        for (int row = 1; row <= settings.reel[reel].size(); ++row)
            if (const int* const symbol = FindCell(visible, reel, row))
                if (visit(reel, row, *symbol)) return;
}

// One symbol with the trigger attribute is enough, and the walk stops there. A match does not
// promise a movie: a leftward record ignores a trigger on reel 1, and the state then ends on its
// first frame because there is nothing to play.
bool EntryCondition(InsertedState& self, std::string_view) {
    Game& game = self.game;
    const ExpandingWilds& feature = ExpandingWildsOf(game);
    if (feature.debug) game.Print("Checking for wilds");
    bool found = false;
    ForEachRestingCell(game, [&](int reel, int row, int symbol) {
        if (!game.Symbol->Attr(symbol, feature.triggerAttribute)) return false;
        if (feature.debug) game.Print("Found wild at [{}][{}]", reel, row);
        return found = true;
    });
    return found;
}

// The covered cells fade one after another by their distance from the trigger; in cascade mode a later position's wait
// begins as the movie before it ends.
void CoverSymbols(ExpandingWildsState& self, Expansion& expansion, bool fade, bool hide) {
    Game& game = self.game;
    // The offset applies in cascade mode only; otherwise all movies start together and the fades
    // count from the state's start.
    const bool cascade = ExpandingConfig(game).IsTrue("CASCADE_EXPANSION_MOVIES");
    for (int index = 1; index <= expansion.MoviePositions.size(); ++index) {
        const MoviePosition& position = expansion.MoviePositions[index];
        double offset = 0;
        if (cascade && index > 1) offset = game.Stage->GetMovieDuration(AssetName(game, *expansion.MoviePositions[index - 1].Asset));
        // Passing Vertical as withTrigger means a vertical trigger's own cell is hidden along with
        // its reel, while a horizontal trigger's cell is left out and stays drawn under the movie.
        for (const CoveredCell& cell : CoveredCells(game, expansion, position, expansion.Vertical)) {
            // The distance picks the SYMBOL<d> entry for the fade: a trigger on reel 4 gives reel
            // 3 distance 1 and reel 2 distance 2. Distance 0 is the trigger itself, which does not
            // fade.
            const int distance =
                expansion.Vertical ? std::abs(cell.segment - *position.StartSegment) : std::abs(cell.reel - position.StartReel);
            if (fade && distance > 0)
                StartFade(game, cell.reel, cell.segment, self.startTime + offset, distance);
            else if (hide && !fade)
                game.VisibleSymbolAttr->Hide(cell.reel, cell.segment);
        }
    }
}

// "<BASE_ASSET>", else the one of the largest expansion, else the first of the positions that the stage has.
std::optional<std::string> PresentationSound(Game& game, const Expansion& expansion) {
    // The largest expansion must be known by now, so Reset has to run on the record before this.
    // With expansions 1 and 3 the second choice is the base name followed by 3.
    GameStage& stage = *game.Stage;
    const std::string& base = ExpandingWildsOf(game).baseAsset;
    if (stage.SoundExists(base)) return base;
    if (const std::string largest = Cat(base, expansion._largestExpansion); stage.SoundExists(largest)) return largest;
    for (const MoviePosition& position : expansion.MoviePositions)
        if (const std::string sound = Cat(base, position.Expansion); stage.SoundExists(sound)) return sound;
    return std::nullopt;
}

void OnStateStart(ExpandingWildsState& self, State*) {
    Game& game = self.game;
    const ExpandingWilds& feature = ExpandingWildsOf(game);
    // All fade times and the time passed to Process are measured from this one reading of the
    // clock.
    self.startTime = game.Now();
    const Tree& options = TypeTable(game);
    // A missing sub-table is only logged. Fade and hide then stay off, and the movies still play
    // over fully drawn symbols.
    if (!options.IsTable()) {
        game.Print(
            " <!> ExpandingWildsFeature > Issue with Layout under EXPANDING_WILDS_CONFIG.TYPE - Associated Sub-Tag does not exist!!");
        game.Print(" <!> ExpandingWildsFeature > Specified Config type: {}", feature.type);
    }
    const bool fade = options.IsTable() && options.IsTrue("FADE");
    const bool hide = options.IsTable() && options.IsTrue("HIDE_STATICS_UNDER_EXPAND");
    const bool cascade = ExpandingConfig(game).IsTrue("CASCADE_EXPANSION_MOVIES");
    for (const Ref<Expansion>& expansion : self.Expansions) {
        // The record outlives the spin, so the positions of the previous run must go before new
        // ones are collected; otherwise old movies would play again.
        expansion->MoviePositions.clear();
        expansion->updatedSymbols = false;
        ForEachRestingCell(game, [&](int reel, int row, int symbol) {
            // PreProcess may still decline a matching cell, for example when another trigger in
            // the row takes precedence. The visitor returns false so that the walk reaches every
            // cell.
            if (expansion->Compare(symbol)) expansion->PreProcess(reel, row);
            return false;
        });
        // Reset comes after the positions are collected, because it rewinds their components and
        // works out the largest expansion from them.
        expansion->Reset();
    }
    // A run cut short by the spin input can leave cells marked as fading. The marks are cleared
    // here, before CoverSymbols sets the new ones.
    for (List<SymbolCell>& reel : game.Utility().SymbolAttr())
        for (SymbolCell& cell : reel) cell.Ext<ExpansionFade>().fade = false;
    for (const Ref<Expansion>& expansion : self.Expansions) {
        // In cascade mode each position carries its own sound, started with its movie, so no
        // common sound is played here.
        if (!cascade)
            if (const std::optional<std::string> sound = PresentationSound(game, *expansion)) game.Stage->PlaySound(*sound);
        CoverSymbols(self, *expansion, fade, hide);
    }
}

void StopSounds(Game& game, const Expansion& expansion) {
    GameStage& stage = *game.Stage;
    const std::string& base = ExpandingWildsOf(game).baseAsset;
    const bool cascade = ExpandingConfig(game).IsTrue("CASCADE_EXPANSION_MOVIES");
    // The names are tried in the same order as in PresentationSound, so that the sound chosen
    // there is the one looked for first.
    if (stage.SoundExists(base)) return stage.StopSound(base);
    // The largest expansion's sound is a common sound of the simultaneous mode; in cascade mode
    // the loop below stops the positions' own sounds instead.
    if (const std::string largest = Cat(base, expansion._largestExpansion); !cascade && stage.SoundExists(largest))
        return stage.StopSound(largest);
    for (const MoviePosition& position : expansion.MoviePositions)
        if (position.Sound) stage.StopSound(AssetName(game, *position.Sound));
}

// The symbols are drawn before the expansions' frame: a cell hidden under a movie stays hidden on the last frame too, and
// shows again only as the state ends.
Ref<State> FeatureFrame(ExpandingWildsState& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    self.DrawSymbols();
    // The banner is requested again on every frame, which holds it for as long as the state runs.
    game.BannerManager->GoTo(Banner, true);
    bool finished = true;
    // There is no early exit from this loop: Process also draws the record's movies, so each
    // record needs its call on every frame. The state finishes only when all of them report true
    // in the same frame.
    for (const Ref<Expansion>& expansion : self.Expansions) {
        if (expansion->Process(game.Now() - self.startTime))
            self.UpdateSymbolTables(*expansion);
        else
            finished = false;
    }
    // Skipping the movies must not change the result, so records that have not yet converted their
    // cells do so now. The updatedSymbols flag keeps a record that finished in this same frame
    // from being converted twice.
    if (game.Platform->Input->SpinPressed()) {
        finished = true;
        for (const Ref<Expansion>& expansion : self.Expansions) {
            if (!expansion->updatedSymbols) self.UpdateSymbolTables(*expansion);
            StopSounds(game, *expansion);
        }
    }
    // Naming the state itself keeps it running for another frame.
    return self.DeriveNextState(finished ? self.GetNextState() : self.Name);
}

// The symbol is held in two places, the visible grid and the cell's attributes. Both are written
// together, with the name, so that evaluation and drawing do not disagree.
void WriteSymbol(Game& game, int reel, int row, int symbol) {
    StageUtility& utility = game.Utility();
    utility.VisibleSymbols[reel][row] = symbol;
    SymbolCell& cell = utility.SymbolAttr()[reel][row];
    cell.index = symbol;
    cell.name = game.Stage->GetSymbolName(symbol);
}

// Index 0 asks for the first symbol with the attribute. Callers must check for a negative result,
// which they take to mean that the stage has none.
int FirstSymbolWith(Game& game, std::string_view attribute) {
    return Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), attribute, 0);
}

// Which cells become the wild does not depend on the threshold: a leftward record converts its row to reel 2, a rightward
// one to the last reel, whatever its movie covers.
void UpdateSymbolTables(ExpandingWildsState& self, Expansion& expansion) {
    Game& game = self.game;
    const Tree& config = ExpandingConfig(game);
    // With conversion switched off, updatedSymbols stays false; a later call comes back here and
    // does nothing.
    if (!config.IsTrue("CONVERT_SEGMENTS_TO_WILD")) return;
    const ExpandingWilds& feature = ExpandingWildsOf(game);
    const int wild = FirstSymbolWith(game, feature.convertAttribute);
    // The check must precede the writes, or a negative index would end up in the grid.
    if (wild < 0)
        Fail("no symbol of the {} stage has the attribute \"{}\" that SYMBOL_ATTR_TO_CONVERT names", game.StageName(),
             feature.convertAttribute);
    if (feature.debug) {
        game.Print("Wild index in {} is: {}", game.StageName(), wild);
        game.Print("Wild name in {} is: {}", game.StageName(), game.Stage->GetSymbolName(wild));
    }
    for (const MoviePosition& position : expansion.MoviePositions) {
        // The trigger's own cell is included, so it becomes the converted symbol as well.
        for (const CoveredCell& cell : CoveredCells(game, expansion, position, true)) WriteSymbol(game, cell.reel, cell.segment, wild);
        // Vertical records stop here, since the end reel has a meaning for horizontal ones only.
        if (expansion.Vertical || !config.IsTrue("CONVERT_FIRST_SEGMENT_TO_WILD")) continue;
        const int base = FirstSymbolWith(game, config.Text("FIRST_SYMBOL_BASE_ATTR"));
        if (base < 0) Fail("no symbol of the {} stage has the attribute that FIRST_SYMBOL_BASE_ATTR names", game.StageName());
        // This overwrites the wild just written at the end reel, so it has to follow the loop
        // above. The symbol is chosen by expansion: with a base index of 12 and an expansion of 3
        // the cell gets symbol 15, so the symbols for the different expansions must follow the
        // base one in index order.
        WriteSymbol(game, expansion.EndReel, position.Segment, base + position.Expansion);
    }
    expansion.updatedSymbols = true;
}

// A fading cell is drawn at its alpha until the alpha reaches 0, and hidden from then on.
void DrawSymbols(ExpandingWildsState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The bonus utility's sprites take precedence when it has any.
    rw::DrawSymbols& sprites = game.BonusUtility->DrawSymbols ? *game.BonusUtility->DrawSymbols : *utility.DrawSymbols;
    GameStage& stage = *game.Stage;
    const double now = game.Now();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int row = 1; row <= stage.GetSegmentCount(reel); ++row) {
            SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, row);
            // Cells not marked to show are skipped, which leaves their place to the movie above.
            if (!cell || !cell->show) continue;
            double alpha = 1;
            ExpansionFade& fade = cell->Ext<ExpansionFade>();
            if (fade.fade && now >= fade.fadeStart) {
                // fadeEnd is a length, not a clock time. A fade that starts at 2.0 and lasts 0.5
                // has alpha 0.5 at 2.25. A length of 0 gives alpha 0 at once and avoids dividing
                // by zero.
                alpha = fade.fadeEnd > 0 ? 1 - (now - fade.fadeStart) / fade.fadeEnd : 0;
                if (alpha <= 0) {
                    alpha = 0;
                    // Clearing the mark makes the hiding happen once per fade.
                    fade.fade = false;
                    game.VisibleSymbolAttr->Hide(reel, row);
                }
            }
            game.Symbol->Draw(reel, row, sprites.GetSpriteForSegment(reel, row), std::nullopt, alpha);
        }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

// The banner leaves the cycle, though it stays current until the banner manager moves on.
void OnStateEnd(ExpandingWildsState& self, State*) {
    Game& game = self.game;
    // Undoes the hiding done by the fades and by HIDE_STATICS_UNDER_EXPAND; without it the covered
    // cells would stay invisible in the states that follow.
    game.VisibleSymbolAttr->ShowAll();
    game.BannerManager->EnableBanner(Banner, false);
}

Ref<ExpandingWildsState> CreateState(Game& game, const ExpansionList& expansions, const BodyOf<&InsertedState::EntryCondition>& entry) {
    ExpandingWilds& feature = ExpandingWildsOf(game);
    if (feature.debug)
        for (const std::string& state : feature.insertAfterStates) game.Print("Creating ExpandingWilds state after: {}", state);
    // The list counts from 1 and its first entry is read below, so an empty list has to be refused
    // here.
    if (feature.insertAfterStates.empty()) Fail("GAME_FEATURE.EXPANDING_WILDS_CONFIG has no INSERT_AFTER_STATES");
    const Stages stages{.main = feature.main, .bonus = feature.bonus};
    ShadowStateLibrary& library = *game.ShadowState;
    const Ref<ExpandingWildsState> state =
        library.InsertAfter<ExpandingWildsState>({feature.insertAfterStates[1]}, stages, "ExpandingWildsFeature", FeatureFrame);
    // The one template follows every further state too.
    for (int target = 2; target <= feature.insertAfterStates.size(); ++target) {
        // Both lists get the same state object rather than a new one, so the hooks set below serve
        // every insertion.
        if (stages.main) library.mainInsertions.push_back({feature.insertAfterStates[target], state, false});
        if (stages.bonus) library.bonusInsertions.push_back({feature.insertAfterStates[target], state, false});
    }
    // The hooks and records must be in place before the stages take their copies at boot.
    state->EntryCondition = entry;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->Expansions = expansions;
    state->DrawSymbols = DrawSymbols;
    state->UpdateSymbolTables = UpdateSymbolTables;
    return state;
}

// An absent key gives empty text, so optional settings need no check at the call.
std::string TextOf(const Tree& config, std::string_view key) {
    const Tree& value = config.At(key);
    return value.IsAbsent() ? "" : std::string(value.Text());
}

void Setup(Game& game) {
    ExpandingWilds& feature = ExpandingWildsOf(game);
    // The conversion works on a clone, so the layout's own table stays as it was read.
    const Tree config = ConvertTableTypes(LayoutScenes(game).GetTagAsTable("GAME_FEATURE").At("EXPANDING_WILDS_CONFIG").Clone());
    const Tree& states = config.At("INSERT_AFTER_STATES");
    // The setting may be a table of names or a single name. Clearing first keeps a repeated Setup
    // from adding the names twice.
    feature.insertAfterStates.clear();
    if (states.IsTable())
        for (const Tree& state : states.Items()) feature.insertAfterStates.push_back(std::string(state.Text()));
    else if (!states.IsAbsent())
        feature.insertAfterStates.push_back(std::string(states.Text()));
    feature.triggerAttribute = TextOf(config, "SYMBOL_ATTR_TO_TRIGGER");
    feature.convertAttribute = TextOf(config, "SYMBOL_ATTR_TO_CONVERT");
    feature.baseAsset = TextOf(config, "BASE_ASSET");
    feature.main = config.IsTrue("MAIN");
    feature.bonus = config.IsTrue("BONUS");
    feature.type = TextOf(config, "TYPE");
    feature.animateLargeMovie = config.IsTrue("ANIMATE.USE_LARGE_MOVIE");
    feature.winCycleLargeMovie = config.IsTrue("WINCYCLE.USE_LARGE_MOVIE");
    const Tree& options = config.At(feature.type);
    // Without MAX_EXPANSION the limit stays unset and the record maker falls back to the number of
    // reels. A fractional value is cut down, so 2.9 becomes 2.
    if (const std::optional<double> most = options.IsTable() ? options.FindNumber("MAX_EXPANSION") : std::nullopt)
        feature.maxExpansion = static_cast<int>(*most);
    // Upper-casing lets the layout write the direction in either case. A missing TYPE sub-table
    // leaves the direction empty, which ends in the failure below.
    feature.direction = options.IsTable() ? ToUpper(options.Text("DIRECTION", "")) : "";
    // Must be read before the record is made, since both the record maker and CreateState consult
    // it.
    feature.debug = config.IsTrue("DEBUG_HELP");

    Ref<Expansion> expansion;
    if (feature.direction == "LEFT")
        expansion = feature.LeftwardExpansion(feature.triggerAttribute, feature.baseAsset, feature.maxExpansion);
    if (feature.direction == "RIGHT")
        expansion = feature.RightwardExpansion(feature.triggerAttribute, feature.baseAsset, feature.maxExpansion);
    if (feature.direction == "VERTICAL")
        expansion = feature.VerticalExpansion(feature.triggerAttribute, feature.baseAsset, feature.maxExpansion);
    if (!expansion)
        Fail("GAME_FEATURE.EXPANDING_WILDS_CONFIG.{}.DIRECTION is \"{}\", which is none of LEFT, RIGHT and VERTICAL", feature.type,
             feature.direction);
    feature.State = feature.CreateState({expansion}, EntryCondition);
}

// Setup calls CreateState and one of the three record makers, so the hooks here come first, and
// the record makers must already have been set by their own module.
void Load(Game& game) {
    ExpandingWilds& feature = ExpandingWildsOf(game);
    feature.Setup = Setup;
    feature.CreateState = CreateState;
    feature.Setup();
    // The type is compared as written, without the upper-casing that the direction gets. Any other
    // type loads none of these states.
    if (feature.type == "HORIZONTAL") {
        if (feature.animateLargeMovie) game.Load("MainStates/HorizontalAnimate");
        if (feature.winCycleLargeMovie) game.Load("MainStates/HorizontalWinCycle");
    } else if (feature.type == "VERTICAL") {
        if (feature.animateLargeMovie) game.Load("MainStates/VerticalAnimate");
        if (feature.winCycleLargeMovie) game.Load("MainStates/VerticalWinCycle");
    }
}

const Module module{"ExpandingWilds", Load};

}  // namespace

ExpandingWilds& ExpandingWildsOf(Game& game) {
    return game.Ext<ExpandingWilds>();
}

std::string AssetName(Game& game, const Component& component) {
    // A component whose asset currently resolves to nothing gives an empty name.
    return component.Asset.Get(game).value_or("");
}

const Tree& ExpandingConfig(Game& game) {
    return game.LYT.Find("FEATURE.EXPANDING_WILDS_CONFIG");
}

int ExpansionLayer(Game& game) {
    // The SymbolAnimation layer is looked up on every call, even when the layout defines
    // ExpandingWilds, because it is passed as an argument.
    return game.LayerOr("ExpandingWilds", game.Layer("SymbolAnimation"));
}

// SYMBOL<d> of ADJACENT_SYMBOL_FADES: when, after the fade's start, a cell d reels (or rows) from the trigger starts to fade,
// and for how long.
void StartFade(Game& game, int reel, int row, double start, int distance) {
    // With a start of 10, a START_TIME of 0.3 and a DURATION of 0.5, the cell fades from 10.3 to
    // 10.8. Both default to 0, so an entry without them makes the cell vanish right at the start.
    const Tree& fades = ExpandingConfig(game).At("ADJACENT_SYMBOL_FADES").At(Cat("SYMBOL", distance));
    ExpansionFade& fade = game.Utility().SymbolAttr()[reel][row].Ext<ExpansionFade>();
    fade.fade = true;
    fade.fadeStart = start + fades.Number("START_TIME", 0);
    fade.fadeEnd = fades.Number("DURATION", 0);
}

List<CoveredCell> CoveredCells(Game& game, const Expansion& expansion, const MoviePosition& position, bool withTrigger) {
    List<CoveredCell> cells;
    if (expansion.Vertical) {
        // Vertical cells come in row order from the top, with the trigger in its natural place.
        // For a trigger on row 2 of 3, leaving it out gives rows 1 and 3.
        for (int row = 1; row <= game.Stage->GetSegmentCount(position.StartReel); ++row)
            if (withTrigger || row != position.StartSegment) cells.push_back({position.StartReel, row});
        return cells;
    }
    // The direction follows from where the trigger stands relative to the end reel. A leftward
    // trigger on reel 4 covers reels 3 and 2; a rightward one on reel 2 of 5 covers 3, 4 and 5.
    // The movie's threshold plays no part.
    const int step = position.StartReel <= expansion.EndReel ? 1 : -1;
    if (withTrigger) cells.push_back({position.StartReel, position.Segment});
    if (position.StartReel != expansion.EndReel)
        for (int reel = position.StartReel + step; reel != expansion.EndReel + step; reel += step)
            cells.push_back({reel, position.Segment});
    return cells;
}

}  // namespace rw
