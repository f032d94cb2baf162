#include "platform/Element.h"

#include "platform/LayoutError.h"
#include "platform/Stage.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

/// How far a button gives way under the finger.
constexpr float sunkOffset = 2;
constexpr float sunkScale = 0.96F;

} // namespace

Element::Element(Stage& stage, Blueprint blueprint, Element* parent)
    : stage_(stage), blueprint_(std::move(blueprint)), parent_(parent), look_(blueprint_.look) {
    for (const std::string& text : blueprint_.texts) {
        words_.push_back({.text = text, .style = blueprint_.style});
    }

    if (parent_ != nullptr) {
        clip_ = parent_->clipOfChildren();
    }
    if (clip_ != nullptr && !blueprint_.showsIn.empty()) {
        clip_->occasional_.push_back(this);
    }

    // Room is made now, so that nothing is allocated when elements start to play.
    if (stateCount() > 1 && ++stage_.animatedCount_ > stage_.playing_.capacity()) {
        stage_.playing_.reserve(2 * stage_.animatedCount_);
    }
}

Element::~Element() {
    if (stateCount() > 1) {
        --stage_.animatedCount_;
    }
    if (listedAsPlaying_) {
        std::erase(stage_.playing_, this);
    }
    stage_.finger_.forget(*this);
    if (stage_.keyboard_.focused_ == this) {
        stage_.keyboard_.focused_ = nullptr;
    }
}

Element& Element::add(Blueprint blueprint) {
    Element& child = *owned_.emplace_back(std::make_unique<Element>(stage_, std::move(blueprint), this));
    children_.push_back(&child);
    return child;
}

void Element::fail(const std::string& problem) const {
    throw LayoutError(blueprint_.file, blueprint_.line, (name().empty() ? "this element" : name()) + " " + problem);
}

Element* Element::findChild(std::string_view name) const {
    for (Element* child : children_) {
        if (child->name() == name) {
            return child;
        }
        if (Element* inner = child->name().empty() ? child->findChild(name) : nullptr) {
            return inner;
        }
    }
    return nullptr;
}

Element* Element::find(std::string_view path) const {
    const auto dot = path.find('.');
    Element* child = findChild(path.substr(0, dot));
    return child == nullptr || dot == std::string_view::npos ? child : child->find(path.substr(dot + 1));
}

Element& Element::at(std::string_view path) const {
    Element* child = find(path);
    if (child == nullptr) {
        fail("has no child " + std::string(path));
    }
    return *child;
}

Element& Element::at(std::string_view stem, int number) const {
    return at(std::string(stem) + std::to_string(number));
}

void Element::attach(Element& tree) {
    if (tree.parent_ == this) {
        return;
    }
    tree.detach();
    tree.parent_ = this;
    children_.push_back(&tree);
}

void Element::detach() {
    if (parent_ == nullptr) {
        return;
    }
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

/// Makes the element deaf and still, and lets go of the trees attached to it, which are not its own to free.
void Element::retire() {
    live_ = false;
    playing_ = false;
    touchHandlers_ = {};
    stateHandlers_.clear();
    while (children_.size() > owned_.size()) {
        children_.back()->detach();
    }
    for (const auto& child : owned_) {
        child->retire();
    }
}

void RetireTree::operator()(Element* tree) const {
    tree->stage().retire(std::unique_ptr<Element>(tree));
}

int Element::state() const {
    if (blueprint_.followsLanguage) {
        return stage_.korean() ? 1 : 2;
    }
    return state_;
}

std::string_view Element::label() const {
    std::string_view label;
    for (const Blueprint::State& special : blueprint_.states) {
        if (special.number <= state_ && !special.label.empty()) {
            label = special.label;
        }
    }
    return label;
}

int Element::stateOf(std::string_view label) const {
    const int state = blueprint_.stateOf(label);
    if (state == 0) {
        fail("has no label " + std::string(label));
    }
    return state;
}

void Element::play() {
    if (!live_ || stateCount() == 1) {
        return;
    }
    playing_ = true;
    if (!listedAsPlaying_) {
        stage_.playing_.push_back(this);
    }
    listedAsPlaying_ = true;
}

void Element::goTo(int state, bool playOn) {
    stop();
    if (playOn) {
        play();
    }
    show(std::clamp(state, 1, stateCount()));
}

void Element::advance() {
    const Blueprint::State* special = blueprint_.special(state_);
    if (special != nullptr && special->next != 0) {
        show(special->next);
    } else if (state_ < stateCount()) {
        show(state_ + 1);
    } else if (blueprint_.end == Blueprint::End::Hold) {
        stop();
    } else {
        goTo(1, blueprint_.end == Blueprint::End::Loop);
    }
}

void Element::show(int state) {
    state_ = state;
    shownInFrame_ = stage_.frame();
    if (const Blueprint::State* special = blueprint_.special(state); special != nullptr && special->stop) {
        stop();
    }

    for (Element* child : occasional_) {
        if (child->present_ != child->blueprint_.showsInState(state)) {
            child->reset();
        }
    }

    const auto bound = std::ranges::find(stateHandlers_, state, &StateHandler::state);
    if (live_ && bound != stateHandlers_.end()) {
        const SharedHandler handler = bound->handler;
        (*handler)();
    }
}

void Element::onState(int state, Handler handler) {
    if (state < 1 || state > stateCount()) {
        fail("has no state " + std::to_string(state));
    }
    std::erase_if(stateHandlers_, [state](const StateHandler& bound) { return bound.state == state; });
    if (handler) {
        stateHandlers_.push_back({state, std::make_shared<const Handler>(std::move(handler))});
    }
}

void Element::reset() {
    present_ = clip_ == nullptr || blueprint_.showsInState(clip_->state_);
    live_ = present_ && (parent_ == nullptr || parent_->live_);
    look_ = blueprint_.look;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i].text = blueprint_.texts[i];
        words_[i].composing.clear();
    }
    state_ = 1;
    shownInFrame_ = stage_.frame();
    stop();
    if (blueprint_.playsAtOnce) {
        play();
    }
    stopDrag();
    for (const auto& child : owned_) {
        child->reset();
    }
}

bool Element::onStage() const {
    return displayed() && (parent_ != nullptr ? parent_->onStage() : this == &stage_.root());
}

const TextBlock& Element::words() const {
    return words_[words_.size() > 1 && !stage_.korean() ? 1 : 0];
}

const std::string& Element::text() const {
    static const std::string none;
    return words_.empty() ? none : words().text;
}

void Element::setText(std::string_view text) {
    if (words_.empty()) {
        fail("is no text");
    }
    for (TextBlock& block : words_) {
        block.text = text;
        block.composing.clear();
    }
}

void Element::setNumber(long long number) {
    std::array<char, 24> digits{};
    setText({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
}

void Element::focus() {
    if (blueprint_.kind != Blueprint::Kind::Entry) {
        fail("is no entry field");
    }
    stage_.keyboard().focus(this);
}

Rect Element::box() const {
    Point size = look_.size;
    if (const Picture* picture = hasBox() ? nullptr : blueprint_.pictureIn(state_)) {
        // A picture given one side or none keeps its own proportions.
        const float scale = size.x > 0 ? size.x / picture->width : size.y > 0 ? size.y / picture->height : 1;
        size = {picture->width * scale, picture->height * scale};
    }
    return {-blueprint_.anchor.x * size.x, -blueprint_.anchor.y * size.y, size.x, size.y};
}

Pose Element::pose() const {
    Pose pose;
    if (!blueprint_.keyframes.empty()) {
        pose = blueprint_.keyframes.poseIn(blueprint_.animatesItself ? state_ : clip_->state_);
    }
    return pose;
}

Transform Element::toParent(const Pose& pose, bool sunk) const {
    const float give = sunk ? sunkScale : 1;
    const float stretch = (blueprint_.reveals ? 1 : look_.scale.x) * (look_.mirrored ? -1.0F : 1.0F);
    return Transform::of({x() + pose.offset.x, y() + pose.offset.y + (sunk ? sunkOffset : 0)},
                         {stretch * pose.scale.x * give, look_.scale.y * pose.scale.y * give},
                         look_.rotation + pose.rotation);
}

Transform Element::toStage() const {
    return parent_ == nullptr ? toParent(pose()) : parent_->toStage() * toParent(pose());
}

Rect Element::boundsUnder(const Transform& transform) const {
    if (const Rect own = box(); !own.empty()) {
        return transform.apply(own);
    }
    Rect bounds{transform.tx, transform.ty, 0, 0};
    for (const Element* child : children_) {
        if (child->displayed()) {
            bounds = bounds.united(child->boundsUnder(transform * child->toParent(child->pose())));
        }
    }
    return bounds;
}

Rect Element::bounds() const {
    return boundsUnder(toStage());
}

Rect Element::visibleBounds() const {
    Rect visible = bounds();
    for (const Element* above = parent_; above != nullptr; above = above->parent_) {
        if (above->blueprint_.masks) {
            visible = visible.intersected(above->toStage().apply(above->box()));
        }
    }
    return visible;
}

void Element::on(Touch touch, Handler handler) {
    touchHandlers_[static_cast<std::size_t>(touch)] =
        handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

void Element::fire(Touch touch) const {
    if (const SharedHandler handler = touchHandlers_[static_cast<std::size_t>(touch)]; handler && live_) {
        (*handler)();
    }
}

bool Element::hasTouchHandler() const {
    return std::ranges::any_of(touchHandlers_, [](const SharedHandler& handler) { return handler != nullptr; });
}

void Element::startDrag(const Rect& limits) {
    stage_.finger().startDrag(*this, limits);
}

void Element::stopDrag() {
    stage_.finger().stopDrag(*this);
}

} // namespace platform
