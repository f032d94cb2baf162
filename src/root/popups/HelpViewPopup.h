#pragma once

#include "root/popups/Popup.h"
#include "root/widgets/DragList.h"

namespace game {

/// Who robbed the vault and who helped with the missions since the last visit. Each theft that it shows costs Gold.
class HelpViewPopup : public Popup {
public:
    HelpViewPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
    void leave() override { thiefDrag_.disarm(); }

private:
    void showThieves();
    void showHelpers();

    platform::Element& thiefList_;
    DragList thiefDrag_;
};

} // namespace game
