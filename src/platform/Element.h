#pragma once

#include "platform/Blueprint.h"
#include "platform/DrawList.h"
#include "platform/Geometry.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Stage;

/// A node of the display tree: a group, picture, text or touch area with numbered states.
///
/// Elements are built from a layout and live as long as their whole tree, so references to them and handlers on them
/// stay good: wire them once. A child that belongs to only some states of its clip is made afresh in place each time
/// those are entered, which undoes all that code set on it except its handlers.
class Element {
public:
    using Handler = std::function<void()>;

    Element(Stage& stage, Blueprint blueprint, Element* parent);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The tree

    const std::string& name() const { return blueprint_.name; }
    const Blueprint& blueprint() const { return blueprint_; }
    Stage& stage() const { return stage_; }
    Element* parent() const { return parent_; }
    /// From back to front, in whichever state they show.
    const std::vector<Element*>& children() const { return children_; }
    /// The child at a path of names ("btn_menu2.mc_effect"), looking through unnamed groups; null when there is none.
    Element* find(std::string_view path) const;
    /// As `find`, but a missing child is an error that names the layout.
    Element& at(std::string_view path) const;
    /// A member of a numbered family: `at("mc_gem", 3)` is `mc_gem3`.
    Element& at(std::string_view stem, int number) const;
    /// Shows a whole tree in front of this element's children; nothing changes when it is there already.
    void attach(Element& tree);
    /// Takes an attached tree out again; it keeps its state and goes on playing.
    void detach();
    bool attached() const { return parent_ != nullptr; }

    // States, numbered from 1

    int state() const;
    int stateCount() const { return blueprint_.stateCount; }
    /// The label of the state shown or of the nearest labelled one before it; empty when there is none.
    std::string_view label() const;
    /// The state that has this label; an unknown one is an error that names the layout.
    int stateOf(std::string_view label) const;
    bool playing() const { return playing_; }
    void gotoAndStop(int state) { goTo(state, false); }
    void gotoAndStop(std::string_view label) { goTo(stateOf(label), false); }
    void gotoAndPlay(int state) { goTo(state, true); }
    void gotoAndPlay(std::string_view label) { goTo(stateOf(label), true); }
    void play();
    void stop() { playing_ = false; }
    /// Runs each time the element plays into the state or is sent to it.
    void onState(int state, Handler handler);
    void onState(std::string_view label, Handler handler) { onState(stateOf(label), std::move(handler)); }
    /// Puts this element and all in it back as the layout has them, handlers apart.
    void reset();

    // Appearance; keyframes add to what is set here

    Point position() const { return look_.position; }
    float x() const { return look_.position.x; }
    float y() const { return look_.position.y; }
    void setPosition(Point position) { look_.position = position; }
    void setX(float x) { look_.position.x = x; }
    void setY(float y) { look_.position.y = y; }
    Point scale() const { return look_.scale; }
    void setScale(float scale) { look_.scale = {scale, scale}; }
    void setScaleX(float scale) { look_.scale.x = scale; }
    void setScaleY(float scale) { look_.scale.y = scale; }
    bool mirrored() const { return look_.mirrored; }
    void setMirrored(bool mirrored) { look_.mirrored = mirrored; }
    float rotation() const { return look_.rotation; }
    void setRotation(float degrees) { look_.rotation = degrees; }
    float opacity() const { return look_.opacity; }
    void setOpacity(float opacity) { look_.opacity = opacity; }
    /// Changes the element's own box, about its anchor.
    void setSize(float width, float height) { look_.size = {width, height}; }
    /// Multiplies the colours of everything in the element.
    void setTint(Colour tint) { look_.tint = tint; }
    bool visible() const { return look_.visible; }
    void setVisible(bool visible) { look_.visible = visible; }
    /// Visible, and part of the state that its clip shows.
    bool displayed() const { return present_ && look_.visible; }
    /// Displayed, like every element above it, and attached to the stage.
    bool onStage() const;

    // Words

    const std::string& text() const;
    void setText(std::string_view text);
    void setNumber(long long number);
    /// Gives an entry field the keyboard.
    void focus();

    // Place

    /// From the element's coordinates to the stage's.
    Transform toStage() const;
    /// In stage pixels: the element's own box, or the one round what it displays when the layout gives it none.
    Rect bounds() const;
    /// The part of the bounds that the masks above the element let be seen.
    Rect visibleBounds() const;
    bool overlaps(const Element& other) const { return bounds().overlaps(other.bounds()); }

    // Touch. An element takes touches once it has a handler; the topmost hears first, then its parents. Each event
    // has one handler, which a later one replaces and an empty one removes.

    enum class Touch { Press, Release, ReleaseOutside, Tap, Over };

    void onPress(Handler handler) { on(Touch::Press, std::move(handler)); }
    /// The finger was lifted here, wherever it came down.
    void onRelease(Handler handler) { on(Touch::Release, std::move(handler)); }
    /// The finger came down here and was lifted elsewhere.
    void onReleaseOutside(Handler handler) { on(Touch::ReleaseOutside, std::move(handler)); }
    /// The finger came down here and was lifted here.
    void onTap(Handler handler) { on(Touch::Tap, std::move(handler)); }
    /// The finger came down here or moved in from elsewhere.
    void onOver(Handler handler) { on(Touch::Over, std::move(handler)); }
    bool hasTouchHandler() const;
    /// Follows the finger until it lifts, keeping the position within `limits` (edges included).
    void startDrag(const Rect& limits);
    void stopDrag();

private:
    friend class Finger;
    friend class Keyboard;
    friend class LayoutBuilder;
    friend class Painter;
    friend class Stage;

    /// Shared, so that a handler may replace itself while it runs.
    using SharedHandler = std::shared_ptr<const Handler>;
    struct StateHandler {
        int state;
        SharedHandler handler;
    };

    Element& add(Blueprint blueprint);
    Element* clipOfChildren() { return blueprint_.kind == Blueprint::Kind::Clip ? this : clip_; }
    Element* findChild(std::string_view name) const;
    [[noreturn]] void fail(const std::string& problem) const;

    void goTo(int state, bool playOn);
    void advance();
    void show(int state);
    void retire();

    void on(Touch touch, Handler handler);
    void fire(Touch touch) const;

    const TextBlock& words() const;
    bool hasBox() const { return look_.size.x > 0 && look_.size.y > 0; }
    Rect box() const;
    Pose pose() const;
    Transform toParent(const Pose& pose, bool sunk = false) const;
    Rect boundsUnder(const Transform& transform) const;

    Stage& stage_;
    Blueprint blueprint_;
    Element* parent_;
    /// The element whose states decide when this one shows and where its keyframes stand.
    Element* clip_ = nullptr;
    std::vector<std::unique_ptr<Element>> owned_;
    std::vector<Element*> children_;
    /// The elements that belong to only some of this one's states.
    std::vector<Element*> occasional_;

    Look look_;
    /// One block, or the Korean and the English one of a caption.
    std::vector<TextBlock> words_;
    int state_ = 1;
    long long shownInFrame_ = -1;
    bool playing_ = false;
    bool listedAsPlaying_ = false;
    bool present_ = true;
    /// Present like everything above it in its own tree; only live elements play and run state handlers.
    bool live_ = true;

    std::array<SharedHandler, 5> touchHandlers_;
    std::vector<StateHandler> stateHandlers_;
};

/// Gives a tree back to the stage, which frees it once none of its handlers can be running.
struct RetireTree {
    void operator()(Element* tree) const;
};

/// A whole tree built from a layout. It may be dropped at any time, even by one of its own handlers.
using Tree = std::unique_ptr<Element, RetireTree>;

} // namespace platform
