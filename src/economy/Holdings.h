#pragma once

#include "economy/Cost.h"
#include "economy/ItemTables.h"

namespace game {

class GameRoot;

/// Adds and takes jewels, materials, minerals and items. Nothing here refuses: room and price are the caller's tests,
/// and taking more than is held leaves 0.
class Holdings {
public:
    explicit Holdings(GameRoot& root) : root_(root) {}

    void gameJewelPlusProc(int kind, int count);
    void gameJewelMinusProc(int kind, int count) { gameJewelPlusProc(kind, -count); }
    void gameMaterialPlusProc(int material, int count);
    /// Minerals.
    void gameGemPlusProc(int kind, int count);
    void gameGemMinusProc(int kind, int count) { gameGemPlusProc(kind, -count); }
    /// Takes jewels and materials together, in one save.
    void gameMaterialMinusProc(const Needs& needs);

    void mineItemPlusProc(MineItem item, int count);
    void mineItemMinusProc(MineItem item, int count) { mineItemPlusProc(item, -count); }
    void vaultItemPlusProc(VaultItem item, int count);
    void vaultItemMinusProc(VaultItem item, int count) { vaultItemPlusProc(item, -count); }
    /// The start of a run uses one Speed up, one Increase time and one Double minerals, as far as they are held.
    void mineItemMineMinusProc();
    /// Starts a pass or adds a package.
    void specialItemPlusProc(SpecialItem item);
    /// Adds the package of mine items and that of vault items, in one save.
    void itemPackagesPlusProc();

    /// Each buys one missing piece at its Cash price; a material counts towards its achievement.
    void JewelBuyProc(int kind);
    void materialBuyProc(int material);
    void buyPiece(Piece piece);

private:
    GameRoot& root_;
};

} // namespace game
