// The collection framework: the switches and layout values that every implementation shares, the making and placing of
// meters, and the stage hooks that every implementation installs.
#include "features/COLLECTION/Collection.h"

#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Text.h"

namespace rw {

namespace {

// Reads the shared switches and layout values as the module loads, then offers the helpers with
// which an implementation builds, places and draws its meters. The switches are read once here,
// while the layout values are read again after each settings reload, as are the positions once an
// implementation has installed its placing function. The values live in the game's Collection
// extension and the stage callbacks in StageHooks. During play CollectVisibleCells turns newly
// seen symbols into active elements, and its cell marks keep a cell from counting twice until
// ClearCollectedCells resets them.
constexpr std::string_view Tag = "GAME_FEATURE.COLLECTION";

// An empty tag gives GAME_FEATURE.COLLECTION itself, with no trailing dot; FLYUP_OFFSET gives
// GAME_FEATURE.COLLECTION.FLYUP_OFFSET.
std::string TagBelow(std::string_view tag) {
    return tag.empty() ? std::string(Tag) : Cat(Tag, ".", tag);
}

// A value for which 0 counts as absent.
double OrDefault(double value, double fallback) {
    return value == 0 ? fallback : value;
}

void LoadCollectionLYT(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    CollectionLayout& layout = CollectionOf(game).layout;
    const std::string offset = TagBelow("FLYUP_OFFSET");
    layout.flyUpStart = {scenes.GetSceneFloat(offset, "START_X"), scenes.GetSceneFloat(offset, "START_Y")};
    layout.flyUpEnd = {scenes.GetSceneFloat(offset, "END_X"), scenes.GetSceneFloat(offset, "END_Y")};
    layout.flyUpDuration = OrDefault(scenes.GetSceneFloat(Tag, "FLYUP_DURATION"), 1);
    // The fallback is the fly-up's own duration, so that must be set first: with 0 for both keys
    // both become 1, and with 2 and 0 both become 2.
    layout.flyUpStateDuration = OrDefault(scenes.GetSceneFloat(Tag, "FLYUP_STATE_DURATION"), layout.flyUpDuration);
    layout.flyToPoint = ScenePoint(scenes, TagBelow("FLY_TO_POINT"));
    // Each read applies the scaled build's factor to the layout's own value, so reloads never compound it.
    const double bridge = XBridgeScale(game);
    layout.xScale = OrDefault(scenes.GetSceneFloat(TagBelow("ELEMENT_SCALE"), "X"), 1) * bridge;
    layout.yScale = OrDefault(scenes.GetSceneFloat(TagBelow("ELEMENT_SCALE"), "Y"), 1) * bridge;
    // The animation scales take no default, unlike the element scales: with 0 in the layout and a
    // bridge of 0.5, xScale becomes 0.5 but xAnimScale stays 0.
    layout.xAnimScale = scenes.GetSceneFloat(TagBelow("ELEMENT_ANIM_SCALE"), "X") * bridge;
    layout.yAnimScale = scenes.GetSceneFloat(TagBelow("ELEMENT_ANIM_SCALE"), "Y") * bridge;
    layout.staticOffset = {static_cast<double>(scenes.GetSceneInt(TagBelow("ELEMENT_STATIC_OFFSET"), "X")),
                           static_cast<double>(scenes.GetSceneInt(TagBelow("ELEMENT_STATIC_OFFSET"), "Y"))};
    layout.animOffset = {static_cast<double>(scenes.GetSceneInt(TagBelow("ELEMENT_ANIM_OFFSET"), "X")),
                         static_cast<double>(scenes.GetSceneInt(TagBelow("ELEMENT_ANIM_OFFSET"), "Y"))};
    layout.useFlyUpOutro = scenes.GetSceneBool(Tag, "USE_FLYUP_OUTRO");
}

void ReadSwitches(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    CollectionSwitches& switches = CollectionOf(game).switches;
    switches.IMPLEMENTATION = scenes.GetSceneString(Tag, "IMPLEMENTATION");
    switches.COLLECTION_TYPE = scenes.GetSceneString(Tag, "COLLECTION_TYPE");
    switches.SYMBOL_INDEX_START = scenes.GetSceneInt(Tag, "SYMBOL_INDEX_START");
    switches.FORCE_ANIMATE_ON_COLLECT = scenes.GetSceneBool(Tag, "FORCE_ANIMATE_ON_COLLECT");
    switches.RENDER_ELEMENTS_WHEN_COMPLETE = scenes.GetSceneBool(Tag, "RENDER_ELEMENTS_WHEN_COMPLETE");
    switches.USE_SHAKE = scenes.GetSceneBool(Tag, "USE_SHAKE");
    switches.USE_FLYUPS = scenes.GetSceneBool(Tag, "USE_FLYUPS");
    switches.SHARED_FLY_UP_ANIM = scenes.GetSceneBool(Tag, "SHARED_FLY_UP_ANIM");
    switches.ANIMATE_SYMBOLS_DURING_FLYUP = scenes.GetSceneBool(Tag, "ANIMATE_SYMBOLS_DURING_FLYUP");
    switches.FLY_TO_ONE_POINT = scenes.GetSceneBool(Tag, "FLY_TO_ONE_POINT");
}

void ReloadLayout(Previous<&PlatformSettings::Reload> previous, PlatformSettings& self, bool swappingStages) {
    // The earlier reload runs first, so the values are read from the layout as it stands
    // afterwards.
    previous(self, swappingStages);
    CollectionOf(self.game).LoadCollectionLYT();
}

void ReloadPositions(Previous<&PlatformSettings::Reload> previous, PlatformSettings& self, bool swappingStages) {
    // This is wrapped after ReloadLayout, so the earlier call has already refreshed the layout
    // values when the meters are placed again.
    previous(self, swappingStages);
    CollectionOf(self.game).PositionCollection();
}

// The framework: the meter and element classes with their states, the switches and the layout values.
void Load(Game& game) {
    game.Load({"CollectionElement", "CollectionMeter"});
    Collection& collection = CollectionOf(game);
    ReadSwitches(game);
    collection.LoadCollectionLYT = LoadCollectionLYT;
    collection.LoadCollectionLYT();
    game.Platform->Settings->Reload.Wrap(ReloadLayout);
}

const Module module{"Collection", Load};

}  // namespace

Collection& CollectionOf(Game& game) {
    return game.Ext<Collection>();
}

namespace {

// An element of the class for a meter.
Ref<CollectionElement> MakeCollectionElement(Game& game, int index, CollectionMeter& meter) {
    Collection& collection = CollectionOf(game);
    const Ref<CollectionElement> element = TableCopy(collection.CollectionElement);
    element->_index = index;
    element->_renderID = collection.GetRenderID(index, meter);
    element->_meterTable = Ref<CollectionMeter>(meter);
    // The duration is copied, so a layout reload alone does not change it in elements already
    // made.
    element->_flyUpDuration = collection.layout.flyUpDuration;
    element->_z = meter._z;
    return element;
}

}  // namespace

Ref<CollectionMeter> MakeCollectionMeter(Game& game, std::string_view id, int numElements) {
    const Ref<CollectionMeter> meter = TableCopy(CollectionOf(game).CollectionMeter);
    // The id is set before the elements are made, because GetRenderID is handed the meter as it
    // stands at that moment.
    meter->_id = id;
    // A negative count gives a meter without elements; a count of 3 gives elements numbered 1 to
    // 3.
    meter->_numElements = std::max(numElements, 0);
    for (int index = 1; index <= meter->_numElements; ++index) meter->_elements.push_back(MakeCollectionElement(game, index, *meter));
    return meter;
}

CollectedSymbolScales GetCollectedSymbolScales(Game& game) {
    const CollectionLayout& layout = CollectionOf(game).layout;
    return {.xScale = layout.xScale, .yScale = layout.yScale, .xAnimScale = layout.xAnimScale, .yAnimScale = layout.yAnimScale};
}

host::Point GetAnimOffsets(Game& game) {
    return CollectionOf(game).layout.animOffset;
}

host::Point GetStaticOffsets(Game& game) {
    return CollectionOf(game).layout.staticOffset;
}

int CollectionMeterLayer(Game& game) {
    // The fallback is an ordinary argument, so the SymbolAnimation layer is looked up even when
    // the layout has a CollectionMeter layer.
    return game.LayerOr("CollectionMeter", game.Layer("SymbolAnimation"));
}

void PlaceFromScenes(Game& game, CollectionMeter& meter, std::string_view tag) {
    host::Scenes& scenes = LayoutScenes(game);
    const int layer = CollectionMeterLayer(game);
    const std::string meterTag = TagBelow(tag);
    meter.SetPosition(scenes.GetSceneX(meterTag), scenes.GetSceneY(meterTag), layer);
    for (int index = 1; index <= meter._elements.size(); ++index) {
        CollectionElement& element = meter.Element(index);
        // Element tags count from 1 below the meter's tag, as in METER.ELEMENT1, and their
        // coordinates are stored as read, without adding the meter's.
        const std::string elementTag = Cat(meterTag, ".ELEMENT", index);
        element._x = scenes.GetSceneX(elementTag);
        element._y = scenes.GetSceneY(elementTag);
        element._z = layer;
    }
}

void PlaceFromTable(Game& game, CollectionMeter& meter, const Tree& table) {
    const int layer = CollectionMeterLayer(game);
    meter.SetPosition(table.Number("X", 0), table.Number("Y", 0), layer);
    const List<Tree>& positions = table.Items("ELEMENTS");
    for (int index = 1; index <= meter._elements.size(); ++index) {
        CollectionElement& element = meter.Element(index);
        element._z = layer;
        // An element without an entry takes the new layer but keeps its place, and a short entry
        // moves only what it gives. With ELEMENTS holding (10, 20) and (30), element 1 goes to 10,
        // 20, element 2 changes only its x to 30, and element 3 stays put.
        if (!positions.Has(index)) continue;
        const List<Tree>& point = positions[index].Items();
        if (point.Has(1)) element._x = point[1].Number();
        if (point.Has(2)) element._y = point[2].Number();
    }
}

const Tree& CollectionTable(Game& game) {
    // This walks the layout tree from FEATURE, whereas the scene readers start from GAME_FEATURE.
    return game.LYT.At("FEATURE").At("COLLECTION");
}

int CollectionInt(Game& game, std::string_view tag, std::string_view key) {
    return LayoutScenes(game).GetSceneInt(TagBelow(tag), key);
}

std::string CollectionString(Game& game, std::string_view tag, std::string_view key) {
    return LayoutScenes(game).GetSceneString(TagBelow(tag), key);
}

bool CollectionBool(Game& game, std::string_view tag, std::string_view key) {
    return LayoutScenes(game).GetSceneBool(TagBelow(tag), key);
}

void DrawMeterAsset(Game& game, std::string_view name, double x, double y, int layer, double scale, bool loop) {
    GameStage& stage = *game.Stage;
    if (stage.MovieExists(name)) {
        // The movie is drawn on every call, whatever the loop flag says; the flag only decides
        // whether it is rewound when the draw returns false. A movie wins over a sprite of the
        // same name, and a name with neither draws nothing.
        if (!stage.DrawMovie(name, x, y, layer, scale, scale) && loop) stage.RewindMovie(name);
    } else if (stage.SpriteExists(name)) {
        stage.DrawSprite(name, x, y, layer, std::nullopt, nullptr, scale, scale);
    }
}

namespace {

// Each implementation installs one reset, one activation and one renderer; they live in the pack's globals so that the
// hooks' bodies stay plain functions.
struct StageHooks : Extension<Game> {
    GAME_HOOK(Reset, void());
    GAME_HOOK(Activate, void());
};

void ResetOnMainStart(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    self.game.Ext<StageHooks>().Reset();
}

void ActivateOnBonusStart(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    self.game.Ext<StageHooks>().Activate();
}

constexpr std::string_view RenderId = "COLLECTION.CommonRender";

void RenderWithMeter(CommonRender& self) {
    // The id must be the one given to extendWithId, since it selects the renderer below this one.
    // That renderer runs first, and the meter is drawn after it.
    self.Parent(RenderId).CallFor(self);
    CollectionOf(self.game).RenderCollection();
}

}  // namespace

// Call this once per game: a second call would replace the stored function but add another
// wrapper, so the new reset would run twice at each start.
void HookMainStageStart(Game& game, void (*reset)(Game& game)) {
    game.Ext<StageHooks>().Reset = reset;
    game.MainUtility->OnStageStart.Wrap(ResetOnMainStart);
}

void HookBonusStageStart(Game& game, void (*activate)(Game& game)) {
    game.Ext<StageHooks>().Activate = activate;
    // The bonus utility must already exist here, which the pack's root checks before it loads
    // anything.
    game.BonusUtility->OnStageStart.Wrap(ActivateOnBonusStart);
}

void HookBonusCommonRender(Game& game, void (*render)(Game& game)) {
    CollectionOf(game).RenderCollection = render;
    // The bonus gets a renderer derived from the main stage's in place of its own, while the main
    // stage's stays as it was and so draws no meter through this hook.
    const Ref<CommonRender> derived = extendWithId(game.MainUtility->CommonRender, RenderId);
    derived->exec = RenderWithMeter;
    game.BonusUtility->CommonRender = derived;
}

void InstallPositionCollection(Game& game, void (*position)(Game& game)) {
    Collection& collection = CollectionOf(game);
    collection.PositionCollection = position;
    // The function runs at once as well as after reloads, so the meters it places must be made
    // before this call.
    collection.PositionCollection();
    game.Platform->Settings->Reload.Wrap(ReloadPositions);
}

int VisibleSymbol(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) Fail("the reels have no cell at reel {}, segment {}", reel, segment);
    return *symbol;
}

void ClearCollectedCells(Game& game, CollectedCells& cells) {
    // Old marks go first, so that none remain for cells that the present grid lacks.
    cells.clear();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) cells[reel][segment] = false;
}

bool CollectVisibleCells(Game& game, CollectionMeter& meter, CollectedCells& cells) {
    GameStage& stage = *game.Stage;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    bool collected = false;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const int symbol = visible[reel][segment];
            if (!stage.CheckSymbolAttr(symbol, "Collection") || cells[reel][segment]) continue;
            const int index = meter.GetCollectionIndex(symbol);
            // A symbol beyond the meter's last element is passed over without a mark, so its cell
            // is looked at again on the next call.
            if (index > meter._numElements) continue;
            cells[reel][segment] = true;
            // Marks belong to cells, not elements: if two new cells both give index 2, element 2
            // is activated twice, in order of reel and then segment.
            meter.ActivateElement(index, reel, segment);
            collected = true;
        }
    return collected;
}

}  // namespace rw
