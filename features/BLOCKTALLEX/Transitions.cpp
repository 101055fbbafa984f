// Into the bonus: the block's stack movie and the reel movie of its width, over the bonus background fading in. Out of it, when
// it paid more than the bet: an intro, the three groups' pays with the total, and an outro.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// The lookup from the main stage into the bonus keeps the block for the whole bonus and starts its gem counts afresh.
std::string MainToBonus(Game& game) {
    BlockStage& bonus = BonusBlock(game);
    // Bounded by the list's size as well, since it may hold fewer than three groups.
    for (int group = 1; group <= 3 && group <= bonus.collect.size(); ++group) bonus.collect[group] = 0;
    const Block block = CheckReel(game).GetWidth();
    bonus.boxWidth = block.width;
    // A block without a start counts as starting at reel 1, the same default that DetermineMovie
    // uses.
    bonus.reelPos = block.start.value_or(1);
    // Must stay equal to the key under which BuildIntro registers its state; DetermineMovie also
    // uses it as the stem of the reel movie's name.
    return "TransitionIntro";
}

void DetermineMovie(Game& game) {
    BlockTransitions& values = BlockValues(game);
    const Block block = CheckReel(game).GetWidth();
    values.pos = block.start.value_or(1);
    const Settings& settings = ActiveSettings(game);
    // Without settings for that reel the previous position is kept.
    if (settings.reel.Has(values.pos)) values.blockPosition = {settings.Cell(values.pos, 1).x, settings.Cell(values.pos, 1).y};
    StageUtility& main = *game.MainUtility;
    // The first symbol on the main stage's reel 3 names the stack movie. Without it the method
    // leaves early with stackAnim untouched, so if none was stored, StackMovie tries again on its
    // next call.
    if (!main.symbolAttr || !main.symbolAttr->Has(3) || (*main.symbolAttr)[3].empty()) return;
    // A symbol called "AA" and a block of three reels give "AA_3Reels".
    values.stackAnim = Cat((*main.symbolAttr)[3][1].name, "_", block.width, "Reels");
    // The call is made for the name it returns, but it also sets the bonus block and clears the
    // gem counts once more. A width of 3 gives "TransitionIntro3", used for both the movie and the
    // sound.
    values.reelAnim = values.sound = Cat(MainToBonus(game), block.width);
    // Both movies are rewound so that they play from their first frame.
    game.Slot->RewindMovie(*values.stackAnim);
    game.Slot->RewindMovie(values.reelAnim);
    // Only a block at reel 1 holds the reel movie back for the length of the fade-in, the same
    // case in which StackMovie returns a name. With a fade of 0.5, a block at reel 1 waits 0.5 and
    // one at reel 2 waits 0.
    values.reelMovieDelay = values.pos == 1 ? game.LYT.Number("PRESENTATION.TRANSITION.INTRO_FADEIN_DURATION", 0) : 0;
}

std::string DetermineSound(Game& game) {
    return BlockValues(game).sound;
}

std::string StackMovie(Game& game) {
    BlockTransitions& values = BlockValues(game);
    // The movies are chosen here while no stack movie is stored. The getters for the reel movie,
    // sound, delay and position only read the stored values, so they depend on this having run.
    if (!values.stackAnim) DetermineMovie(game);
    return values.pos == 1 && values.stackAnim ? *values.stackAnim : "";
}

std::string ReelMovie(Game& game) {
    return BlockValues(game).reelAnim;
}

double ReelMovieDelay(Game& game) {
    return BlockValues(game).reelMovieDelay;
}

double BlockX(Game& game) {
    return BlockValues(game).blockPosition.x + BlockSettingsOf(game).bezelOffset.x;
}

double BlockY(Game& game) {
    return BlockValues(game).blockPosition.y + BlockSettingsOf(game).bezelOffset.y;
}

double BezelScaleX(Game& game) {
    return BlockSettingsOf(game).bezelScale.x;
}

double BezelScaleY(Game& game) {
    return BlockSettingsOf(game).bezelScale.y;
}

std::string GroupPay(Game& game, std::string_view group) {
    const std::map<std::string, Money, std::less<>>& pays = BonusBlock(game).pays;
    const auto found = pays.find(group);
    // A group that has no entry in the pays is shown as a default Money instead of failing.
    return game.SHORTNUM_FORMAT(found == pays.end() ? Money() : found->second);
}

Ref<Component> At(Transition& transition, const Ref<Component>& component, const Point& point, int layer) {
    return transition.Position(component, {point.x, point.y}, Number(layer), {});
}

void BuildIntro(Game& game) {
    Transition& transition = *game.Transition;
    Conditions& when = *transition.Condition;
    const int intoBonus = TransitionLayer(game, "TransitionIntoBonus");
    const double fadeIn = game.LYT.Number("PRESENTATION.TRANSITION.INTRO_FADEIN_DURATION", 0);
    // Passed as functions, like the movie names and the block's position, because the intro is
    // built at load time, before any block is known. Values taken here would be fixed for every
    // later bonus.
    const ScaleValues bezelScale{BezelScaleX, BezelScaleY};
    const PanelPoint bezel = game.Settings_Definition->bezel.value_or(PanelPoint{});
    game.TransitionStates["TransitionIntro"] = transition.IntoBonus(
        {transition.Position(transition.Movie(StackMovie), {BlockX, BlockY}, Number(TransitionLayer(game, "TransitionStackAnim")),
                             bezelScale),
         transition.Position(transition.Movie(ReelMovie, false, {}, MovieStart(Number(ReelMovieDelay))), {BlockX, BlockY},
                             Number(intoBonus), bezelScale),
         transition.AlphaBlend(At(transition, transition.Sprite("BonusBackground"), {}, TransitionLayer(game, "Background")), 0.0, fadeIn,
                               9999.0, 9999.0, false),
         transition.AlphaBlend(At(transition, transition.Sprite("BonusBezel"), {bezel.x, bezel.y}, intoBonus - 1), 0.0, fadeIn, 9999.0,
                               9999.0, false),
         transition.EnduringSound(DetermineSound)},
        when.AssetComplete(2), when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0)));
}

// Each closing state carries the swap, but only the first that runs makes it: a swap asked of the main stage would follow the
// triggering act's key back into the bonus.
void SwapOutOfTheBonusOnly(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    if (self.game.InBonus()) previous(self);
}

void BuildOutro(Game& game) {
    Transition& transition = *game.Transition;
    Conditions& when = *transition.Condition;
    const int fromBonus = TransitionLayer(game, "TransitionFromBonus");
    const double swap = game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 0);
    const BlockSettings& settings = game.Settings_Definition->Ext<BlockSettings>();
    // Captures locals by reference, so it may be called only while BuildOutro runs. The value
    // callbacks handed to it run later; they capture nothing and receive the game as an argument.
    const auto text = [&](std::string_view font, Word value, const Point& at) {
        return At(transition, LayoutFadingText(transition, font, std::move(value), "TRANSITION.OUTRO_FONT_"), at, fromBonus);
    };
    const Ref<TransitionState> intro =
        transition.FromBonus({At(transition, transition.Movie("OutroIn"), {}, fromBonus), transition.EnduringSound("BonusToMathscreen")},
                             when.AssetComplete(1), when.TimeElapsed(swap));
    const Ref<TransitionState> pays = transition.FromBonus(
        {At(transition, transition.Movie("BonusToMathscreen", true), {}, fromBonus),
         text(
             "SF1Win", [](Game& g) { return GroupPay(g, "SF1"); }, settings.collectDisplay1),
         text(
             "SF2Win", [](Game& g) { return GroupPay(g, "SF2"); }, settings.collectDisplay2),
         text(
             "SF3Win", [](Game& g) { return GroupPay(g, "SF3"); }, settings.collectDisplay3),
         text(
             "TotalBonusWin", [](Game& g) { return g.Transition->GetMathscreenString(std::nullopt); }, settings.collectDisplayP),
         transition.EnduringSound("BonusToMathscreen")},
        when.TimeElapsed(game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_DURATION", 0)), when.TimeElapsed(swap));
    const Ref<TransitionState> outro =
        transition.FromBonus({At(transition, transition.Movie("OutroOut"), {}, fromBonus), transition.EnduringSound("BonusToMathscreen")},
                             when.AssetComplete(1), when.TimeElapsed(swap));
    // All three are wrapped because each is also registered under its own name below and carries
    // its own swap time.
    for (const Ref<TransitionState>& link : {intro, pays, outro}) link->SwapStages.Wrap(SwapOutOfTheBonusOnly);
    // The inner call links the outro behind the pays first, then the result goes behind the intro,
    // which gives the order intro, pays, outro.
    intro->Chain(pays->Chain(*outro));
    game.TransitionStates["Mathscreen"] = intro;
    game.TransitionStates["MathscreenMain"] = pays;
    game.TransitionStates["MathscreenOutro"] = outro;
}

void Load(Game& game) {
    // The lookup runs MainToBonus before the intro is shown, so the block's width and start are
    // already stored when the bonus stage needs them.
    game.Transition->Lookup->entries["Main"]["Bonus"] = MainToBonus;
    BuildIntro(game);
    BuildOutro(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
