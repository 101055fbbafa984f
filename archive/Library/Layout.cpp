// The older layout table: twelve sections, asset sizes without the scaled build's extra scale, and, in a debug build, every
// layout key that the game reads told to the host once (an asset's size on every read).
#include "common/Library/Layout.h"

#include <memory>
#include <set>

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "host/Developer.h"
#include "host/Host.h"

namespace rw {
namespace {

// The framework's sections but the bonus spinner and the top screen, which this generation does not read.
constexpr auto Sections = [] {
    std::array<LayoutSection, LayoutSections.size() - 2> sections{};
    std::size_t next = 0;
    for (const LayoutSection& section : LayoutSections)
        if (section.first != "SPINNER_BONUS" && section.first != "TOP_SCREEN") sections[next++] = section;
    return sections;
}();

// What the read log keeps for the whole run, across rebuilds of the table: the keys told once already, and one tag path
// and asset-size mode for every view of the table, which follow the reads as they come. So a chained read from the top of
// the table (SOUND, then a key of it) names its tag; a section record kept and read after other reads names theirs.
struct ReadLog {
    host::Developer* developer = nullptr;
    std::set<std::string, std::less<>> told;
    // The roll-up variant whose tag the ROLLUP section was read from.
    std::string rollupType;
    std::string path;
    bool assetSizes = false;

    void Tell(std::string_view tag, std::string_view key) { developer->FlagGameSceneTagAsUsed(tag, key); }
};

struct KeptReadLog {
    std::shared_ptr<ReadLog> log = std::make_shared<ReadLog>();
};

// The layout's own name of a key: an asset's sizes and the features by their tags, an asset's offsets by their keys.
std::string_view LayoutName(ReadLog& log, std::string_view key) {
    if (key == "MOVIE_PROPERTIES" || key == "SPRITE_PROPERTIES") {
        log.assetSizes = true;
        return key == "MOVIE_PROPERTIES" ? "MOVIE_SIZES" : "SPRITE_SIZES";
    }
    if (key == "FEATURE") return "GAME_FEATURE";
    if (log.assetSizes && (key == "xOffset" || key == "yOffset")) return key == "xOffset" ? "XOFFSET" : "YOFFSET";
    return key;
}

// Reads of one view of the table; a read on the top view starts the path afresh. An asset's scales stand for the layout's
// XSCALE and WIDTH (or YSCALE and HEIGHT).
class TagReads final : public Tree::Reader {
public:
    TagReads(std::shared_ptr<ReadLog> log, bool top) : log_(std::move(log)), top_(top) {}

    void Reading(std::string_view key, const Tree& value) override {
        ReadLog& log = *log_;
        if (value.IsTable() && !value.reader()) Tree(value).ObserveReads(std::make_shared<TagReads>(log_, false));
        if (top_) {
            log.path.clear();
            log.assetSizes = false;
        }
        const std::string_view name = LayoutName(log, key);
        // The ROLLUP section is the tag of the game's roll-up variant.
        const std::string holder = log.path == "ROLLUP" && key != "TYPE" ? Cat("ROLLUP.", log.rollupType) : log.path;
        std::string whole = holder.empty() ? std::string(name) : Cat(holder, ".", name);
        if (value.IsTable()) {
            log.path = std::move(whole);
        } else if (log.assetSizes && (key == "width" || key == "height")) {
            const bool width = key == "width";
            log.Tell(log.path, width ? "XSCALE" : "YSCALE");
            log.Tell(log.path, width ? "WIDTH" : "HEIGHT");
        } else if (log.told.insert(whole).second) {
            log.Tell(holder, name);
        }
    }

private:
    std::shared_ptr<ReadLog> log_;
    bool top_;
};

void LoadTable(Game& game) {
    LoadLayoutTable(game, false, Sections);
    host::Developer* const developer = game.host.developer;
    if (!developer || !developer->IsDebugBuild()) return;
    std::shared_ptr<ReadLog>& log = game.Ext<KeptReadLog>().log;
    log->developer = developer;
    log->rollupType = RollupType(game);
    game.LYT.ObserveReads(std::make_shared<TagReads>(log, true));
}

void Load(Game& game) {
    game.LoadLYT = LoadTable;
    game.LoadLYT();
}

const Module module{"Library/Layout", Load};

}  // namespace
}  // namespace rw
