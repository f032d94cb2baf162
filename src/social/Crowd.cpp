#include "social/Crowd.h"

#include "root/widgets/Pieces.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

constexpr float squareEndX = -1020;

/// A name plate is only as wide as it needs to be, so that the square shows between the plates.
float plateWidth(std::string_view nickname) {
    // Near enough, since the name shrinks to fit: a Hangul syllable takes three bytes and twice a letter's room.
    float width = 24;
    for (const char byte : nickname) {
        width += static_cast<unsigned char>(byte) < 0x80 ? 10.0F : 5.4F;
    }
    return std::clamp(width, 124.0F, 224.0F);
}

} // namespace

Crowd::Crowd(platform::Element& square, const std::function<void(int)>& chosen)
    : square_(square), list_(square, squareEndX, 0) {
    for (int place = 1; place <= protocol::boardLength; ++place) {
        list_.onTap(square_.at("mc_info", place), [chosen, place] { chosen(place); });
    }
}

void Crowd::userDataSet(const std::vector<BoardUser>& users, UserNum ownUid) {
    square_.setVisible(true);
    list_.arm();
    list_.moveTo(0);
    for (int place = 1; place <= protocol::boardLength; ++place) {
        const bool taken = place <= std::ssize(users);
        square_.at("mc_info", place).setVisible(taken);
        square_.at("mc_char", place).setVisible(taken);
        if (taken) {
            const BoardUser& user = users[static_cast<std::size_t>(place - 1)];
            drawUser(place, user, user.uid == ownUid);
        }
    }
}

void Crowd::drawUser(int place, const BoardUser& user, bool own) {
    dress(square_.at("mc_char", place), user.cap, user.glasses);

    const platform::Element& info = square_.at("mc_info", place);
    info.at("mc_level").gotoAndStop(user.level);
    info.at("txt_uid").setNumber(user.uid);
    info.at("txt_nick").setText(user.nick);

    const float width = plateWidth(user.nick);
    const auto widen = [](platform::Element& part, float to) { part.setSize(to, part.blueprint().look.size.y); };
    info.at("mc_plate").gotoAndStop(own ? "own" : "other");
    widen(info.at("mc_plate"), width);
    widen(info.at("txt_nick"), width - 14);
}

void Crowd::hide() {
    list_.disarm();
    square_.setVisible(false);
}

} // namespace game
