// The common five-by-three template with the symbol art and movie scales from the layout, the summary texts, side screens,
// banner text and tube places, and the collection record that the multiplier meter and the fly sequence read. Symbol
// movies scale as the statics do.
#include "common/Game.h"
#include "common/Library/AnimationScale.h"
#include "common/Library/Settings.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

// The braces fill the place by position, in the order x, y, scaleX, scaleY that
// ReadCollectionPlaces reads back by name, so reordering them would swap positions and scales
// without a compile error.
SummaryPlace Place(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y"), scenes.GetSceneFloat(tag, "SCALE_X"),
            scenes.GetSceneFloat(tag, "SCALE_Y")};
}

host::Point FloatPoint(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

// Goes through GetSceneX and GetSceneY, where FloatPoint reads the same X and Y keys with
// GetSceneFloat; the tube's start and offsets use this reader and its scales the other.
host::Point ScreenPoint(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

// Takes the tag without its prefix: "SUBTOTAL" reads the scene "MATHSCREEN_TEXT.SUBTOTAL", which
// also holds that text's place. The last value does not come from the layout and starts at 0.
SummaryPlaces::Fade SummaryFade(host::Scenes& scenes, std::string_view tag) {
    const std::string scene = Cat("MATHSCREEN_TEXT.", tag);
    return {scenes.GetSceneFloat(scene, "FADE_IN_START"), scenes.GetSceneFloat(scene, "FADE_IN_FINISH"),
            scenes.GetSceneFloat(scene, "FADE_OUT_START"), scenes.GetSceneFloat(scene, "FADE_OUT_FINISH"), 0};
}

void ReadSummaryPlaces(host::Scenes& scenes, SummaryPlaces& places) {
    places.totalWin = Place(scenes, "MATHSCREEN_TEXT.CREDITS");
    places.subtotalSummary = Place(scenes, "MATHSCREEN_TEXT.SUBTOTAL");
    places.multiplierSummary = Place(scenes, "MATHSCREEN_TEXT.MULTIPLIER");
    places.grandTotalSummary = Place(scenes, "MATHSCREEN_TEXT.GRANDTOTAL");
    places.screenLeft = Place(scenes, "SCREEN_LEFT");
    places.screenRight = Place(scenes, "SCREEN_RIGHT");
    places.bannerFont = Place(scenes, "BANNER_TEXT");
    // Only the scales of the place read above are kept. These two lines must follow it, since the
    // whole-place assignment would overwrite them.
    places.bannerFont.x = scenes.GetSceneX("BANNER_TEXT", "X");
    places.bannerFont.y = scenes.GetSceneY("BANNER_TEXT", "Y");
    places.testTubeStart = ScreenPoint(scenes, "TUBE_TOP_LEFT");
    places.testTubeWidth = scenes.GetSceneWidth("TUBE_WIDTH", "WIDTH");
    places.TubeStaticScale = FloatPoint(scenes, "TUBE_STATIC_SCALE");
    places.TubeAnimationScale = FloatPoint(scenes, "TUBE_ANIMATE_SCALE");
    places.TubeAnimationOffset = ScreenPoint(scenes, "TUBE_ANIMATE_OFFSET");
    places.reelOffsetFromTube = ScreenPoint(scenes, "OFFSET_FROM_TUBE");
    places.horizontalWinboxScale = scenes.GetSceneFloat("WINBOX_SCALE", "X");
    places.verticalWinboxScale = scenes.GetSceneFloat("WINBOX_SCALE", "Y");
    // The fades stand in the order subtotal, multiplier, grand total; the total win has a place
    // above but no fade here.
    places.summary = {SummaryFade(scenes, "SUBTOTAL"), SummaryFade(scenes, "MULTIPLIER"), SummaryFade(scenes, "GRANDTOTAL")};
}

void ReadCollectionPlaces(host::Scenes& scenes, CollectionPlaces& places) {
    // Adds the "COLLECTION." prefix and copies field by field, because the collection's place is a
    // type of its own.
    const auto place = [&](std::string_view tag) {
        const SummaryPlace read = Place(scenes, Cat("COLLECTION.", tag));
        return CollectionPlaces::Place{read.x, read.y, read.scaleX, read.scaleY};
    };
    places.collectionMeterPos = place("COLLECTIONMETER");
    places.multiplierIntroPos = place("MULTIPLIERINTRO");
    // A point without scales, read past the lambda, so the tag is spelled with its prefix.
    places.multiplierMaxPos = FloatPoint(scenes, "COLLECTION.MULTIPLIERMAX");
    places.multiplierFlashPos = place("MULTIPLIERFLASH");
    places.activatorsCollected = place("ACTIVATORSCOLLECTED");
    const std::string_view multiplier = "COLLECTION.BONUSMULTIPLIER";
    // Two positions, the plain and the ALT one, share the single pair of scales at the end.
    places.bonusMultiplier = {scenes.GetSceneFloat(multiplier, "X"),       scenes.GetSceneFloat(multiplier, "Y"),
                              scenes.GetSceneFloat(multiplier, "ALT_X"),   scenes.GetSceneFloat(multiplier, "ALT_Y"),
                              scenes.GetSceneFloat(multiplier, "SCALE_X"), scenes.GetSceneFloat(multiplier, "SCALE_Y")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationOffset = FloatPoint(scenes, "SYMBOL_ANIM_OFFSET");
    // Fixed here for every layout, unlike the offsets read from the scenes.
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = FloatPoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.creditsSummary.reset();
    ReadSummaryPlaces(scenes, settings.Ext<SummaryPlaces>());
    ReadCollectionPlaces(scenes, settings.Ext<CollectionPlaces>());
    CollectionRecord& collection = settings.Ext<CollectionRecord>();
    // Puts every field of the record back to its default, so the fly target has to be set after
    // this line or it would be lost.
    collection = {};
    collection.flyTarget = FloatPoint(scenes, "COLLECTION.FLYTARGET");
    // Only installed here: it takes effect when CalculateSettings is next called, not during this
    // load.
    settings.CalculateSettings.Wrap(AnimateAtSymbolScale);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
