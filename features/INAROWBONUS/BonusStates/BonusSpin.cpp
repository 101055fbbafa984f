// The bonus spin reveals the act's cells one by one along the path in place of spinning the reels; a cell that completes a
// run holds the reveals until the reveal state has presented the run.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/ReelSpinSound.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

constexpr int RevealMovies = 9;

std::optional<std::string> GetAvailableMovie(Spin& self) {
    List<std::string>& pool = self.Ext<InARowSpin>().dead;
    if (pool.empty()) {
        self.game.Print("<!> In-A-Row-Bonus: Out of available movies for SymbolReveal");
        return std::nullopt;
    }
    return pool.Remove(1);
}

// Shows the cell's symbol at once, under its reveal movie where one is free. A trigger cell met on the path holds the
// reveals after it; the first cell of the spin holds none.
void RevealCell(Spin& self, int reel, int segment, bool holds = true) {
    Game& game = self.game;
    InARowSpin& spin = self.Ext<InARowSpin>();
    const std::optional<std::string> movie = spin.GetAvailableMovie();
    game.Stage->PlaySound("Explode", std::nullopt);
    UpdateSymbol(game, reel, segment);
    // Without a free movie the cell is shown bare, and its run is presented at once.
    if (!movie) {
        if (holds && IsTriggerCell(game, reel, segment)) spin.goToRevealState = true;
        spin.revealSegments.push_back({.r = reel, .s = segment, .done = true});
        return;
    }
    spin.revealSegments.push_back({.r = reel, .s = segment, .movie = *movie});
    if (holds && IsTriggerCell(game, reel, segment)) spin.goToRevealState = true;
}

std::string DoRenderOp(Spin& self) {
    Game& game = self.game;
    InARowSpin& spin = self.Ext<InARowSpin>();
    std::string result = self.Name;
    const int layer = game.Layer("SymbolAnimation");
    List<CellReveal> running;
    for (CellReveal& reveal : spin.revealSegments) {
        if (!reveal.done && !reveal.movie.empty() && !SymbolSurface(game).MovieIsDone(reveal.movie)) {
            game.Symbol->Animate(reveal.r, reveal.s, reveal.movie, false, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            running.push_back(reveal);
            continue;
        }
        if (!reveal.movie.empty()) {
            SymbolSurface(game).RewindMovie(reveal.movie);
            spin.dead.push_back(reveal.movie);
        }
        reveal.done = true;
        if (IsTriggerCell(game, reveal.r, reveal.s)) result = "InARowReveal";
    }
    spin.revealSegments = std::move(running);
    if (game.Now() - spin.revealStart > spin.revealDelay && !spin.goToRevealState) {
        spin.revealStart = game.Now();
        std::optional<PathStep> step;
        if (spin.currentReel) step = DoIncrement(game, *spin.currentReel, spin.currentSegment, spin.currentReelIncrement);
        if (step) {
            spin.currentReel = step->reel;
            spin.currentSegment = step->segment;
            spin.currentReelIncrement = step->increment;
            RevealCell(self, step->reel, step->segment);
        } else {
            spin.currentReel.reset();
            if (!spin.waitTimer) spin.waitTimer = game.Now();
        }
    }
    return result;
}

Ref<State> RevealFrame(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    InARowSpin& spin = self.Ext<InARowSpin>();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    DrawWinBoxes(game);
    DrawRowBanners(game);
    std::string next = spin.DoRenderOp();
    if (!spin.currentReel && spin.revealSegments.empty() && next != "InARowReveal" && spin.waitTimer && game.Now() - *spin.waitTimer > 0.5)
        next = self.DetermineNextState();
    if (self.Ext<SpinSound>().Slammed) spin.revealDelay = InARowConfig(game, "SLAMMED_SPIN_DELAY");
    return self.DeriveNextState(next);
}

void RevealStart(Spin& self, State* previous) {
    Game& game = self.game;
    InARowSpin& spin = self.Ext<InARowSpin>();
    spin.revealStart = game.Now();
    spin.waitTimer.reset();
    spin.goToRevealState = false;
    if (IsNamed(previous, "InARowReveal")) return;
    spin.revealDelay = InARowConfig(game, "SPIN_DELAY");
    spin.InARowBonus_OnStateStart(previous);
    Reset(game);
    SetSymbolMatrix(game, ReplacementOf(game));
    PopulateBundles(game);
    game.Event->Trigger("SpinStateStarted");
    spin.currentReel = InARowReels(game);
    spin.currentSegment = 1;
    spin.currentReelIncrement = -1;
    spin.revealSegments.clear();
    spin.dead.clear();
    for (int movie = 1; movie <= RevealMovies; ++movie) spin.dead.push_back(Cat("SymbolReveal", movie));
    RevealCell(self, *spin.currentReel, 1, false);
}

void RevealEnd(Spin& self, State*) {
    self.game.Event->Trigger("SpinStateEnded");
}

// The reels stay still: only the spin sound's fade and the animate matrix.
void SpinBegin(Spin& self) {
    self.HandleSpinFadeSound();
    self.game.Utility().ClearAnimateMatrix();
}

void Load(Game& game) {
    Spin& spin = *game.BonusStates.spin;
    InARowSpin& reveal = spin.Ext<InARowSpin>();
    reveal.InARowBonus_OnStateStart = spin.OnStateStart.Get();
    reveal.DoRenderOp = DoRenderOp;
    reveal.GetAvailableMovie = GetAvailableMovie;
    spin.exec = RevealFrame;
    spin.OnStateStart = RevealStart;
    spin.OnStateEnd = RevealEnd;
    spin.SpinBegin = SpinBegin;
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
