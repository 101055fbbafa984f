// The stack check: after the award parsing has marked the winning cells, the stacks among them become the stage's records.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "host/Scenes.h"

namespace rw {
namespace {

using Type = StackCheck::Type;

struct StacksGlobals {
    Ref<StackCheck> check;
};

bool Marked(StageUtility& utility, int reel, int segment) {
    const bool* const mark = FindCell(utility.AnimateMatrix, reel, segment);
    return mark && *mark;
}

int BasicType(Game& game, int reel, int segment) {
    return game.Stage->GetBasicSymbolType(game.Utility().VisibleSymbols[reel][segment]);
}

// A finished run is kept when it is wide enough and the main animate state names a movie for it that exists.
void EndRun(StackCheck& self, int start, int width, Type type) {
    Game& game = self.game;
    if (width < self.MinimumStackWidth || !type) return;
    SuperStack stack{.startReel = start, .width = width, .symbolName = self.GetStackSymbolName(*type)};
    const SuperStackMovie movie = SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack);
    Surface& owner = SymbolSurface(game);
    if (movie.name.empty() || !owner.MovieExists(movie.name)) return;
    StackMoviesOf(game.Utility()).push_back(std::move(stack));
    owner.RewindMovie(movie.name);
}

void CheckForSuperStacks(StackCheck& self) {
    ScanSuperStackRuns(self, EndRun);
}

void CheckForTallStacks(StackCheck& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Surface& owner = SymbolSurface(game);
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        for (int top = 1; top < segments; ++top) {
            const int type = BasicType(game, reel, top);
            int length = 1;
            bool win = false;
            for (int segment = top + 1; segment <= segments && BasicType(game, reel, segment) == type; ++segment, ++length)
                win = win || Marked(utility, reel, segment);
            if (length < self.MinimumStackLength || !win || !game.Symbol->Attr(type, self.StackSymbolAttr)) continue;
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

int Check(StackCheck& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.stackMovies) return 0;
    utility.stackMovies->clear();
    if (self.tallStacks)
        self.CheckForTallStacks();
    else
        self.CheckForSuperStacks();
    return utility.stackMovies->size();
}

std::string GetStackSymbolName(StackCheck& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

bool RegulateStackCondition(StackCheck& self, int symbol, Type topType, int, int) {
    return self.game.Stage->GetBasicSymbolType(symbol) != topType;
}

std::pair<bool, Type> RegulateContinuedStackCondition(StackCheck&, Type topType, Type runningType, bool) {
    return {topType == runningType, runningType};
}

std::pair<Type, Type> RunningStackTypeCopy(StackCheck&, Type, Type topType) {
    return {topType, topType};
}

void LoadLayoutSettings(StackCheck& self) {
    host::Scenes& scenes = LayoutScenes(self.game);
    self.tallStacks = scenes.GetSceneBool("PRESENTATION", "TALL_STACKS");
    self.StackSymbolAttr = scenes.GetSceneString("GAME_FEATURE.STACKS_CONFIG", "STACK_SYMBOL_ATTR");
}

void ReadLayout(Game& game, const EventArgs&) {
    StackCheckOf(game).LoadLayoutSettings();
}

// Wherever the parsing prepares the winning cells' movies, the stacks among them are found next.
void HandleAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (game.Utility().stackMovies && game.MainUtility->StackCheck) game.MainUtility->StackCheck();
}

int RunCheck(StageUtility& self) {
    return StackCheckOf(self.game)();
}

void Load(Game& game) {
    Ref<StackCheck> made = game.Make<StackCheck>();
    StackCheck& check = *made;
    check.exec = Check;
    check.CheckForSuperStacks = CheckForSuperStacks;
    check.CheckForTallStacks = CheckForTallStacks;
    check.GetStackSymbolName = GetStackSymbolName;
    check.RegulateStackCondition = RegulateStackCondition;
    check.RegulateContinuedStackCondition = RegulateContinuedStackCondition;
    check.RunningStackTypeCopy = RunningStackTypeCopy;
    check.LoadLayoutSettings = LoadLayoutSettings;
    game.Ext<StacksGlobals>().check = made;
    game.MainUtility->StackCheck = RunCheck;
    game.MainUtility->parseAwards->HandleAnimate.Wrap(HandleAnimate);
    for (const std::string_view event : {"JustBootedUp", "RefreshLayout"}) game.Event->Register(event, ReadLayout);
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace

void ScanSuperStackRuns(StackCheck& self, void (*endRun)(StackCheck& self, int start, int width, StackCheck::Type type)) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int reels = game.Stage->GetReelCount();
    int width = 0, start = 1;
    Type running;
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        Type top = BasicType(game, reel, 1);
        bool full = true, win = false;
        // The top cell's own mark is never looked at.
        for (int segment = 2; segment <= segments; ++segment) {
            if (self.RegulateStackCondition(utility.VisibleSymbols[reel][segment], top, segment, reel)) {
                full = false;
                break;
            }
            win = win || Marked(utility, reel, segment);
        }
        const auto [continues, type] = self.RegulateContinuedStackCondition(top, running, full);
        running = type;
        if (full && continues) ++width;
        if (!full || !continues || reel == reels) {
            endRun(self, start, width, running);
            if (full && win) {
                width = 1;
                start = reel;
            } else {
                width = 0;
                top.reset();
            }
        }
        std::tie(running, top) = self.RunningStackTypeCopy(running, top);
    }
}

StackCheck& StackCheckOf(Game& game) {
    const Ref<StackCheck>& check = game.Ext<StacksGlobals>().check;
    if (!check) Fail("the stacks pack's stack check has not been made");
    return *check;
}

List<SuperStack>& StackMoviesOf(StageUtility& utility) {
    if (!utility.stackMovies) Fail("the stage {} shows no stacks (PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS)", utility.game.StageName());
    return *utility.stackMovies;
}

}  // namespace rw
