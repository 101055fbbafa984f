#pragma once

#include <array>
#include <set>
#include <string>

#include "common/Library/ShadowState.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "common/Transition/Components.h"
#include "core/Maybe.h"
#include "core/Tree.h"

namespace rw {

// The ZOL cabinet's part of `UI` of the platform: its meter panel, the deck's good-luck banner and the looping backgrounds of
// the four displays. K82 keeps it loaded and adds its progressive meters.
struct ZolRender : Extension<PlatformUI> {
    // The layout records of the panel, typed: the panel sprite's place, and the places, alignments, scales and letter spacings
    // of the credit, win and bet texts. Read at load and again on every layout refresh.
    struct Meters {
        Tree meter, credits, wins, bets;
    } MeterInfo;
    // The meter celebration draws the win itself while it runs.
    bool hideWinMeter = false;
    // A main spin runs.
    bool KelpadGoodLuck = false;
    // Plays of each display's first background movie since its second last played: main screen, top screen, topper. Both
    // stages share them, and a stage swap does not reset them.
    std::array<int, 3> BackgroundLoopCounter{};
    // The names in K82's PROGRESSIVES layout entry whose meters are drawn.
    std::set<std::string, std::less<>> ProNames;

    HOOK(SetupMeterInfo, void());
    // Counter is 1 for the main screen, 2 the top screen, 3 the topper.
    HOOK(DrawBackgroundLoopWithThreshold, void(Surface& surface, std::string_view movie, std::string_view movie2, int counter));
    HOOK(DrawGoodLuck, void());
    // K82's.
    HOOK(DrawProMeters, void());
};

// The stage's coin prompt, its movie or else its sprite, at the prompt's place; true once the stage reports the movie done.
bool DrawStageCoinPrompt(Game& game, std::string_view asset);
// A text of the panel, in white on `Slot`, placed, aligned, scaled and spaced by one record of MeterInfo.
void DrawMeterText(Game& game, std::string_view font, std::string_view text, const Tree& place);

// `game.ShadowStates["MeterCelebrations"]`: while a win rolls up, a celebration over the meter panel whose level grows with the
// win counted so far against the bet, each level with its own movie, sounds and animation of the win text.
struct MeterCelebrations : Kind<MeterCelebrations, ShadowEvent> {
    using Kind::Kind;

    struct Level {
        // The layout's level number.
        int index = 0;
        double threshold = 0;
        int numMovies = 1;
        bool loop = false;
        double duration = 0;
    };
    struct Shown {
        std::string Movie, LoopSound, OverlaySound;
        bool Loops = false;
        double Duration = 0;
        int LevelIndex = 0;
    };

    HOOK(Setup, void());
    HOOK(GetCurrentMovie, Shown());
    HOOK(DrawCelebrationWinMeter, void());

    // Empty until the first start.
    Maybe<List<Level>> Levels;
    // Per enabled level, the names of this run's variant.
    List<std::string> Movies, LoopSounds, OverlaySounds;
    Maybe<Shown> Current;
    int previousLevelIndex = -1;
    double StartTime = 0;
    // The clock of the text animation.
    double movieStartTime = 0;
    bool finished = false;
    std::string MeterFont = "MeterFont";
};

// ZOL's message texts, beside the common writers of `SystemText`'s Update. The message panel's top line is the area "left",
// its middle "center" and its bottom "right".
struct ZolText : Extension<SystemTextUpdate> {
    HOOK(GoodLuck, void());
    HOOK(PlayMax, void());
    HOOK(HandleSwapMessagePlayMax, void());
    HOOK(HandleSwapMessageGameOver, void());
    // At the end of every roll-up: the free-game count in the bonus, else "Game Over" once the spin has ended.
    HOOK(GameOverRollupSlam, void());
    // Offered to jackpot features: the top line names the jackpot and its amount.
    HOOK(ShowJackpotWin, void(const Money& win, std::string_view jackpotType));
    HOOK(Winner, void());
    HOOK(SetMaxCredits, void());
    HOOK(HandleReturnFromBonus, void());
    HOOK(HandleSwapLeftReturn, void());
    HOOK(ShowReturnTotalWin, void());
    HOOK(ShowReturnFirstAward, void());
    HOOK(ShowReturnWinOrGameOver, void());
};

struct ZolSystemText : Extension<SystemText> {
    static constexpr std::string_view Top = "left", Middle = "center", Bottom = "right";
    // Ten times the bet at the first start of the main stage; it does not follow later bet changes.
    Money MaxCredits;
    // The setter that ZOL's wraps, which writes in the caller's colour.
    BodyOf<&SystemText::SetMessage> common_SetMessage;
    HOOK(OnBootUp, void());
};

// ZOL's award descriptions add the jackpot that a game names.
struct ZolDescribe : Extension<DescribeAward> {
    // The jackpot's name and amount, as texts; none by default.
    HOOK(GetJackpotResult, std::pair<std::optional<std::string>, std::optional<std::string>>(const host::Award& award));
};

// Offered to layers that present through a parser's handlers: the handler of the next state, then "Winner!" for a win.
struct ZolParse : Extension<ParseAwards> {
    HOOK(UpdateSystemText, void(std::string_view nextState, ParseAwards::Awards& awards));
};
// Gives the stage's parser its UpdateSystemText.
void AddUpdateSystemText(ParseAwards& parser);

// Where a transition component of the cabinet shows: its owner, the stage's assets or the shared ones, and the extra
// displays that have its asset too, found once for the component's life.
struct Displays : Extension<Component> {
    // A movie's or a sound's owner flag, and a text's.
    bool isStageAsset = false, isStageObject = false;
    Ref<Surface> Object;
    Maybe<List<Ref<Surface>>> DrawObjects;
};

// The one celebration, made when its module loads.
MeterCelebrations& TheMeterCelebrations(Game& game);
// Draws the win text of the level shown, moved, scaled and coloured as its layout animates it.
void DrawCelebrationText(MeterCelebrations& self, std::string_view text);

}  // namespace rw
