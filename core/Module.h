#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Game;

// What one layer does when a path is loaded. Define one at namespace scope: `const Module module{"MainStates/MainIdle", Load};`
// Its layer is its folder: "common", "features/<pack>", "families/<code>" or "games/<code>".
// Without a function it only declares the path, for later layers to fill.
class Module {
public:
    using Function = void (*)(Game&);

    explicit Module(std::string_view path, Function load = nullptr, std::source_location place = std::source_location::current());
    // For a module that lives outside the tree.
    Module(std::string_view layer, std::string_view path, Function load);
    Module(const Module&) = delete;

    // Every module linked into the program, by layer. Complete before main starts, and never changed afterwards.
    static const std::vector<const Module*>* OfLayer(std::string_view layer);

    const std::string_view path;
    const Function load;
};

// One of the layers that make up a game.
struct Layer {
    std::string name;
    // When not empty, only these paths are taken from it.
    std::vector<std::string> only = {};
};

}  // namespace rw
