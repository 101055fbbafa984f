// The mystery reveal after an explosion: each exploding cell turns into an empty mystery or a credit value ("revealIntro"),
// the values show on their cells while their total rolls up into the credits ("revealLoop", skipped for a total of 0),
// and the mystery symbols blow away ("revealExplode") before finish act names the next state.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Walks the cells marked in AnimateMatrix through three RevealState objects, each with its own
// copy of the fields. The intro's start sums the revealed values and decides whether they are
// still to be paid; revealLoop pays them as it starts, and the later states read the total back
// from the intro's slot. Each frame function renders the scene, animates the cells, handles a slam
// and passes a state name to DeriveNextState, its own name meaning that it stays. Load must have
// filled the slots before a state runs.
RevealState& Intro(Game& game) {
    return *game.MainStates.Slot<RevealState>("revealIntro");
}

// Calls `cell(reel, segment, value)` for every cell that explodes, with the value it reveals.
template <class Cell>
void ForEachRevealCell(Game& game, Cell cell) {
    // Without a matrix no cell is visited, so the total is zero and the intro and explode frames
    // find nothing left to animate.
    const Grid<Money>* const values = RevealMatrixOf(game);
    if (!values) return;
    const Grid<bool>& animated = game.Utility().AnimateMatrix;
    for (int reel = 1; reel <= animated.size(); ++reel)
        for (int segment = 1; segment <= animated[reel].size(); ++segment)
            if (animated[reel][segment]) {
                const List<Money>* const column = values->Find(reel);
                const Money* const value = column ? column->Find(segment) : nullptr;
                // A marked cell without a value is an error, not an empty mystery, which has an
                // explicit 0. The next line dereferences the value and relies on Fail not
                // returning.
                if (!value) Fail("RevealMatrix has no value for reel {} segment {}, which explodes", reel, segment);
                cell(reel, segment, *value);
            }
}

// --- revealIntro -----------------------------------------------------------------------------------------------------------

Money CalculateMysteryTallexWin(RevealState& self) {
    Money total;
    ForEachRevealCell(self.game, [&](int, int, const Money& value) {
        // The sum stays unrounded: values 2.5, 0 and 4 give 6.5.
        if (value > 0) total += value;
    });
    return total;
}

void PlayIntroSound(RevealState& self) {
    GameStage& stage = *self.game.Stage;
    const std::string& sound = self.mysteryTallexWin > 0 ? self.creditIntroSound : self.untriggeredSound;
    stage.PlaySoundOnce(sound);
}

// Marks an act whose mystery values have been paid in. A win cycle that a transition of the host's sends back through the
// act's explosion shows its values again, and must not pay them twice.
struct RevealPaid {
    bool paid = false;
};

void IntroStart(RevealState& self, State*) {
    Game& game = self.game;
    self.mysteryTallexWin = self.calculateMysteryTallexWin();
    // The exchange marks the act as paid and tells whether it was marked before. A total of 6.5
    // gives true on the first pass and false on a replay; a total of 0 stops at the comparison and
    // leaves the mark alone. The payment itself follows in revealLoop, where a slammed intro goes
    // too.
    self.revealRollup = self.mysteryTallexWin > 0 && !std::exchange(game.CurrentAct().Ext<RevealPaid>().paid, true);
    self.Slammed = false;
    game.Stage->RewindMovie(self.untriggeredMovie);
    game.Stage->RewindMovie(self.creditIntroMovie);
    game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
    self.PlayIntroSound();
}

Ref<State> IntroFrame(RevealState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    bool allDone = true;
    ForEachRevealCell(game, [&](int reel, int segment, const Money& value) {
        // Animate's true means that the movie is still running, so one unfinished cell keeps the
        // state here.
        if (game.Symbol->Animate(reel, segment, value == 0 ? self.untriggeredMovie : self.creditIntroMovie, false)) allDone = false;
    });
    (*utility.DrawSymbols)();
    if (SpinOrSlam(game)) {
        self.Slammed = true;
        game.Print("Slammed revealIntro");
    }
    std::string next = self.Name;
    // A slam of the explosion carries over, and the intro then leaves on its first frame.
    if (allDone || self.Slammed || game.MainStates.Slot<Explode>("explode")->Slammed) {
        game.Stage->StopSound(self.creditIntroSound);
        next = self.revealRollup ? "revealLoop" : "revealExplode";
    }
    return self.DeriveNextState(next);
}

// --- revealLoop ------------------------------------------------------------------------------------------------------------

void DescribeMysteryTallexWin(RevealState& self, const Money& win) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.SystemText->SetMessage((*utility.DescribeAward).DescribeMysteryTallexWin(win), SystemText::Left, {});
    game.SystemText->Update->ShowTotalWin(win);
}

void HandleMysteryTallexRollup(RevealState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The rollup counts to a whole number, 7 for a total of 6.5, while credits and meter take the
    // exact sum. It starts first, since the celebration test asks about the rollup just begun.
    game.RollupPlayer->Start(self.mysteryTallexWin.Ceil(), game.Stage->GetBet());
    if (game.RollupPlayer->IsCelebrating()) game.Slot->PlaySound("Celebration");
    // The full win is booked at once, not as the rollup counts, so slamming the rollup changes
    // nothing in what is paid. Each call adds it again; LoopStart makes one call per entry.
    utility.credits += self.mysteryTallexWin;
    utility.winMeter += self.mysteryTallexWin;
    self.describeMysteryTallexWin(self.mysteryTallexWin);
}

void DoCelebration(RevealState& self) {
    Game& game = self.game;
    if (!game.Slot->DrawMovie("Celebration", 0, 0, game.Layer("Celebration"), 1, 1) || game.Slot->MovieIsDone("Celebration"))
        game.Slot->RewindMovie("Celebration");
}

// Plain digits, no money format: the values are credits, whole by the time they are drawn.
void DrawNumberString(RevealState& self, const Money& number, int reel, int segment, std::optional<int> layer, const host::Tint& color) {
    Game& game = self.game;
    const CellPoint& cell = game.Settings2->reel[reel][segment];
    game.Stage->DrawString(self.revealFont, number.ToText(), cell.x + self.revealFontOffset.x, cell.y + self.revealFontOffset.y,
                           layer.value_or(self.fontDrawDepth), Align::Center, color);
}

void PlayLoopSound(RevealState& self) {
    self.game.Stage->PlaySoundOnce(self.creditLoopSound);
}

void LoopStart(RevealState& self, State*) {
    Game& game = self.game;
    // The earliest time to leave without a slam: with Now at 100 and revealTime 3, the values stay
    // until after 103 even if the rollup ends at 101.
    self.revealTimer = game.Now() + self.revealTime;
    game.Stage->RewindMovie(self.untriggeredMovie);
    game.Stage->RewindMovie(self.creditLoopMovie);
    // This state has its own total, which must be copied before the rollup handler reads and pays
    // it.
    self.mysteryTallexWin = Intro(game).mysteryTallexWin;
    self.handleMysteryTallexRollup();
    self.Slammed = false;
    self.PlayLoopSound();
}

void StopCelebrationSound(Game& game) {
    if (game.Slot->IsSoundPlaying("Celebration")) game.Slot->StopSound("Celebration");
}

Ref<State> LoopFrame(RevealState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    game.RollupPlayer->Update();
    ForEachRevealCell(game, [&](int reel, int segment, const Money& value) {
        if (value == 0) {
            // The result is ignored: an empty mystery plays out once and does not hold up the
            // state.
            game.Symbol->Animate(reel, segment, self.untriggeredMovie, false);
            return;
        }
        // A finished credit movie starts over and so loops until the state ends; allDone does not
        // depend on it.
        if (!game.Symbol->Animate(reel, segment, self.creditLoopMovie, false)) game.Stage->RewindMovie(self.creditLoopMovie);
        self.drawNumberString(value.Ceil(), reel, segment);
    });
    (*utility.DrawSymbols)();
    bool allDone = !game.RollupPlayer->IsRollingUp();
    if (game.RollupPlayer->IsCelebrating()) self.DoCelebration();
    // A slam of a running rollup just finishes the count: allDone stays false for this frame, and
    // Slammed lets the next frame that finds the rollup stopped leave without waiting for the
    // timer. A slam after the rollup leaves in this same frame.
    if (SpinOrSlam(game)) {
        game.Stage->StopSound(self.creditLoopSound);
        if (game.RollupPlayer->IsRollingUp())
            game.RollupPlayer->Slam();
        else
            allDone = true;
        StopCelebrationSound(game);
        self.Slammed = true;
    }
    std::string next = self.Name;
    if (allDone && (self.Slammed || game.Now() > self.revealTimer)) {
        game.Stage->StopSound(self.creditLoopSound);
        StopCelebrationSound(game);
        next = "revealExplode";
    }
    return self.DeriveNextState(next);
}

// --- revealExplode ---------------------------------------------------------------------------------------------------------

void PlayExplodeSound(RevealState& self) {
    Game& game = self.game;
    // Read from the intro, as this state's own total is not filled in and revealLoop may have been
    // skipped on a replay.
    if (Intro(game).mysteryTallexWin > 0 && !game.Stage->IsSoundPlaying(self.creditExplodeSound))
        game.Stage->PlaySound(self.creditExplodeSound);
}

void ExplodeStart(RevealState& self, State*) {
    self.game.Stage->RewindMovie(self.untriggeredMovie);
    self.game.Stage->RewindMovie(self.creditExplodeMovie);
    self.PlayExplodeSound();
}

bool AnimateRevealCell(RevealState& self, int reel, int segment, std::string_view movie) {
    return self.game.Symbol->Animate(reel, segment, movie, false);
}

// The win cycle leaves this flag set when a reveal is to follow, so it must be cleared here, or
// the next win cycle would still count as the one after the bonus.
void ExplodeEnd(RevealState& self, State*) {
    self.game.MainUtility->returnFromBonus = false;
}

Ref<State> ExplodeFrame(RevealState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    bool allDone = true;
    ForEachRevealCell(game, [&](int reel, int segment, const Money& value) {
        if (self.AnimateRevealCell(reel, segment, value == 0 ? self.untriggeredMovie : self.creditExplodeMovie)) allDone = false;
    });
    (*utility.DrawSymbols)();
    if (SpinOrSlam(game)) {
        game.Print("Slammed revealExplode");
        game.Stage->StopSound(self.creditExplodeSound);
        allDone = true;
    }
    std::string next = self.Name;
    // As after an explosion, the act waits for the end of a transition of the host's rather than go back to the win cycle.
    if (allDone) {
        // Undoes the hiding done in IntroStart, before finish act picks the next state.
        game.VisibleSymbolAttr->ShowAll();
        if (!game.TransitionPlaying) next = (*utility.finishAct)(true);
    }
    return self.DeriveNextState(next);
}

Ref<RevealState> MakeState(Game& game, std::string_view name) {
    const Ref<RevealState> state = game.Make<RevealState>(name);
    game.MainStates.Slot<RevealState>(name) = state;
    return state;
}

void Load(Game& game) {
    const Ref<RevealState> intro = MakeState(game, "revealIntro");
    intro->exec = IntroFrame;
    intro->OnStateStart = IntroStart;
    intro->calculateMysteryTallexWin = CalculateMysteryTallexWin;
    intro->PlayIntroSound = PlayIntroSound;

    const Ref<RevealState> loop = MakeState(game, "revealLoop");
    loop->exec = LoopFrame;
    loop->OnStateStart = LoopStart;
    loop->handleMysteryTallexRollup = HandleMysteryTallexRollup;
    loop->DoCelebration = DoCelebration;
    loop->describeMysteryTallexWin = DescribeMysteryTallexWin;
    loop->drawNumberString = DrawNumberString;
    loop->PlayLoopSound = PlayLoopSound;

    const Ref<RevealState> explode = MakeState(game, "revealExplode");
    explode->exec = ExplodeFrame;
    explode->OnStateStart = ExplodeStart;
    explode->OnStateEnd = ExplodeEnd;
    explode->PlayExplodeSound = PlayExplodeSound;
    explode->AnimateRevealCell = AnimateRevealCell;
    // The frame code reads untriggeredMovie in all three states; here an empty mystery must
    // explode, so this state alone gets another movie.
    explode->untriggeredMovie = "UntriggeredExplode";
}

const Module module{"MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
