#pragma once

#include "root/Screen.h"
#include "vault/LootMode.h"
#include "vault/VaultPopup.h"
#include "vault/VaultShelves.h"

namespace game {

/// The player's own vault, or a cracked one to loot.
class VaultScreen : public Screen {
public:
    explicit VaultScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    void saved(const Saved& save) override;
    bool popupShows() const override;

    /// Draws a tab of the own vault.
    void vaultJewelMaterialGemSet(VaultTab tab);
    LootMode& loot() { return loot_; }

private:
    bool looting() const;
    void vaultInitSet();
    void vaultPointSet();
    void vaultLevelSet();
    void countsSet();
    void btnVaulttabProc(VaultTab tab);
    void openPage(VaultPopup::Page page);
    void mcGoldbuy();
    void leave();

    platform::Element& ownVault_;
    VaultShelves shelves_;
    VaultPopup popup_;
    LootMode loot_;
    VaultTab currentVaultMenuNum_ = VaultTab::Jewels;
};

} // namespace game
