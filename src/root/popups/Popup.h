#pragma once

#include "platform/Element.h"
#include "root/Popups.h"

#include <memory>
#include <vector>

namespace game {

/// What one kind of popup shows and does. It wires its controls once, in its constructor.
class Popup {
public:
    Popup(GameRoot& gameRoot, platform::Element& messageMC, PopupKind popupKind)
        : kind(popupKind), root(gameRoot), view(messageMC) {}
    virtual ~Popup() = default;
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    /// Fills the popup each time it shows.
    virtual void enter() = 0;
    /// The popup is being closed or replaced, perhaps before it has finished opening.
    virtual void leave() {}
    /// What the Back key and the closing control do; most popups just close.
    virtual void dismiss();
    virtual void dataSaved() {}
    virtual void itemsSaved() {}

    const PopupKind kind;

protected:
    /// A handler for the closing control: its sound, then `dismiss`.
    platform::Element::Handler dismissing();

    GameRoot& root;
    /// The popup object, in which the elements of all kinds lie side by side.
    platform::Element& view;
};

/// One of each kind that has anything to show or do.
std::vector<std::unique_ptr<Popup>> makePopups(GameRoot& root, platform::Element& messageMC);

} // namespace game
