/*
 * Declares the screen that keeps one Crowd for each board and switches between them.
 */
#pragma once

#include "root/Navigation.h"
#include "root/widgets/TextMessageClip.h"
#include "social/Crowd.h"
#include "social/FetchedScreen.h"

#include <map>

namespace game {

/// The three boards on which players find each other.
class HotPlaceScreen : public FetchedScreen {
public:
    explicit HotPlaceScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    Track track() const override;
    void countdownChanged(const CountdownTick& tick) override;

private:
    // Finds the element of a board by using the board's number as the suffix for the stem.
    platform::Element& part(std::string_view stem, HotPlaceBoard board) const;

    void load();
    void hotPlaceInitSet();
    void menuBtnProc(HotPlaceBoard board);
    void drawLock(HotPlaceBoard board) const;
    void iconBtnProc(HotPlaceBoard board);
    void visit(HotPlaceBoard board, int place);

    // A Crowd holds a reference and cannot be reassigned, so each is built in place, and map
    // entries keep their address.
    std::map<HotPlaceBoard, Crowd> crowds_;
    TextMessageClip message_;
};

} // namespace game
