#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "core/Tree.h"

// The super-select pick: a winning super stack becomes a pick on the reels. The host attaches the options and the picks to
// the act; each touch of a choice reveals the prize of the next pick (credits, a multiple of the bet, or free games), and once
// the picks are made the untouched choices are uncovered, the pick's credits roll up and play goes on to the win cycle of the
// rest of the spin's win or into the free games.
namespace rw {

// `SuperSelectOf(game).StackPickOptions`: GAME_FEATURE.SUPER_SELECT_CONFIG, read at boot and at each layout refresh.
// A key that the layout lacks is absent: there are no defaults.
struct StackPickOptions {
    Tree keys = Tree::Table("SUPER_SELECT_CONFIG");

    // Set and true; an absent switch is off.
    bool On(std::string_view key) const;
    // The switch as written, absent where the layout lacks it: USES_LEFT_BANNER tells absent from false.
    std::optional<bool> Switch(std::string_view key) const;
    // An Error that names the key where the layout lacks it.
    double Number(std::string_view key) const;
};

// One choice of the running pick.
struct SelectChoice {
    // The touch rectangle, in design pixels.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool isPicked = false, isHidden = true, isReveal = false;
    // The prize is free games.
    bool bonus = false;
    std::string credits, freeGames;
};

// `pList`: the running pick, built anew at each pick's start and left in place after it.
struct SelectList {
    int MaxPicks = 0, NumChoices = 0, PickedCount = 0;
    std::string symbolName;
    int startReel = 1;
    Maybe<int> pickGameIndex;
    double startX = 0, startY = 0;
    bool PickingDone = false;
    double pickTimer = 0;
    int justPickedIndex = -1;
    std::string Banner;
    double FGBannerStartTime = 0;
    List<SelectChoice> choices;
};

// `game.Ext<SuperSelect>()`.
struct SuperSelect {
    StackPickOptions options;
    Maybe<SelectList> pList;
    // The return-from-bonus message swap shows the game-over message.
    bool showingGameOver = false;
    // TALVO: from the win of a main act that leads to the bonus until a roll-up ends on the way back.
    bool PostBonusRollup = false;
    // A pick's outro went straight into the bonus: the rest of its act's win rolls up as the return from the bonus ends. An act
    // that led into the bonus without a pick has had its win cycle already, and returns the common way.
    bool winAfterBonus = false;
    // The credits that the pick paid before the bonus it led into. They stay out of the roll-up after the return, whatever a
    // later layer did to pickWinAmount in between.
    Money paidBeforeBonus;
};
SuperSelect& SuperSelectOf(Game& game);
// The running pick; an Error before the first pick.
SelectList& PickListOf(Game& game);
StackPickOptions& PickOptionsOf(Game& game);

// What the pack adds to a stage record.
struct SuperSelectStage : Extension<StageUtility> {
    // The pick's credits in cents, set by each award parsing.
    Money pickWinAmount;
    // The board is up: from the intro's swap point to the outro's.
    bool InPickBonus = false;
    // The left banner's sprite that the game's render draws; "none" for none.
    std::string LeftBanner = "none";
    // VRX: the share of the triggering act's experience paid after the bonus.
    struct XPRemoval {
        Money gameXP, playerXP;
    } xpRemoval;
    // Draws the board for this frame; the game's render calls it while InPickBonus holds.
    Ref<struct DrawPicks> DrawPicks;
};
SuperSelectStage& SuperSelectOf(StageUtility& utility);
// The stage in play's.
SuperSelectStage& PickStageOf(Game& game);

// One entry of a settings table of the pick (pickBGStatic, pickTransition, ...): its offset and scales, from the settings'
// keys "<table>.<p>.x" and so on; an offset of 0 and a scale of 1 where the settings give none.
struct PickPlacement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    Maybe<double> xbAddScale, alternateOffset;
};
PickPlacement PickEntry(Game& game, std::string_view table, int p);

struct ScalePair {
    double scaleX = 1, scaleY = 1;
};

// `DrawPicks` of the stage record.
struct DrawPicks : Functor<DrawPicks, void()> {
    using Functor::Functor;

    struct Scales {
        ScalePair bgStatics, pickStatic, creditsStatic, creditsString;
    } scales;
    HOOK(setUpScales, void(int p));
};

// What the family layer QIM124 supplies to `Symbol`: the sprite cropped to the stack's reels. A game without that family
// has none, and the pick draws no still image of its stack.
struct SuperSelectSymbol : Extension<Symbol> {
    HOOK(DrawCroppedSuperStack, void(const SuperStack& stack, std::string_view sprite));
};

// The pick states' shared steps.
// k, the number of picks; p, k on a tiered pick, else 1.
int PickCount(Game& game);
int PickTier(Game& game);
bool Tiered(Game& game);
// "PickReveal<k>" on a tiered pick, else "PickReveal<symbol>".
std::string RevealMovie(Game& game);
// Sets the banner through the banner manager's tag or the left banner, as the layout chooses.
void ShowPickBanner(Game& game, std::string_view banner);
// The first stack record of the stage; an Error where the act shows none.
const SuperStack& PickStack(Game& game);
// The choice's prize, as PickLoop gives it: credits text, or free games.
void SetPrize(Game& game, SelectChoice& choice, double value);
// After the last pick: the untouched choices, in choice order, take the options that no pick took, in option order, each
// as SetPrize gives it. The choices that took one.
std::vector<SelectChoice*> GiveTheRestTheirPrizes(Game& game, SelectList& list);
// The stage's pick symbol: its first symbol with the attribute "PickBonus".
int PickSymbol(Game& game);
// The common render and resting symbols that every pick state draws first.
void RenderPickFrame(Game& game);
// With a board, the stack's still image cut from the family's reel-wide art, where the family supplies the cut.
void DrawStackStill(Game& game);
// The intro or outro movie for this frame: on the board's place with a board, else cropped over the stack. Whether it still
// plays.
bool DrawPickTransition(Game& game, std::string_view movie);
// The stage's board, for the game's render to call each frame: drawn while it is up.
void DrawPicksWhileUp(Game& game);

// The pick states, members of the main states reached from either stage.
struct SelectIntroStart : Kind<SelectIntroStart, State> {
    using Kind::Kind;
    HOOK(SetBanner, void());
    HOOK(SetPickIndex, void());
    HOOK(CreatePicks, void());
    HOOK(RewindPickMovies, void());
};
struct SelectIntro : Kind<SelectIntro, State> {
    using Kind::Kind;
    HOOK(GetSwapPercentage, double());
};
struct SelectReveal : Kind<SelectReveal, State> {
    using Kind::Kind;
    static bool CheckWaitForBonus(bool wait, bool freeGames, bool movieDone) { return !wait || !freeGames || movieDone; }
};
struct SelectRevealAll : Kind<SelectRevealAll, State> {
    using Kind::Kind;
    bool revealEnded = false;
};
struct SelectOutro : Kind<SelectOutro, State> {
    using Kind::Kind;
    HOOK(GetSwapPercentage, double());
};

// The extension of parseAwards that takes the pick award out of the act.
struct SuperSelectParse : Extension<ParseAwards> {
    HOOK(PickBonusAward, void(List<host::Award>& awards, int position));
    HOOK(ReduceXP, void());
};

// The win cycle after a bonus advances the roll-up that its return started, every frame, then resolves as before.
Ref<State> RollingUpEveryFrame(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);

// Takes every award of the pick symbol out of the list through the parse's PickBonusAward, where the current act has a pick.
void TakeOutPickAwardsOf(ParseAwards& parse, List<host::Award>& awards);

}  // namespace rw
