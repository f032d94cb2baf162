#pragma once

#include "root/Screen.h"
#include "root/VisitLists.h"
#include "root/widgets/ItemOffers.h"
#include "vault/Steal.h"

namespace game {

/// The players whose vaults may be tried: six that the server proposes, and any other by user number.
class StealListScreen : public Screen {
public:
    explicit StealListScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    void countdownChanged(const CountdownTick& tick) override;
    void purchaseEnded() override { offers_.show(); }

private:
    /// The states of the Go button.
    enum class Go { Ready = 1, CoolingDown, Pass };

    bool fromHotPlace() const;
    void candidatesKnown();
    void sayNoList();
    void openSafeWaitInitSet();
    void openSafeUserListSet();
    bool goShows(Go go) const;
    void showGo(Go go);

    void mcOpensafeUserlistProc(int row);
    void select(const StealCandidate& target, platform::Element& poster);
    void btnSearch();
    void lookUp(UserNum player);
    void lookedUp(const Answer& answer, const StealCandidate& found);

    void btnOpensafeGo();
    void btnOpenSafeRightnow();
    /// Says so on the screen when the target was robbed today.
    bool targetMayBeTried();

    ItemOffers offers_;
};

} // namespace game
