/*
 * Owns the display tree and moves it on frame by frame: playing elements first, then tickers, then
 * the clean-up of stopped and dropped elements.
 */
#include "platform/Stage.h"

#include "platform/LayoutBuilder.h"
#include "platform/Layouts.h"
#include "platform/Painter.h"

namespace platform {

Stage::Stage(const std::string& assetFolder)
    : layouts_(std::make_unique<Layouts>(assetFolder)), finger_(*this),
      root_(std::make_unique<Element>(*this, Blueprint{}, nullptr)) {
    // The order matters: `content()` is the first child and `overlay()` the last.
    root_->add({});
    root_->add({});
}

Stage::~Stage() = default;

Tree Stage::build(std::string_view piece) {
    return LayoutBuilder(*this).build(piece);
}

void Stage::retire(std::unique_ptr<Element> tree) {
    tree->detach();
    tree->retire();
    // Kept until a frame ends, so a handler may drop the tree whose element is calling it.
    retired_.push_back(std::move(tree));
}

void Stage::advanceFrame() {
    ++frame_;
    // By index, because handlers start further elements. Those have shown a state in this frame and wait for the next.
    for (std::size_t i = 0; i < playing_.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Element& element = *playing_[i]; element.playing_ && element.shownInFrame_ != frame_) {
            element.advance();
        }
    }
    scheduler_.runTickers();

    std::erase_if(playing_, [](Element* element) {
        element->listedAsPlaying_ = element->playing_;
        return !element->playing_;
    });
    // Comes last, since the sweep above still reads listed elements that may belong to these
    // trees.
    retired_.clear();
}

void Stage::paint(DrawList& list) const {
    list.clear();
    Painter(list).paint(*root_);
}

} // namespace platform
