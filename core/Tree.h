#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"

namespace rw {

// A dotted path as a look-up takes it. A literal is known by its address, so a look-up that was made before is found
// again without reading its text; a composed path is compared by its text.
class TreePath {
public:
    constexpr TreePath() = default;
    template <std::size_t N>
    consteval TreePath(const char (&literal)[N]) : data_(literal), size_((N - 1) | Literal) {}
    template <class Pointer>
    requires std::same_as<Pointer, const char*> || std::same_as<Pointer, char*> TreePath(Pointer text) : TreePath(std::string_view(text)) {}
    TreePath(std::string_view text) : data_(text.data()), size_(text.size()) {}
    TreePath(const std::string& text) : TreePath(std::string_view(text)) {}

    operator std::string_view() const { return {data_, size_ & ~Literal}; }
    bool IsLiteral() const { return (size_ & Literal) != 0; }

private:
    // The top bit of the size, so that a path is passed in two registers.
    static constexpr std::size_t Literal = ~(~std::size_t{0} >> 1);
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A plain value of a layout: absent, a flag, a number, a text, or a table of keys and list items.
// Copies of a table share it, so sections can be aliased, and outlive a rebuild; Clone makes a separate one.
// Members take a dotted path from this value ("ZOOM.GLOW.ALPHA"); the empty path is the value itself.
// A required value that is absent or of the wrong type is an Error that names its whole path.
class Tree {
public:
    struct Entry;
    class Observer;
    class Reader;

    using Path = TreePath;

    Tree() = default;
    Tree(const Tree&) = default;
    Tree(Tree&&) noexcept = default;
    // A table put where a value was, or a value where a table was, counts as a write (see Writes): a whole layout given to
    // `game.LYT` is seen as any other change of it.
    Tree& operator=(const Tree& other);
    Tree& operator=(Tree&& other) noexcept;
    Tree(bool flag);
    Tree(int number);
    Tree(double number);
    Tree(const char* text);
    Tree(std::string_view text);
    Tree(std::string text);
    // An empty table; errors call it by this name until it is put into another.
    static Tree Table(std::string_view name = {});

    bool IsAbsent() const { return type_ == Type::Absent; }
    bool IsFlag() const { return type_ == Type::Flag; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsText() const { return type_ == Type::Text; }
    bool IsTable() const { return type_ == Type::Table; }

    // An absent value when the path leads nowhere. The reference lasts until its table is next written to.
    const Tree& Find(Path path) const;
    // The same for one key, which may hold dots.
    const Tree& At(std::string_view key) const;

    bool Has(Path path) const { return !Find(path).IsAbsent(); }
    // Present and not false: 0 and every text count as set.
    bool IsSet(Path path = {}) const;
    // The flag true and nothing else.
    bool IsTrue(Path path = {}) const;
    // Present and written as this text: Is("TYPE", "Random"). A flag matches "TRUE" or "FALSE" in any case.
    bool Is(Path path, std::string_view text) const;

    // A text that reads as a number serves as one. Int rounds down.
    double Number(Path path = {}) const;
    double Number(Path path, double fallback) const;
    std::optional<double> FindNumber(Path path = {}) const;
    int Int(Path path = {}) const;
    int Int(Path path, int fallback) const;
    // Numbers and flags answer as they were written, so "01110" keeps its zero. Lasts as long as the value.
    std::string_view Text(Path path = {}) const;
    std::string_view Text(Path path, std::string_view fallback) const;
    std::optional<std::string_view> FindText(Path path = {}) const;
    // A required table.
    Tree Section(Path path) const;

    // The list items and the keys (in order of arrival) of a table; none for any other value.
    const List<Tree>& Items(Path path = {}) const;
    const std::vector<Entry>& Entries(Path path = {}) const;

    // These make the tables that are missing on the way. Setting an absent value erases the key.
    void Set(std::string_view path, Tree value, std::source_location place = std::source_location::current());
    void SetAt(std::string_view key, Tree value, std::source_location place = std::source_location::current());
    void Erase(std::string_view path, std::source_location place = std::source_location::current());
    void Append(Tree item);

    // Counts the writes to every table, so that what is worked out from layout values can be kept until the next write
    // anywhere. A frame of steady play writes nothing.
    static std::uint64_t Writes();

    // Told of every write to a key of this table, for debugging tools; null stops it. A clone has none.
    void Observe(std::shared_ptr<Observer> observer);
    std::shared_ptr<Observer> observer() const;
    // Told of every read of a key of this table that finds a value, for debugging tools; null stops it. A look-up through a
    // table that has one is never remembered, so that each read is told: only the reads of such tables pay for it. Writes
    // are not reads. A clone has none.
    void ObserveReads(std::shared_ptr<Reader> reader);
    std::shared_ptr<Reader> reader() const;

    Tree Clone() const;
    // The same value, or the very same table.
    bool operator==(const Tree& other) const;

    friend Tree ConvertTableTypes(Tree table);

private:
    enum class Type : char { Absent, Flag, Number, Text, Table };
    struct Node;

    Node& Writable();
    // The value of a key, as At finds it, without telling the reader.
    const Tree& Peek(std::string_view key) const;
    void Read(std::string_view key, const Tree& value) const;
    void Christen(std::string_view parent, std::string_view key) const;
    [[noreturn]] void FailToRead(std::string_view path, std::string_view wanted) const;
    static Tree Typed(std::string_view text);
    static Tree ParseList(std::string_view& text, int depth);

    Type type_ = Type::Absent;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<Node> node_;
};

struct Tree::Entry {
    std::string key;
    Tree value;
};

class Tree::Observer {
public:
    virtual ~Observer() = default;
    // Before the write: `before` is what the key holds now.
    virtual void Writing(std::string_view key, const Tree& before, const Tree& after, std::source_location place) = 0;
};

class Tree::Reader {
public:
    virtual ~Reader() = default;
    // After the read: `value`, which the key holds, is what the reader gets.
    virtual void Reading(std::string_view key, const Tree& value) = 0;
};

// Turns the texts of a table and of its tables, in place, into the numbers, flags and {lists} that they spell.
Tree ConvertTableTypes(Tree table);

// Gives a layout value another for as long as this lives, then puts back what was there, absence included.
class ScopedValue {
public:
    ScopedValue(const Tree& table, std::string_view path, Tree value);
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue();

private:
    Tree table_;
    std::string key_;
    Tree saved_;
};

}  // namespace rw
