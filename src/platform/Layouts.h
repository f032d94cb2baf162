#pragma once

#include "platform/Pictures.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// One tag of a layout file, as written.
struct LayoutNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutNode> children;
    std::string_view file;
    int line = 0;
};

/// The pieces of all layout files, and the pictures that they name. docs/layouts.md tells the format.
class Layouts {
public:
    /// Reads every `.xml` file under `layouts/`; a malformed one is a `LayoutError`.
    explicit Layouts(const std::string& assetFolder);

    /// Null when no file has a piece of that name.
    const LayoutNode* piece(std::string_view name) const;
    std::vector<std::string> pieceNames() const;
    Pictures& pictures() { return pictures_; }

private:
    void read(const std::string& file);

    /// A list, because every node and element points at its file's name.
    std::list<std::string> files_;
    std::map<std::string, LayoutNode, std::less<>> pieces_;
    Pictures pictures_;
};

} // namespace platform
