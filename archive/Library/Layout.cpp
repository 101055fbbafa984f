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

// What the read log keeps for the whole run, across rebuilds of the table: the keys told once already.
struct ReadLog {
    host::Developer* developer = nullptr;
    std::set<std::string, std::less<>> told;
    // The roll-up variant whose tag the ROLLUP section was read from.
    std::string rollupType;

    void Tell(std::string_view tag, std::string_view key) { developer->FlagGameSceneTagAsUsed(tag, key); }
};

struct KeptReadLog {
    std::shared_ptr<ReadLog> log = std::make_shared<ReadLog>();
};

// Reads of one table of the layout, by the layout's own names: the tag it was read from, and whether it is an asset's sizes,
// whose scales stand for the layout's XSCALE and WIDTH (or YSCALE and HEIGHT).
class TagReads final : public Tree::Reader {
public:
    TagReads(std::shared_ptr<ReadLog> log, std::string tag, bool assetSizes)
        : log_(std::move(log)), tag_(std::move(tag)), assetSizes_(assetSizes) {}

    void Reading(std::string_view key, const Tree& value) override {
        ReadLog& log = *log_;
        const bool top = tag_.empty();
        std::string_view name = key;
        bool assetSizes = assetSizes_;
        if (top) {
            for (const auto& [section, tag] : Sections)
                if (section == key) name = tag;
            assetSizes = key == "MOVIE_PROPERTIES" || key == "SPRITE_PROPERTIES";
        } else if (assetSizes && (key == "xOffset" || key == "yOffset")) {
            name = key == "xOffset" ? "XOFFSET" : "YOFFSET";
        }
        // The ROLLUP section is the tag of the game's roll-up variant.
        const std::string holder = tag_ == "ROLLUP" && key != "TYPE" ? Cat("ROLLUP.", log.rollupType) : tag_;
        const std::string whole = holder.empty() ? std::string(name) : Cat(holder, ".", name);

        if (value.IsTable()) {
            if (!value.reader()) Tree(value).ObserveReads(std::make_shared<TagReads>(log_, whole, assetSizes));
        } else if (assetSizes && (key == "width" || key == "height")) {
            const bool width = key == "width";
            log.Tell(tag_, width ? "XSCALE" : "YSCALE");
            log.Tell(tag_, width ? "WIDTH" : "HEIGHT");
        } else if (log.told.insert(whole).second) {
            log.Tell(holder, name);
        }
    }

private:
    std::shared_ptr<ReadLog> log_;
    std::string tag_;
    bool assetSizes_;
};

void LoadTable(Game& game) {
    LoadLayoutTable(game, false, Sections);
    host::Developer* const developer = game.host.developer;
    if (!developer || !developer->IsDebugBuild()) return;
    std::shared_ptr<ReadLog>& log = game.Ext<KeptReadLog>().log;
    log->developer = developer;
    log->rollupType = RollupType(game);
    game.LYT.ObserveReads(std::make_shared<TagReads>(log, "", false));
}

void Load(Game& game) {
    game.LoadLYT = LoadTable;
    game.LoadLYT();
}

const Module module{"Library/Layout", Load};

}  // namespace
}  // namespace rw
