// The layout table: the scene tags that the whole game shares, typed, by section.
#include "common/Library/Layout.h"

#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// A size that an asset's scale is divided by: one that is absent, or not above 0, is the layout's error.
double AssetSize(const Tree& scene, std::string_view entry, Tree::Path key) {
    const double size = scene.Number(key);
    if (!(size > 0)) {
        const std::string path = Cat(entry, ".", std::string_view(key));
        throw LayoutError(path, fmt::format("layout value {} is {}: an asset's size must be above 0", path, NumberText(size)));
    }
    return size;
}

// Keeps only what the drawing reads: the scales into a symbol cell, the offsets, and the scaled build's extra scale.
Tree AssetEntry(Game& game, const Tree& scene, std::string_view name, bool extraScreenScale) {
    Tree entry = Tree::Table();
    // The layout's own scales win over the sizes.
    if (scene.Has("XSCALE") && scene.Has("YSCALE")) {
        entry.Set("width", scene.Number("XSCALE"));
        entry.Set("height", scene.Number("YSCALE"));
    } else if (scene.Has("WIDTH")) {
        const Settings& cell = Require(game.Settings2.get(), "Settings2, whose symbol size the layout's asset sizes are scaled to,");
        entry.Set("width", cell.symbolWidth / AssetSize(scene, name, "WIDTH"));
        entry.Set("height", cell.symbolHeight / AssetSize(scene, name, "HEIGHT"));
    }
    // Offsets and the extra scale are taken as they stand: one that is absent stays absent, for its reader to find.
    if (scene.Has("XOFFSET")) {
        entry.Set("xOffset", scene.At("XOFFSET"));
        entry.Set("yOffset", scene.At("YOFFSET"));
    }
    const host::XBridge* const xBridge = game.host.xBridge;
    if (extraScreenScale && xBridge && xBridge->Enabled && scene.At("XBRIDGE").IsTable())
        entry.Set("xBridgeAdditionalScale", scene.Find("XBRIDGE.ADDITIONAL_SCALE"));
    return entry;
}

// Assets by name, each by stage name or "All"; `tag` names them in errors as the layout does.
void ConvertAssetProperties(Game& game, const Tree& layout, std::string_view section, std::string_view tag, bool extraScreenScale) {
    for (const Tree::Entry& asset : layout.At(section).Entries())
        for (const Tree::Entry& stage : asset.value.Entries()) {
            Tree table = asset.value;
            table.SetAt(stage.key, AssetEntry(game, stage.value, Cat(tag, ".", asset.key, ".", stage.key), extraScreenScale));
        }
}

void LoadWithExtraScreenScale(Game& game) {
    LoadLayoutTable(game);
}

void Load(Game& game) {
    game.LoadLYT = LoadWithExtraScreenScale;
    game.LoadLYT();
}

const Module module{"Library/Layout", Load};

}  // namespace

void LoadLayoutTable(Game& game, bool extraScreenScale, std::span<const LayoutSection> sections) {
    Tree layout = Tree::Table();
    for (const auto& [section, tag] : sections) {
        const std::string scene =
            section == "ROLLUP" && game.host.scenes ? Cat(tag, ".", game.host.scenes->GetSceneString("ROLLUP", "TYPE")) : std::string(tag);
        layout.SetAt(section, TagAsTable(game, scene));
    }
    ConvertTableTypes(layout);

    ConvertAssetProperties(game, layout, "MOVIE_PROPERTIES", "MOVIE_SIZES", extraScreenScale);
    ConvertAssetProperties(game, layout, "SPRITE_PROPERTIES", "SPRITE_SIZES", extraScreenScale);

    game.Layers = layout.At("LAYERS");
    game.LYT = layout;
}

Tree TagAsTable(Game& game, std::string_view tag) {
    return game.host.scenes ? game.host.scenes->GetTagAsTable(tag) : Tree::Table(tag);
}

}  // namespace rw
