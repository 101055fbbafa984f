// The layout table: the scene tags that the whole game shares, typed, by section.
#include "common/Library/Layout.h"

#include "host/Host.h"

namespace rw {
namespace {

// The scale that a symbol cell gives an asset of a stated source size.
struct CellSize {
    double width = 0, height = 0;
};

// Keeps only what the drawing reads: the scales into a symbol cell, the offsets, and the scaled build's extra scale.
Tree AssetEntry(const Tree& scene, const CellSize& cell, const host::XBridge* xBridge) {
    Tree entry = Tree::Table();
    if (scene.Has("WIDTH")) {
        entry.Set("width", cell.width / scene.Number("WIDTH"));
        entry.Set("height", cell.height / scene.Number("HEIGHT"));
    }
    if (scene.Has("XSCALE") && scene.Has("YSCALE")) {
        entry.Set("width", scene.Number("XSCALE"));
        entry.Set("height", scene.Number("YSCALE"));
    }
    if (scene.Has("XOFFSET")) {
        entry.Set("xOffset", scene.Number("XOFFSET"));
        entry.Set("yOffset", scene.Number("YOFFSET"));
    }
    if (xBridge && xBridge->Enabled && scene.At("XBRIDGE").IsTable())
        entry.Set("xBridgeAdditionalScale", scene.Number("XBRIDGE.ADDITIONAL_SCALE"));
    return entry;
}

// Assets by name, each by stage name or "All".
void ConvertAssetProperties(const Tree& section, const CellSize& cell, const host::XBridge* xBridge) {
    for (const Tree::Entry& asset : section.Entries())
        for (const Tree::Entry& stage : asset.value.Entries()) {
            Tree table = asset.value;
            table.SetAt(stage.key, AssetEntry(stage.value, cell, xBridge));
        }
}

void Load(Game& game) {
    game.LoadLYT = LoadLayoutTable;
    game.LoadLYT();
}

const Module module{"Library/Layout", Load};

}  // namespace

Tree TagAsTable(Game& game, std::string_view tag) {
    return game.host.scenes ? game.host.scenes->GetTagAsTable(tag) : Tree::Table(tag);
}

void LoadLayoutTable(Game& game) {
    Tree layout = Tree::Table();
    for (const auto& [section, tag] : LayoutSections) {
        const std::string scene =
            section == "ROLLUP" && game.host.scenes ? Cat(tag, ".", game.host.scenes->GetSceneString("ROLLUP", "TYPE")) : std::string(tag);
        layout.SetAt(section, TagAsTable(game, scene));
    }
    ConvertTableTypes(layout);

    const CellSize cell;
    ConvertAssetProperties(layout.At("MOVIE_PROPERTIES"), cell, game.host.xBridge);
    ConvertAssetProperties(layout.At("SPRITE_PROPERTIES"), cell, game.host.xBridge);

    game.Layers = layout.At("LAYERS");
    game.LYT = layout;
}

}  // namespace rw
