#pragma once

#include "platform/Element.h"
#include "root/widgets/FlickList.h"
#include "root/widgets/TextMessageClip.h"

#include <string_view>

namespace game {

class GameRoot;
class InstantFinish;

/// The workshop's 17 crafting machines, and the markers in the town that stand for their finished jewels.
class MachineRow {
public:
    MachineRow(GameRoot& root, platform::Element& map, InstantFinish& instantFinish);

    /// Draw all machines, or one, from the record and the countdowns.
    void jewelmachineInitSet();
    void jewelmachineProcSet(int kind);
    void setScrollable(bool scrollable);

    /// Does nothing unless the machine is idle and has its minerals.
    void startCraft(int kind);

    /// A jewel is flying from its machine, or from its marker.
    bool collectingAtMachine() const;
    bool isMainBtnNum() const;

private:
    platform::Element& part(std::string_view stem, int kind) const { return row_.at(stem, kind); }
    platform::Element& icon(int kind) const { return part("mc_jewel", kind); }
    platform::Element& marker(int kind) const { return map_.at("mc_jeweldone", kind); }
    bool collecting(int kind) const { return icon(kind).playing() || marker(kind).playing(); }
    bool canStart(int kind) const;

    void wire(int kind);
    void btnGetProc(int kind);
    void mcJeweldoneProc(int kind);
    void mcUpgradeProc(int kind);
    void collect(int kind, platform::Element& animation);

    void drawMachine(int kind);
    void drawJewel(int kind);
    void drawControls(int kind);
    void jewelmachinePossibleSet();

    GameRoot& root_;
    platform::Element& map_;
    platform::Element& row_;
    InstantFinish& instantFinish_;
    FlickList list_;
    TextMessageClip townMessage_;
    TextMessageClip workshopMessage_;
};

} // namespace game
