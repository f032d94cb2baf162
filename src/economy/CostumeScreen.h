#pragma once

#include "economy/ProgressTables.h"
#include "root/Screen.h"
#include "root/widgets/NeedsPanel.h"

namespace game {

/// The fitting room, where caps and glasses are tried on, made from materials and put on.
class CostumeScreen : public Screen {
public:
    explicit CostumeScreen(GameRoot& owner);

    void open() override;
    /// Puts on what is being tried, as far as it is owned, and leaves.
    void back() override;
    void saved(const Saved& save) override;

private:
    platform::Element& list(CostumeType type) const { return at("mc_costumedpclip", static_cast<int>(type)); }
    /// What is being tried on; glasses 0 is none.
    int& tried(CostumeType type) { return tempCostumeArray_[static_cast<int>(type)]; }

    void openTab(CostumeType type);
    /// Tries on an entry of the open tab, unless it is highlighted already.
    void select(int number);
    void make();

    void showPreview();
    /// The needs of the costume being tried, or that it is owned.
    void showNeeds();
    void clearNeeds();
    void showLocks() const;

    NeedsPanel needs_;
    CostumeType selectCostumeTyp_ = CostumeType::Cap;
    Numbered<int, 2> tempCostumeArray_;
    /// Both tabs share the highlights; 0 when none is on.
    int highlighted_ = 0;
};

} // namespace game
