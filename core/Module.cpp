/*
 * Constructors of modules and borrowings enter their own addresses in two maps, which the lookups
 * by layer or base then read. A module's layer comes from the folders of its source path unless it
 * is given. WithBorrowedModules consults the borrowings to expand a list of layers.
 */
#include "core/Module.h"

#include <map>

#include "core/Layers.h"
#include "core/Text.h"

namespace rw {
namespace {

auto& Borrowings() {
    // Built on first use, so that constructors running during static initialisation in another
    // file find it ready.
    static std::map<std::string, const Borrowing*, std::less<>> byBase;
    return byBase;
}

auto& Registry() {
    static std::map<std::string, std::vector<const Module*>, std::less<>> modulesByLayer;
    return modulesByLayer;
}

// The innermost layer folder on a file's path: the tree itself may be checked out anywhere.
std::string LayerOf(std::string_view file) {
    std::string layer;
    std::string_view parent;
    // The last match wins: "features/a/games/b/c.cpp" gives "features/a", then "games/b". The file
    // name has no separator after it, so it is not tested as a folder.
    for (std::size_t end; (end = file.find_first_of("/\\")) != file.npos; file.remove_prefix(end + 1)) {
        const std::string_view folder = file.substr(0, end);
        if (folder == "common" || folder == "archive")
            layer = folder;
        else if (parent == "features" || parent == "families" || parent == "games")
            layer = Cat(parent, "/", folder);
        parent = folder;
    }
    return layer;
}

}  // namespace

Module::Module(std::string_view path, Function load, std::source_location place) : Module(LayerOf(place.file_name()), path, load) {}

Module::Module(std::string_view layer, std::string_view path, Function load) : path(path), load(load) {
    // Modules of one layer stand in construction order, which C++ leaves unspecified across files.
    Registry()[std::string(layer)].push_back(this);
}

const std::vector<const Module*>* Module::OfLayer(std::string_view layer) {
    const auto found = Registry().find(layer);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> LinkedLayers() {
    std::vector<std::string> names;
    for (const auto& [layer, modules] : Registry()) names.push_back(layer);
    return names;
}

Borrowing::Borrowing(std::string_view base, std::string_view from, std::vector<std::string> paths) : from(from), paths(std::move(paths)) {
    Borrowings()[std::string(base)] = this;
}

const Borrowing* Borrowing::Of(std::string_view base) {
    const auto found = Borrowings().find(base);
    return found == Borrowings().end() ? nullptr : found->second;
}

std::vector<Layer> WithBorrowedModules(const std::vector<Layer>& layers) {
    std::vector<Layer> loaded;
    loaded.reserve(layers.size() + 1);
    for (const Layer& layer : layers) {
        // A layer already restricted by `only` borrows nothing, and the inserted layer is not
        // looked up in turn, so borrowing goes one level deep.
        if (const Borrowing* const borrowing = layer.only.empty() ? Borrowing::Of(layer.name) : nullptr)
            loaded.push_back({.name = borrowing->from, .only = borrowing->paths});
        loaded.push_back(layer);
    }
    return loaded;
}

}  // namespace rw
