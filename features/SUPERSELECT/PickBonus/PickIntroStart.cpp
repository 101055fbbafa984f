// "PickIntroStart", one frame after the animate state: the running pick is built from the act's lists and the first stack,
// with a rectangle for each choice, and the intro begins.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// Depends on the list that Frame has just made. Without tiers pickGameIndex keeps the value a new
// list starts with.
void SetPickIndex(SelectIntroStart& self) {
    Game& game = self.game;
    if (Tiered(game)) PickListOf(game).pickGameIndex = PickCount(game);
}

// Tests for a switch equal to false: whatever else USES_LEFT_BANNER holds ends in "none".
void SetBanner(SelectIntroStart& self) {
    ShowPickBanner(self.game, PickOptionsOf(self.game).Switch("USES_LEFT_BANNER") == false ? "NoBanner" : "none");
}

// Reads MaxPicks, NumChoices and startReel from the list, so Frame has to fill these before the
// call. The rectangles made here are both what a press is tested against and the corner from which
// the reveal movies are drawn.
void CreatePicks(SelectIntroStart& self) {
    Game& game = self.game;
    SelectList& list = PickListOf(game);
    const Settings& settings = *game.Settings2;
    const StackPickOptions& options = PickOptionsOf(game);
    const int k = list.MaxPicks;
    const SuperStack& stack = PickStack(game);
    // The origin of the board: on a phone with its own assets the placed background gives it,
    // elsewhere x comes from the top cell of the stack's first reel and y from the start of the
    // reel strips. Without tiers startX and startY stay as the new list has them.
    if (Tiered(game)) {
        if (options.On("USES_PHONE_ASSETS") && game.OnPhone()) {
            const PickPlacement board = PickEntry(game, "pickBGStatic", k);
            list.startX = board.x;
            list.startY = board.y;
        } else {
            list.startX = settings.Cell(list.startReel, 1).x;
            list.startY = settings.reelStripStart.y;
        }
    }
    const bool atSegment = options.On("DRAWS_AT_SEGMENT");
    // A stack 2 wide on reels of 4 segments has room for 8 choices; a ninth would ask for segment
    // (9 + 1) / 2 = 5, below the reel. The height is read from the stack's first reel and taken to
    // hold for its whole width.
    if (atSegment && list.NumChoices > stack.width * game.Stage->GetSegmentCount(stack.startReel))
        Fail("the pick has {} choices, more than the {} cells of its stack", list.NumChoices,
             stack.width * game.Stage->GetSegmentCount(stack.startReel));
    const PickPlacement board = PickEntry(game, "pickBGStatic", k);
    list.choices.clear();
    for (int s = 1; s <= list.NumChoices; ++s) {
        SelectChoice& choice = list.choices.push_back({});
        if (atSegment) {
            // Choices fill the stack row by row, left to right. With startReel 2 and width 2,
            // choice 3 lands on reel 2 + 2 % 2 = 2, segment (3 + 1) / 2 = 2, and choice 4 on reel
            // 3 of the same segment.
            const int reel = stack.startReel + (s - 1) % stack.width, segment = (s + stack.width - 1) / stack.width;
            const CellPoint& cell = settings.Cell(reel, segment);
            choice.top = cell.y;
            choice.left = cell.x;
            choice.bottom = cell.y + settings.symbolHeight;
            choice.right = cell.x + settings.symbolWidth;
            continue;
        }
        host::Scenes& scenes = LayoutScenes(game);
        const std::string tag = Cat("PICKGAME", k, ".PICKPOSITION", s);
        // The scene's numbers are relative to the board and unscaled: with startY 100, TOP 40 and
        // scaleY 0.5 the top edge is at 120. The size of the rectangle shrinks with the board in
        // the same way.
        choice.top = list.startY + scenes.GetSceneFloat(tag, "TOP") * board.scaleY;
        choice.bottom = list.startY + scenes.GetSceneFloat(tag, "BOTTOM") * board.scaleY;
        choice.left = list.startX + scenes.GetSceneFloat(tag, "LEFT") * board.scaleX;
        choice.right = list.startX + scenes.GetSceneFloat(tag, "RIGHT") * board.scaleX;
    }
}

// Later states wait for these movies to be done, so each has to start from its beginning again.
// The phone names are rewound along with the numbered ones, whichever of them will be drawn.
void RewindPickMovies(SelectIntroStart& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!Tiered(game)) {
        for (const std::string_view movie : {"PickIntro", "PickOutro"}) stage.RewindMovie(movie);
        return;
    }
    const int k = PickCount(game);
    for (const std::string& movie : {Cat("PickReveal", k), Cat("BonusReveal", k), Cat("PickIntro", k), std::string("PickIntroFon"),
                                     Cat("PickOutro", k), std::string("PickOutroFon")})
        stage.RewindMovie(movie);
}

// Sets everything up in a single frame and always names "PickIntro" next. The stack stays drawn as
// a still meanwhile.
Ref<State> Frame(SelectIntroStart& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    const SuperStack& stack = PickStack(game);
    DrawStackStill(game);
    const Act& act = game.CurrentAct();
    // A new list replaces that of an earlier pick, so that no picked choice, count or banner is
    // carried over.
    SelectList& list = SuperSelectOf(game).pList.emplace();
    list.MaxPicks = act.pickedList.size();
    list.NumChoices = act.optionsList.size();
    // With no picks to make, the loop state would refuse every press and wait for ever.
    if (list.MaxPicks == 0)
        Fail("act {} of the {} stage has an \"optionsList\" but no \"pickedList\"", game.Utility().CurrentAct, game.StageName());
    list.symbolName = stack.symbolName;
    list.startReel = stack.startReel;
    // The intro measures its swap point from this moment.
    list.pickTimer = game.Now();
    // These steps come after the list's counts and reel are set, since they work from them.
    self.SetPickIndex();
    self.SetBanner();
    self.CreatePicks();
    self.RewindPickMovies();
    // The intro over the stack, where there is no board, starts afresh for every pick, so that a second pick shows its board.
    game.Stage->RewindMovie("PickIntroTransition");
    game.Stage->PlaySound("PickIntro", std::nullopt);
    game.SystemText->Update->Clear(SystemText::Left);
    game.SystemText->Update->Clear(SystemText::Right);
    return self.DeriveNextState("PickIntro");
}

void Load(Game& game) {
    const Ref<SelectIntroStart> state = game.Make<SelectIntroStart>("PickIntroStart");
    state->exec = Frame;
    state->SetBanner = SetBanner;
    state->SetPickIndex = SetPickIndex;
    state->CreatePicks = CreatePicks;
    state->RewindPickMovies = RewindPickMovies;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickIntroStart", Load};

}  // namespace
}  // namespace rw
