// A capture sounds its awards with "Scatter" variants, and the animation's preparation hands each award to the win cycle's
// movie lookup, rewinding on the stage's own assets. In the main stage only: the free games' parsing, a copy of this one,
// keeps the framework's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/SystemText.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

// The award in preparation, for PrepMovie.
struct PreparedAward {
    // Borrowed from the list that HandleAnimate walks, and null outside that walk; with null the
    // win cycle's lookup falls back to the current award.
    const host::Award* award = nullptr;
};

// The two wild flags are asked before the symbol, so under either one the symbol passed in makes
// no difference to the sound. Without them a major gets its own name plus "Scatter", and any other
// symbol the earlier sound.
std::string CaptureSound(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    const CaptureFlags& flags = CaptureFlagsOf(game);
    if (!flags.Capture || game.StageName() != "Main") return previous(self, symbol);
    if (flags.AllScatter) return "AllScatter";
    if (flags.WildScatter) return "WD1Scatter";
    if (game.Symbol->Attr(symbol, "Major")) return Cat(game.Stage->GetSymbolName(symbol), "Scatter");
    return previous(self, symbol);
}

// In the main stage this replaces the earlier step instead of adding to it. A cell shared by two
// awards is prepared once for each, so the movies of both get rewound.
void HandleAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, awards);
    StageUtility& utility = game.Utility();
    const Ref<Animate> animate = game.StageState(&StageStates::animate);
    PreparedAward& prepared = self.Ext<PreparedAward>();
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) {
            // Award cells count from 0, the matrices and movie lookups from 1: cell (0, 1) is reel
            // 1, segment 2.
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment);
            if (!attributes) continue;
            attributes->win = true;
            // PrepMovie has no parameter for the award, so it must be set here before the call.
            prepared.award = &award;
            self.PrepMovie(animate ? animate->GetMovieForPosition(reel, segment) : std::nullopt, reel, segment);
        }
    // The pointer leads into the caller's list, so it must not outlive the loop.
    prepared.award = nullptr;
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowLines();
    update.ShowTotalWin(self.ComputeWin());
}

void PrepMovie(Previous<&ParseAwards::PrepMovie> previous, ParseAwards& self, std::optional<std::string_view> movie, int reel,
               int segment) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, movie, reel, segment);
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    // Without an animate movie the cell is not marked as animated, but its win cycle movie below
    // is still looked up and rewound.
    if (movie) {
        stage.RewindMovie(*movie);
        utility.AnimateMatrix.Grow(reel).Grow(segment) = true;
        if (SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment)) attributes->animatedWin = true;
    }
    // The award goes along because the lookup's "Scatter" ending depends on it: an award without
    // paylines can name another movie than the current award would for the same cell.
    if (const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle))
        if (const std::optional<std::string> cycleMovie = WinCycleMovieFor(game, *winCycle, reel, segment, self.Ext<PreparedAward>().award))
            stage.RewindMovie(*cycleMovie);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    const Ref<ParseAwards> parse = extendWithId(main.parseAwards, "QIM205.parseAwards");
    parse->GetWinSoundForSymbolType.Wrap(CaptureSound);
    parse->HandleAnimate.Wrap(HandleAnimate);
    parse->PrepMovie.Wrap(PrepMovie);
    main.parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
