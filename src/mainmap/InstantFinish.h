#pragma once

#include "platform/Element.h"

namespace game {

class GameRoot;

/// Puts the machine's jewel into the vault, counts it and leaves the machine idle. Room is the caller's test.
void takeCraftedJewel(GameRoot& root, int kind);

/// The workshop's popup that ends a running craft at once for Cash.
class InstantFinish {
public:
    /// `finished` runs once a craft has been bought out.
    InstantFinish(GameRoot& root, platform::Element& popup, platform::Element::Handler finished);
    InstantFinish(const InstantFinish&) = delete;
    InstantFinish& operator=(const InstantFinish&) = delete;

    void open(int kind);
    /// Shows the present price, or closes the popup when its craft no longer runs.
    void refresh();
    /// The end of any machine's craft closes the open popup.
    void craftTicked(bool ended);

private:
    bool isOpen() const;
    void close();
    int price() const;
    void jewelViewSet();
    void btnRight();
    void getStart();

    GameRoot& root_;
    platform::Element& popup_;
    platform::Element::Handler finished_;
    /// The machine that the popup was last opened for.
    int jewelCraftRightCompleteNum_ = 0;
};

} // namespace game
