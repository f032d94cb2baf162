#pragma once

#include "platform/Element.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class GameRoot;
class Popup;
enum class Origin;

/// In the order of the popup object's states, from its second.
enum class PopupKind {
    JewelMachineUpgrade,
    CashShortage,
    GoldShortage,
    GameItemBuy,
    GameItemBuying,
    GameItemBuyDone,
    GameOut,
    LevelUp,
    GameGoldBuy,
    GameGoldBuying,
    GameGoldBuyDone,
    ConnectionError,
    HelpView,
    Event,
    Coupon,
    CouponReceiveDone,
    /// The device's store cannot be written.
    CannotSave,
    /// The server refused a change that waited for it, and the device has taken back the server's record.
    ChangeRefused,
};

/// The popup object: one element with a state for each kind, of which one shows at a time.
class Popups {
public:
    Popups(GameRoot& root, platform::Element& holder);
    ~Popups();
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    /// Plays the kind's opening in place of whatever shows. Nothing replaces or closes the connection error, and
    /// nothing but the connection error replaces or closes the notice that the game cannot save.
    void messageMCOpen(PopupKind kind);
    void messageMCClose();
    /// Shows the kind at once, without an opening, in place of whatever shows.
    void turnInto(PopupKind kind);

    /// Opens a shortage notice and remembers where it was raised.
    void raiseCashShortage(Origin origin);
    void raiseGoldShortage(Origin origin);

    /// Whether a popup is opening or showing.
    bool isOpen() const { return isMessageFrame_.has_value(); }
    /// Whether the connection error or the notice that the game cannot save lies above everything else.
    bool isFinal() const { return rank(isMessageFrame_) > 0; }
    /// Whether the kind has finished opening and shows.
    bool shows(PopupKind kind) const;
    platform::Element& messageMC() const { return *messageMC_; }

    /// While the device's store cannot be written, a notice above everything else keeps the player from making
    /// changes that would not be kept. It closes once a flush has kept them.
    void cannotSave() { messageMCOpen(PopupKind::CannotSave); }
    void savingAgain();

    /// These go to the popup that shows.
    void back();
    void dataSaved();
    void itemsSaved();

private:
    Popup* current() const;
    void tellShown(void (Popup::*event)()) const;
    /// A level's reward comes with its popup, and is not lost when that is closed early or never gets to open.
    void payIfLevelUp(std::optional<PopupKind> kind) const;
    /// The connection error ends the app and outranks the notice that the game cannot save; the others rank 0.
    static int rank(std::optional<PopupKind> kind);
    void close();

    GameRoot& root_;
    platform::Element& holder_;
    platform::Tree messageMC_;
    std::vector<std::unique_ptr<Popup>> popups_;
    /// The kind that is opening or showing.
    std::optional<PopupKind> isMessageFrame_;
};

} // namespace game
