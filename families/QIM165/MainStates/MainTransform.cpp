// The transform: whole-reel stacks of one major on two or more reels play the transform movie, and 0.75 s after it starts
// each such reel shows one tall stacked symbol. Nothing else changes when this module loads; a spin that names the state
// leads to it.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

// Finds the groups of reels stacked with one major, picks one symbol for the sound and the banner,
// and plays a movie over the groups until it ends or spin is pressed. The start clears the stage's
// table, fills it and then chooses highestSymbol, which the banner step reads, so that order must
// stay. Each frame draws the resting symbols and the common render before it leaves or moves the
// movie on. The spin also calls the fill by itself, to decide whether to enter this state.
constexpr std::string_view TransformMovie = "StackTransform";

std::string SymbolName(Game& game, int symbol) {
    return game.Stage->GetSymbolName(symbol);
}

// Takes the stacked number, not the plain one: the offset comes off first, so the sound bears the
// plain symbol's name.
std::string TransformSound(Game& game, int stacked) {
    return Cat(SymbolName(game, stacked - StackedOffset), "Transform");
}

// Compares the column with its top segment, counted from 1, so the reel needs at least one
// segment. One differing symbol is enough to fail it. The top symbol comes back even when the
// answer is false.
std::pair<bool, int> IsStack(Transform& self, int reel) {
    Game& game = self.game;
    const List<int>& column = game.Utility().VisibleSymbols[reel];
    const int symbol = column[1];
    if (!game.Stage->CheckSymbolAttr(symbol, "Major")) return {false, symbol};
    for (int segment = 2; segment <= column.size(); ++segment)
        if (column[segment] != symbol) return {false, symbol};
    return {true, symbol};
}

// A symbol's group starts at its first stacked reel and takes every later stacked reel of it, adjacent or not.
void FillTransformTable(Transform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The fill adds groups and sets transform to true, but removes nothing and never sets it to
    // false. The spin and this state's start therefore clear the table and the flag before they
    // call it.
    TransformTable& table = Transforms(utility);
    const int reels = utility.VisibleSymbols.size();
    table.currentStacks = List<bool>::Filled(reels, false);
    for (int reel = 1; reel < reels; ++reel) {
        const auto [stack, symbol] = self.IsStack(reel);
        // A symbol already in the table had all its reels collected at its first one. With stacks
        // of majors 3, 3, 4, 3, 4 on five reels, reel 1 collects 1, 2 and 4, reel 2 is skipped,
        // and reel 3 collects 3 and 5.
        if (!stack || table.transformTable.contains(symbol)) continue;
        List<int> collected{reel};
        for (int later = reel + 1; later <= reels; ++later) {
            const auto [alsoStack, other] = self.IsStack(later);
            if (alsoStack && other == symbol) collected.push_back(later);
        }
        if (collected.size() < 2) continue;
        for (const int member : collected) (*table.currentStacks)[member] = true;
        // The key stays the plain symbol, because the next spin writes it back over the group's
        // reels; the entry itself holds the stacked number.
        table.transformTable[symbol] = {.symbol = symbol + StackedOffset, .reels = std::move(collected)};
        self.transform = true;
    }
}

// The group with the most reels, the lower stacked symbol between equals; a paying scatter award overrides it.
void PlayTransformSound(Transform& self) {
    // Without a transform highestSymbol keeps its earlier value, which is why HandleBanners tests
    // the transform flag as well.
    if (!self.transform) return;
    Game& game = self.game;
    const TransformGroup* chosen = nullptr;
    for (const auto& [plain, group] : Transforms(game.Utility()).transformTable)
        if (!chosen || group.reels.size() > chosen->reels.size()) chosen = &group;
    if (chosen) self.highestSymbol = chosen->symbol;
    for (const host::Award& award : game.CurrentAct().awards)
        if (award.outcomeType == "ScatterRecord" && award.win > 0 && award.type && *award.type >= 0) {
            self.highestSymbol = *award.type + StackedOffset;
            break;
        }
    if (self.highestSymbol) game.Stage->PlaySound(TransformSound(game, *self.highestSymbol));
}

void HandleBanners(Transform& self) {
    Game& game = self.game;
    TransformTable& table = Transforms(game.Utility());
    if (!self.transform || !self.highestSymbol) {
        table.currentStackBanner.reset();
        return;
    }
    BannerManager& banners = *game.BannerManager;
    banners.timer = banners.lastTime = game.Now();
    banners.alpha = 0;
    const int plain = *self.highestSymbol - StackedOffset;
    // Recorded even when the banner is not shown below, and as the plain number, from which the
    // next spin builds the name of the banner to switch off.
    table.currentStackBanner = plain;
    // The bell's free-games banner stays over an act that leads into the bonus.
    if (game.CurrentAct().nextStageKey != "Bonus") banners.GoTo(Cat("Stacked", SymbolName(game, plain)), true);
}

Grid<bool>& MarkWinningSegments(Transform& self) {
    Game& game = self.game;
    Grid<bool>& winners = game.Ext<TransformWinners>().winningSymbols;
    const int reels = game.Utility().VisibleSymbols.size();
    // Starts again from empty reels, so no cell of an earlier act stays marked; Grow below
    // lengthens a reel as far as the marked segment.
    winners = Grid<bool>::Filled(reels);
    WinCycle& winCycle = *game.MainStates.winCycle;
    const List<host::Award>& awards = game.CurrentAct().awards;
    for (int index = 1; index <= awards.size(); ++index) {
        const host::Award& award = awards[index];
        // The first award counts whatever its type, later ones only if they are scatter awards.
        if (index != 1 && award.outcomeType != "ScatterRecord") continue;
        winCycle.MarkWinningSegments(&award);
        for (const host::Cell& cell : award.involved)
            if (cell.reel + 1 <= reels) winners[cell.reel + 1].Grow(cell.segment + 1) = true;
    }
    return winners;
}

void DrawResting(Transform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Grid<bool>& winners = game.Ext<TransformWinners>().winningSymbols;
    DrawSymbols& drawer = *game.MainUtility->DrawSymbols;
    const int above = game.Layer("SymbolAnimation") + 1, resting = game.Layer("SymbolStatic");
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!cell.show) return;
        // Unmarked cells and reels shorter than the segment read as not winning. A winner goes on
        // the layer that the transform movie uses, one above SymbolAnimation.
        const bool winner = winners.ValueOr(reel).ValueOr(segment, false);
        game.Symbol->Draw(reel, segment, drawer.GetSpriteForSegment(reel, segment), winner ? above : resting);
    });
}

void DimNonWinningSymbols(Transform& self) {
    Game& game = self.game;
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
}

void SwapNow(Transform& self) {
    // The exchange clears the flag, so the symbols are swapped at most once per start, whether the
    // delay or the end of the state gets here first.
    if (!std::exchange(self.swap, false)) return;
    ApplyTransform(self.game);
}

// The state ends by the movie's end (a missing movie is done at once) or a spin press. However it ends, the stacked symbols
// are shown: a movie shorter than the swap delay would otherwise leave the stacked reels with their lower segments hidden
// under a plain symbol.
void DoTransform(Transform& self) {
    // With no group there is nothing to swap, so the state finishes without calling
    // ApplyTransform.
    if (!self.transform) {
        self.Finished = true;
        return;
    }
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Settings& settings = *game.Settings2;
    const Point offset = settings.Ext<StackSettings>().stackTransformOffset;
    const int layer = game.Layer("SymbolAnimation") + 1;
    for (const auto& [plain, group] : Transforms(game.Utility()).transformTable) {
        for (const int reel : group.reels) {
            const CellPoint& top = settings.Cell(reel, 1);
            stage.DrawMovie(TransformMovie, top.x + offset.x, top.y + offset.y, layer, 1, 1);
        }
        if (stage.MovieIsDone(TransformMovie)) self.Finished = true;
    }
    if (self.swap && game.Now() - self.transformTimer > TransformSwapDelay) SwapNow(self);
    // A press 0.2 s in comes before the swap delay: the sound stops, Finished is set, and the last
    // line swaps at once.
    if (game.Platform && game.Platform->Input && game.Platform->Input->SpinPressed()) {
        if (self.highestSymbol) stage.StopSound(TransformSound(game, *self.highestSymbol));
        self.Finished = true;
    }
    if (self.Finished) SwapNow(self);
}

void OnStateStart(Transform& self, State*) {
    Game& game = self.game;
    self.Finished = false;
    self.transform = false;
    self.swap = true;
    self.transformTimer = game.Now();
    Transforms(game.Utility()).transformTable.clear();
    self.FillTransformTable();
    self.PlayTransformSound();
    self.HandleBanners();
    // Rewound so that the end of an earlier play does not count as the end of this one.
    game.Stage->RewindMovie(TransformMovie);
    const host::Voice music = game.MainUtility->UnderscoreVoice;
    if (game.StageName() == "Main" && music && self.transform)
        game.Stage->SetVoiceVolume(music, game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BASE_TRANSFORM"));
    // Runs without a transform too, since the frame draws the resting symbols from this grid
    // either way.
    self.MarkWinningSegments();
}

// The bell has rung already when the transform follows it.
std::string DetermineNextState(Transform& self) {
    // The spin stores its own choice before it diverts here, and this state hands that choice
    // back.
    const Ref<Spin> spin = self.game.StageState(&StageStates::spin);
    const std::string& next = spin->Ext<TransformSpin>().OrigNextState;
    return next == "bell" ? "animate" : next;
}

Ref<State> Frame(Transform& self) {
    Game& game = self.game;
    self.DrawSymbols();
    (*game.Utility().CommonRender)();
    // Tested before DoTransform, so the frame that finishes still returns this state, and the next
    // one draws the swapped symbols once before it leaves.
    if (self.Finished) return self.DeriveNextState(self.DetermineNextState());
    self.DoTransform();
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    const Ref<Transform> state = game.Make<Transform>("transform");
    Transform& transform = *state;
    transform.exec = Frame;
    transform.OnStateStart = OnStateStart;
    transform.DetermineNextState = DetermineNextState;
    transform.FillTransformTable = FillTransformTable;
    transform.IsStack = IsStack;
    transform.DoTransform = DoTransform;
    transform.HandleBanners = HandleBanners;
    transform.PlayTransformSound = PlayTransformSound;
    transform.DrawSymbols = DrawResting;
    transform.MarkWinningSegments = MarkWinningSegments;
    transform.DimNonWinningSymbols = DimNonWinningSymbols;
    // Added with its hooks already set; the spin finds it by the name "transform", and the bonus
    // module copies it from that slot.
    game.MainStates.Add(state);
}

const Module module{"MainStates/MainTransform", Load};

}  // namespace

}  // namespace rw
