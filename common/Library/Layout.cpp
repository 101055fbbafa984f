// The layout table: the scene tags that the whole game shares, typed, by section.
#include "common/Library/Layout.h"

#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// Keeps only what the drawing reads: the scales into a symbol cell, the offsets, and the scaled build's extra scale.
Tree AssetEntry(Game& game, const Tree& scene, bool extraScreenScale) {
    Tree entry = Tree::Table();
    if (scene.Has("WIDTH")) {
        const Settings& cell = Require(game.Settings2.get(), "Settings2, whose symbol size the layout's asset sizes are scaled to,");
        entry.Set("width", cell.symbolWidth / scene.Number("WIDTH"));
        entry.Set("height", cell.symbolHeight / scene.Number("HEIGHT"));
    }
    if (scene.Has("XSCALE") && scene.Has("YSCALE")) {
        entry.Set("width", scene.Number("XSCALE"));
        entry.Set("height", scene.Number("YSCALE"));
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

// Assets by name, each by stage name or "All".
void ConvertAssetProperties(Game& game, const Tree& section, bool extraScreenScale) {
    for (const Tree::Entry& asset : section.Entries())
        for (const Tree::Entry& stage : asset.value.Entries()) {
            Tree table = asset.value;
            table.SetAt(stage.key, AssetEntry(game, stage.value, extraScreenScale));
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

void LoadLayoutTable(Game& game, bool extraScreenScale) {
    Tree layout = Tree::Table();
    for (const auto& [section, tag] : LayoutSections) {
        const std::string scene =
            section == "ROLLUP" && game.host.scenes ? Cat(tag, ".", game.host.scenes->GetSceneString("ROLLUP", "TYPE")) : std::string(tag);
        layout.SetAt(section, TagAsTable(game, scene));
    }
    ConvertTableTypes(layout);

    ConvertAssetProperties(game, layout.At("MOVIE_PROPERTIES"), extraScreenScale);
    ConvertAssetProperties(game, layout.At("SPRITE_PROPERTIES"), extraScreenScale);

    game.Layers = layout.At("LAYERS");
    game.LYT = layout;
}

Tree TagAsTable(Game& game, std::string_view tag) {
    return game.host.scenes ? game.host.scenes->GetTagAsTable(tag) : Tree::Table(tag);
}

}  // namespace rw
