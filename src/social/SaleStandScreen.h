#pragma once

#include "root/widgets/TextMessageClip.h"
#include "server/Answer.h"
#include "social/FetchedScreen.h"
#include "social/SaleBox.h"
#include "social/SalePopup.h"

namespace game {

/// The four boxes of the player's own stand or of another player's.
class SaleStandScreen : public FetchedScreen {
public:
    explicit SaleStandScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    void saved(const Saved& /*save*/) override { showHoldings(); }
    bool popupShows() const override { return popup_.isOpen(); }

    SalePopup& popup() { return popup_; }
    /// The tutorial's purchase of the first box, which needs no Gold, no room and no server.
    void buyStagedBox();

private:
    Whose whose() const;
    bool isStaged() const;
    SaleBox box(int number) const { return SaleBox(at("mc_jewelsalebox", number)); }

    void load();
    void stage(bool loaded);
    void jewelSaleInitSet();
    void showOwner();
    void showGreeting();
    void showHoldings();

    void mcJewelsaleboxProc(int number);
    void buy(int number);
    void bought(const Answer& answer);
    void collect(int number);
    void sell(int number, const SaleSlot& offer);
    void withdraw(int number);
    /// Whatever became of a trade, the server knows how the stand looks now.
    void reloadAfter(const Answer& answer);

    SalePopup popup_;
    TextMessageClip message_;
    TextMessageClip lateMessage_;
    /// A trade is under way: the boxes, the close button and the Back key wait for it.
    bool isTouch_ = false;
};

} // namespace game
