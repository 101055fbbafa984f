// The screen settings and banner lists of the families QIM037, QIM039, QIM041 and QIM043: one template, a row of changes each.
#include "families/QIM037/QIM037.h"

#include "common/Game.h"
#include "common/Library/AnimationScale.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

namespace rw {
namespace {

// A layout value read as a plain number, on both axes.
struct NumberPair {
    // One layout tag and the two keys under it, which Numbers looks up when the changes are
    // applied; the views must point at text that lives that long, as the string literals in
    // ChangesOf do.
    std::string_view tag, x, y;
};

// How a family computes its movies' scales.
enum class AnimationScales { Template, None, SymbolScales };

// What a family changes of its geometry's template; what is left out keeps the template's value.
struct ScreenChanges {
    // Each Maybe has two outcomes in ApplyChanges: present overwrites the setting, absent leaves
    // it alone.
    Maybe<Size> image, animation;
    // The bonus stage's background from its own bezel rather than the main one's.
    bool bonusBezel = false;
    // The source size of both backgrounds from the layout.
    Maybe<NumberPair> backgroundSource;
    Maybe<NumberPair> animationOffset, animationScale;
    Maybe<Point> transitionOffset;
    // These have three cases, not two: a present false is still a change. QIM039 gives
    // animationsShouldScale as false, which overwrites the template, and leaves animationsLoop
    // out, which keeps it.
    Maybe<bool> animationsShouldScale, animationsLoop, animationsLayout;
    Maybe<MessageAreas> messageArea;
    Maybe<PanelPoint> banner, creditDisplay;
    // A plain flag is enough, since a family can only take the template's buttons away here; false
    // leaves them as they are.
    bool noButtons = false;
    AnimationScales scales = AnimationScales::Template;
};

// Leaves z at its default; a point that needs a layer, such as the banners with z 5, is written
// out in full instead.
PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// Builds the family's row from constants and layout key names only; the layout itself is read
// later, in ApplyChanges. Designated initializers must follow the order in which ScreenChanges
// declares its fields, so a new field has to take the same place in both.
ScreenChanges ChangesOf(ScreenFamily family) {
    switch (family) {
        case ScreenFamily::QIM037:
            return {.image = Size{256, 255}, .animation = Size{256, 256}, .bonusBezel = true};
        case ScreenFamily::QIM039:
            return {.animationOffset = NumberPair{"SYMBOL_ANIMATION", "OFFSET_X", "OFFSET_Y"},
                    .animationScale = NumberPair{"SYMBOL_ANIMATION", "SCALE_X", "SCALE_Y"},
                    .transitionOffset = Point{168, 112},
                    .animationsShouldScale = false,
                    .animationsLayout = true,
                    .messageArea = MessageAreas{At(120, 777), At(700, 777), At(1317, 777)},
                    .banner = PanelPoint{.x = 210, .y = 34, .z = 5},
                    .creditDisplay = At(480, 837),
                    .noButtons = true,
                    .scales = AnimationScales::None};
        case ScreenFamily::QIM041:
            return {.image = Size{240, 144},
                    .animation = Size{240, 144},
                    .bonusBezel = true,
                    .animationsLoop = true,
                    .animationsLayout = false,
                    .messageArea = MessageAreas{At(95, 776), At(730, 776), At(1337, 776)},
                    .banner = PanelPoint{.x = 200, .y = 18, .z = 5},
                    .creditDisplay = At(474, 837),
                    .noButtons = true};
        case ScreenFamily::QIM043:
            // No image or animation size is given, so the template's symbol sizes stand for this
            // family.
            return {.backgroundSource = NumberPair{"SRC_ASSET_SIZE", "X", "Y"},
                    .animationOffset = NumberPair{"SYMBOL_ANIM_OFFSET", "X", "Y"},
                    .animationScale = NumberPair{"SYMBOL_ANIM_SCALE", "X", "Y"},
                    .animationsLayout = true,
                    .scales = AnimationScales::SymbolScales};
    }
    // Reached only by a value outside the four enumerators; the empty row then leaves everything
    // but the divider height to the template.
    return {};
}

// Uses the float reader for both keys, unlike the bezel's values below, which go through the
// readers for widths, heights and positions.
Point Numbers(host::Scenes& scenes, const NumberPair& pair) {
    return {scenes.GetSceneFloat(pair.tag, pair.x), scenes.GetSceneFloat(pair.tag, pair.y)};
}

// Movies scaled by the layout alone keep scales of 1.
void LayoutScaledMovies(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stage) {
    // The earlier calculation must run first: it may set the scales itself, and the 1s have to be
    // the last word. Its other results are kept.
    previous(self, reels, stage);
    self.horizontalAnimationScale = self.verticalAnimationScale = 1;
}

// Writes the row over the settings in place, so the template's values must already be there. Sizes
// and points are set at once, while the movie scales are left to a wrapper that runs with each
// later CalculateSettings.
void ApplyChanges(Game& game, Settings& settings, const ScreenChanges& changes) {
    host::Scenes& scenes = LayoutScenes(game);
    if (changes.image) settings.symbolImageWidth = changes.image->width, settings.symbolImageHeight = changes.image->height;
    if (changes.animation)
        settings.symbolAnimationWidth = changes.animation->width, settings.symbolAnimationHeight = changes.animation->height;
    // Only the entries under "Bonus" are written, so the main stage keeps its own bezel size and
    // offset.
    if (changes.bonusBezel) {
        BackgroundSize& bonus = settings.backgroundDimensions["Bonus"];
        bonus.Width = scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH");
        bonus.Height = scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT");
        (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    }
    if (changes.backgroundSource) {
        const Point source = Numbers(scenes, *changes.backgroundSource);
        // One source size goes to the entry of every stage; the Width and Height that each entry
        // already has are not touched.
        for (auto& [stage, size] : settings.backgroundDimensions) size.SrcImageWidth = source.x, size.SrcImageHeight = source.y;
    }
    // Unconditional, so it holds for all four families and has no field in ScreenChanges.
    settings.dividerHeight = 0;
    if (changes.animationOffset) settings.symbolAnimationOffset = Numbers(scenes, *changes.animationOffset);
    if (changes.animationScale) settings.symbolAnimationScale = Numbers(scenes, *changes.animationScale);
    if (changes.transitionOffset) settings.transitionOffset = At(changes.transitionOffset->x, changes.transitionOffset->y);
    if (changes.animationsShouldScale) settings.animationsShouldScale = *changes.animationsShouldScale;
    if (changes.animationsLoop) settings.animationsLoop = *changes.animationsLoop;
    if (changes.animationsLayout) settings.animationsLayout = *changes.animationsLayout;
    if (changes.messageArea) settings.messageArea = changes.messageArea;
    if (changes.banner) settings.banner = changes.banner;
    if (changes.creditDisplay) settings.creditDisplay = changes.creditDisplay;
    // Emptying the optionals removes the template's points for these four buttons, where a zero
    // point would still be a position.
    if (changes.noButtons)
        for (std::optional<PanelPoint>* button :
             {&settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton})
            button->reset();
    // At most one of the two wrappers is added; Template adds none and leaves the calculation as
    // it was.
    if (changes.scales == AnimationScales::None) settings.CalculateSettings.Wrap(LayoutScaledMovies);
    if (changes.scales == AnimationScales::SymbolScales) settings.CalculateSettings.Wrap(AnimateAtSymbolScale);
}

}  // namespace

// Returns the same record that it changed, so that a caller can go on with it. The order matters
// to QIM039, whose module copies symbolAnimationScale into keys of its own and so must read it
// after this call.
Settings& ChangeFamilySettings(Game& game, ScreenFamily family) {
    Settings& settings = *game.Settings_Definition;
    ApplyChanges(game, settings, ChangesOf(family));
    return settings;
}

// Assigns whole lists, so nothing of an earlier list survives for a family that has its own.
void SetFamilyBanners(Game& game, ScreenFamily family) {
    BannerManager& banners = *game.BannerManager;
    switch (family) {
        // The free-games banner comes back every second step of the bonus rotation.
        case ScreenFamily::QIM037:
            banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"Banner02"}, {"FGAwardedBanner", false}, {"VorpelBanner"}};
            banners.BonusBanners = {
                {"FGBanner"}, {"Banner01"}, {"FGBanner"}, {"Banner02"}, {"FGBanner"}, {"RetriggerPopup"}, {"FGAwardedBanner", false}};
            break;
        case ScreenFamily::QIM039:
            banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"},   {"SplitSymbolsBanner"}, {"FGAwardedBanner", false},
                                   {"VorpelBanner", false}, {"LOWinBanner", false}, {"M1WinBanner", false}, {"M2WinBanner", false},
                                   {"M3WinBanner", false}};
            banners.BonusBanners = {{"LogoBanner"},         {"SplitSymbolsBanner"}, {"LOWinBanner", false},
                                    {"M1WinBanner", false}, {"M2WinBanner", false}, {"M3WinBanner", false}};
            break;
        // The major pick brings up the chosen symbol's banner at its swap.
        case ScreenFamily::QIM041:
            banners.MainBanners = {
                {"LogoBanner"}, {"B1InitiatesBanner"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}, {"VorpelBanner", false}};
            banners.BonusBanners = {
                {"AAStacked", false}, {"BBStacked", false}, {"CCStacked", false}, {"DDStacked", false}, {"EEStacked", false}};
            break;
        case ScreenFamily::QIM043:
            // Both lists stay as they stood before the call.
            break;
    }
}

// Reads the number at the time of the call, so it must follow KeepAwardedSpins: with 10 kept, it
// gives "10".
std::string AwardedSpins(Game& game) {
    return std::to_string(game.NEXT_STAGE_SPINS);
}

void KeepAwardedSpins(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    // Stored on the game rather than on the state, because a later link of a chain may show it: in
    // QIM039 the intro keeps the number and the loop after it draws the text.
    game.NEXT_STAGE_SPINS = game.Utility().ActInPlay().nextStageSpins;
    previous(self, from);
}

}  // namespace rw
