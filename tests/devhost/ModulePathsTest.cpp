// A module runs only when its path is loaded, so one under a misspelt path would build and do nothing, unseen. Every module
// of a layer must be loaded by some configuration that holds the layer, on one of its platforms.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "common/Game.h"
#include "devhost/Config.h"
#include "devhost/Session.h"

namespace rw::dev {
namespace {

TEST(Configs, EveryModuleOfALayerRunsInSomeConfigurationThatHoldsTheLayer) {
    // By layer, its paths that no configuration has loaded yet.
    std::map<std::string, std::set<std::string>> unloaded;
    std::set<std::string> seen;
    for (const std::string& id : ConfigIds(DefaultConfigFolder())) {
        const Config config = LoadConfig(id, DefaultConfigFolder());
        for (const Layer& layer : config.layers) {
            if (!seen.insert(layer.name).second || layer.name == "common") continue;
            for (const Module* module : *Module::OfLayer(layer.name))
                if (module->load) unloaded[layer.name].insert(std::string(module->path));
        }
        for (const std::string& platform : config.platforms) {
            Session session(config, platform, 1);
            session.Boot();
            for (const Layer& layer : config.layers) {
                auto found = unloaded.find(layer.name);
                if (found == unloaded.end()) continue;
                std::erase_if(found->second, [&](const std::string& path) {
                    return (layer.only.empty() || std::ranges::find(layer.only, path) != layer.only.end()) && session.game->WasLoaded(path);
                });
            }
        }
    }
    for (const auto& [layer, paths] : unloaded)
        for (const std::string& path : paths) ADD_FAILURE() << "no configuration with " << layer << " loads its module \"" << path << "\"";
}

}  // namespace
}  // namespace rw::dev
