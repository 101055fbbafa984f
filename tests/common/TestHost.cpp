/*
 * Holds the parts of the test host that are compiled once, and fills the layout tables it starts
 * with: draw depths under LAYERS and the win box size under WINCYCLE. GetTagAsTable answers from
 * these same tables, which a test may replace or add to through `tags`.
 */
#include "tests/common/TestHost.h"

namespace rw::test {

std::uint64_t TestScreen::AssetGeneration() {
    std::uint64_t digest = Digest(movieFrames);
    for (const auto* names : {&sprites, &movies, &sounds, &fonts, &shaders}) {
        // The count goes in ahead of the names, so that a name moved from one set to the next
        // changes the digest: 1, "a", 0 as against 0, 1, "a".
        digest = Digest(digest, names->size());
        for (const std::string& name : *names) digest = Digest(digest, name);
    }
    for (const auto& [name, duration] : soundDurations) digest = Digest(Digest(digest, name), duration);
    return digest;
}

TestHost::TestHost() {
    // The host is given the addresses of members, so this object must stay where it was built.
    host.stages = {{"Main", &main}, {"Bonus", &bonus}};
    host.shared = &slot;
    host.Offer(*this);
    // The draw depths that the framework's own states and services ask for.
    Tree layers = Tree::Table("LAYERS");
    // Each name lies 5 above the one before: Background 5, CoinPrompt 110, then the counter 115.
    int depth = 0;
    for (const char* name : {"Background",
                             "ReelTexture",
                             "ReelFade",
                             "SymbolStatic",
                             "OversizedStatic",
                             "SymbolAnimation",
                             "DrawnRectArea",
                             "OverLayDepth",
                             "Payline",
                             "Banners",
                             "SystemText",
                             "UIBase",
                             "ProgressivesBacking",
                             "Progressives",
                             "ProgressivesBetWidget",
                             "RollupPop",
                             "LowCreditsPopup",
                             "TRANSITION",
                             "BONUS",
                             "Bezel",
                             "MeterPanel",
                             "CoinPrompt"})
        layers.Set(name, Tree(std::to_string(depth += 5)));
    layers.Set("Bonus", Tree::Table("Bonus"));
    layers.Set("Bonus.FreeGamesCounter", Tree(std::to_string(depth += 5)));
    tags["LAYERS"] = layers;
    // The win box art's size, which the win cycle requires.
    Tree winCycle = Tree::Table("WINCYCLE");
    winCycle.Set("WINBOX_WIDTH", Tree("256"));
    winCycle.Set("WINBOX_HEIGHT", Tree("256"));
    tags["WINCYCLE"] = winCycle;
}

TestHost::~TestHost() = default;

Tree TestHost::GetTagAsTable(std::string_view tag) {
    const auto found = tags.find(tag);
    // An unknown tag gives an empty table, and a known one a clone, so that a caller's changes
    // stay out of `tags`.
    return found == tags.end() ? Tree::Table(tag) : found->second.Clone();
}

}  // namespace rw::test
