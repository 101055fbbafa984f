/*
 * Throws formatted errors and shortens type names and source places for their messages.
 */
#include "core/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rw {

void detail::Fail(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}

std::string NameOf(const std::type_info& type) {
    // The demangler's buffer comes from malloc; null on failure leaves the raw name.
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string_view name = readable ? readable.get() : type.name();
    // Searching only before the first '<' turns rw::Hook<rw::Game> into Hook<rw::Game>.
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

std::string NameOf(std::source_location place) {
    const std::string_view file = place.file_name();
    return fmt::format("{}:{}", file.substr(file.rfind('/') + 1), place.line());
}

}  // namespace rw
