#pragma once

#include <string_view>

#include "core/Tree.h"

namespace rw::host {

// The layout scenes. An item is a layout tag name, dotted for sub-tags; what is missing answers 0, "" or false.
class Scenes {
public:
    // The tag's texts as a table; an empty table when the tag is missing.
    virtual Tree GetTagAsTable(std::string_view tag) = 0;
    virtual double GetSceneX(std::string_view item, std::string_view key = {}) = 0;
    virtual double GetSceneY(std::string_view item, std::string_view key = {}) = 0;
    virtual double GetSceneWidth(std::string_view item, std::string_view key = {}) = 0;
    virtual double GetSceneHeight(std::string_view item, std::string_view key = {}) = 0;
    virtual int GetSceneInt(std::string_view item, std::string_view key = {}) = 0;
    virtual double GetSceneFloat(std::string_view item, std::string_view key = {}) = 0;
    virtual std::string GetSceneString(std::string_view item, std::string_view key = {}) = 0;
    virtual bool GetSceneBool(std::string_view item, std::string_view key = {}) = 0;
    virtual void SetSceneValue(std::string_view item, std::string_view key, std::string_view value) = 0;

    // Not every host has override tags.
    virtual bool CanApplyOverrideTag() const { return false; }
    virtual void ApplyOverrideTag(std::string_view) {}

    // Design pixels in the host canvas's coordinates.
    virtual double GetXOnCanvas(double x) { return x; }
    virtual double GetYOnCanvas(double y) { return y; }
    virtual double GetWidthOnCanvas(double width) { return width; }
    virtual double GetHeightOnCanvas(double height) { return height; }

protected:
    ~Scenes() = default;
};

}  // namespace rw::host
