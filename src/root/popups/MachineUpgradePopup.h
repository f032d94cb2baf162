#pragma once

#include "root/popups/Popup.h"
#include "root/widgets/DragList.h"
#include "root/widgets/NeedsPanel.h"

#include <string_view>

namespace game {

/// What the next level of a crafting machine brings and needs, with a strip of jewels to choose another machine from.
class MachineUpgradePopup : public Popup {
public:
    MachineUpgradePopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
    void leave() override;
    void dataSaved() override { jewelMachineUpgradeSet(); }
    void itemsSaved() override { jewelMachineUpgradeSet(); }

private:
    int machine() const;
    void jewelMachineUpgradeSet();
    /// Fills the column of figures whose names begin so; a level beyond the top leaves it empty.
    void showFigures(std::string_view column, int level);
    void jewelMoveInitSet();
    void mcJewelProc(int chosen);
    void btnUpgrade();

    platform::Element& strip_;
    DragList list_;
    NeedsPanel needs_;
};

} // namespace game
