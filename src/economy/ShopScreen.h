#pragma once

#include "root/Screen.h"
#include "root/widgets/DragList.h"

namespace game {

/// Items and Gold packages for sale.
class ShopScreen : public Screen {
public:
    explicit ShopScreen(GameRoot& owner);

    void open() override;
    void close() override;
    /// Leads back to the screen that sent the player here for Gold, or else to the main map.
    void back() override;
    void saved(const Saved& save) override;
    void countdownChanged(const CountdownTick& tick) override;
    void purchaseEnded() override;

    /// What a press on a tab does.
    void tabBtnProc(ShopTab tab);

private:
    void shopMenuSet(ShopTab tab);
    void showBalances() const;
    void showPackages() const;
    void showItems() const;
    void showPassTime(int pass) const;

    platform::Element& packages_;
    platform::Element& items_;
    DragList shelves_;
};

} // namespace game
