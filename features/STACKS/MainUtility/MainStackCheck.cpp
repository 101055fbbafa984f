// The stack check: after the award parsing has marked the winning cells, the stacks among them become the stage's records:
// the library's superstacks, or tall stacks down one reel where the layout or a layer says so.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void CheckForTallStacks(StackCheck& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const TallStacks& tall = self.Ext<TallStacks>();
    Surface& owner = *game.Stage;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        for (int top = 1; top < segments; ++top) {
            const int type = BasicTypeAt(game, reel, top);
            int length = 1;
            bool win = false;
            for (int segment = top + 1; segment <= segments && BasicTypeAt(game, reel, segment) == type; ++segment, ++length)
                win = win || MarkedToAnimate(utility, reel, segment);
            if (length < tall.MinimumStackLength || !win || !game.Symbol->Attr(type, tall.StackSymbolAttr)) continue;
            SuperStack stack{.startReel = reel, .symbolName = game.Stage->GetSymbolName(type), .startSegment = top, .length = length};
            owner.RewindMovie(SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack).name);
            StackMoviesOf(utility).push_back(std::move(stack));
            // The stack plays instead of its cells.
            for (int segment = top; segment < top + length; ++segment) {
                utility.AnimateMatrix[reel][segment] = false;
                utility.SymbolAttr()[reel][segment].animatedWin = false;
            }
        }
    }
}

// A run wide enough is kept where the stage has its movie.
void KeepRunOnStage(StackCheck& self, int start, int width, StackCheck::Type type) {
    KeepSuperStackRunOn(self, *self.game.Stage, start, width, type);
}

void CheckForSuperStacks(StackCheck& self) {
    ScanSuperStackRuns(self, KeepRunOnStage);
}

int Check(StackCheck& self) {
    TallStacks& tall = self.Ext<TallStacks>();
    if (!tall.tallStacks) return CheckSuperStacks(self);
    StageUtility& utility = self.game.Utility();
    if (!utility.stackMovies) return 0;
    utility.stackMovies->clear();
    tall.CheckForTallStacks();
    return utility.stackMovies->size();
}

void LoadLayoutSettings(StackCheck& self) {
    host::Scenes& scenes = LayoutScenes(self.game);
    TallStacks& tall = self.Ext<TallStacks>();
    tall.tallStacks = scenes.GetSceneBool("PRESENTATION", "TALL_STACKS");
    tall.StackSymbolAttr = scenes.GetSceneString("GAME_FEATURE.STACKS_CONFIG", "STACK_SYMBOL_ATTR");
}

void ReadLayout(Game& game, const EventArgs&) {
    StackCheckOf(game).Ext<TallStacks>().LoadLayoutSettings();
}

// Wherever the parsing prepares the winning cells' movies, the stacks among them are found next.
void HandleAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (game.Utility().stackMovies && game.MainUtility->StackCheck) game.MainUtility->StackCheck();
}

void Load(Game& game) {
    StackCheck& check = GiveStackCheck(game);
    check.exec = Check;
    check.CheckForSuperStacks = CheckForSuperStacks;
    TallStacks& tall = check.Ext<TallStacks>();
    tall.CheckForTallStacks = CheckForTallStacks;
    tall.LoadLayoutSettings = LoadLayoutSettings;
    game.MainUtility->parseAwards->HandleAnimate.Wrap(HandleAnimate);
    for (const std::string_view event : {"JustBootedUp", "RefreshLayout"}) game.Event->Register(event, ReadLayout);
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
