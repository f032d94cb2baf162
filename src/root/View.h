#pragma once

#include "platform/Element.h"

#include <string_view>

namespace game {

class GameRoot;

/// Something of the game that has a display tree of its own, built from one piece of the layouts.
class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    platform::Element& clip() const { return *tree_; }
    platform::Element& at(std::string_view path) const { return tree_->at(path); }
    platform::Element& at(std::string_view stem, int number) const { return tree_->at(stem, number); }

protected:
    View(GameRoot& owner, std::string_view piece);
    ~View() = default;

    GameRoot& root;

private:
    platform::Tree tree_;
};

} // namespace game
