#pragma once

#include "economy/Countdowns.h"
#include "root/Sound.h"
#include "root/View.h"
#include "server/RecordSaves.h"

#include <vector>

namespace game {

/// A full screen or an overlay. Each is created once, after the record has loaded, and kept for the whole run: wire
/// its elements in the constructor and fill them in `open`.
class Screen : public View {
public:
    virtual ~Screen() = default;

    /// The screen has just been attached, with the banner hidden and, unless it is an overlay, the music stopped. It
    /// fills itself or sends the load that will, and starts its own music and banner.
    virtual void open() {}
    /// The screen is about to be detached, for whatever reason: timers and drags end here.
    virtual void close() {}
    /// The Back key, with no popup and no tutorial above. Unless a screen knows better, it leads to the main map.
    virtual void back();

    /// The music that belongs to what the screen shows now; it starts again when the app comes back.
    virtual Track track() const { return Track::None; }
    /// A save of the own record was confirmed while the screen is attached, whoever sent it.
    virtual void saved(const Saved& /*save*/) {}
    /// A countdown ticked while the screen is attached.
    virtual void countdownChanged(const CountdownTick& /*tick*/) {}
    /// An item or a Gold package was bought above this screen, and its receipt has been put away.
    virtual void purchaseEnded() {}

    /// Also true of the main map under an overlay.
    bool onShow() const { return clip().attached(); }

    /// Whether a popup of the screen's own lies over it, such as a page of the vault.
    virtual bool popupShows() const { return false; }
    /// One close control shows at a time, the frontmost one: the screen's own shows while the screen offers it and no
    /// popup lies over the screen, and those of its popups while neither the popup object nor the quit question does.
    void showClose();

protected:
    using View::View;

    /// The screen's own close control, offered from the start.
    void setClose(platform::Element& control) { close_ = &control; }
    void offerClose(bool offered);
    /// Whether the screen offers its close control, even while a popup hides it.
    bool closeOffered() const { return closeOffered_; }
    /// The close control of a dialog of the screen's own, such as a page of the vault.
    void addPopupClose(platform::Element& control) { popupCloses_.push_back(&control); }

private:
    platform::Element* close_ = nullptr;
    std::vector<platform::Element*> popupCloses_;
    bool closeOffered_ = true;
};

} // namespace game
