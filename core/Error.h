#pragma once

#include <fmt/core.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace rw {

// The one exception that leaves the framework. Its text names what is wrong: a module, a layout path, a field, an index.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A layout value that is absent, or not of the kind read: the layout is at fault, not the code that read it.
class LayoutError : public Error {
public:
    LayoutError(std::string path, const std::string& what) : Error(what), path(std::move(path)) {}
    std::string path;
};

namespace detail {
[[noreturn]] void Fail(fmt::string_view format, fmt::format_args arguments);
}

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::Fail(format, fmt::make_format_args(arguments...));
}

// The content of an optional or a pointer that the caller cannot do without: `Require(act.ways, "ways of the act")`.
template <class Nullable>
auto& Require(Nullable&& value, std::string_view what) {
    if (!value) Fail("{} is absent", what);
    return *value;
}

std::string NameOf(const std::type_info& type);
std::string NameOf(std::source_location place);

}  // namespace rw
