#pragma once

#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/Finger.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Layouts;

inline constexpr int framesPerSecond = 30;

/// The 800×480 display tree with its frames, timers and input. It must outlive every tree, timer and ticker.
class Stage {
public:
    /// `assetFolder` holds `layouts/` and `pictures/`.
    explicit Stage(const std::string& assetFolder);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Builds the piece of that name from the layouts; a fault in them is a `LayoutError` naming file and line.
    Tree build(std::string_view piece);
    Layouts& layouts() { return *layouts_; }

    /// Everything shown: `content`, and `overlay` in front of it.
    Element& root() { return *root_; }
    /// Where the app attaches its trees.
    Element& content() { return *root_->children().front(); }
    /// Where the device shows things of its own, such as adverts.
    Element& overlay() { return *root_->children().back(); }

    /// Which of their two texts the captions of the layouts show.
    void setKorean(bool korean) { korean_ = korean; }
    bool korean() const { return korean_; }

    Scheduler& scheduler() { return scheduler_; }
    Finger& finger() { return finger_; }
    Keyboard& keyboard() { return keyboard_; }

    /// One display frame: every playing element moves on one state, then the tickers run.
    void advanceFrame();
    long long frame() const { return frame_; }
    /// Replaces the list with what the stage shows now.
    void paint(DrawList& list) const;

private:
    friend class Element;
    friend struct RetireTree;

    void retire(std::unique_ptr<Element> tree);

    std::unique_ptr<Layouts> layouts_;
    Scheduler scheduler_;
    Finger finger_;
    Keyboard keyboard_;
    std::vector<Element*> playing_;
    std::size_t animatedCount_ = 0;
    std::unique_ptr<Element> root_;
    std::vector<std::unique_ptr<Element>> retired_;
    long long frame_ = 0;
    bool korean_ = false;
};

} // namespace platform
