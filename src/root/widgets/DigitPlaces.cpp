/*
 * Gives each digit of a string its own place and spaces the row evenly around x = 0.
 */
#include "root/widgets/DigitPlaces.h"

#include "root/widgets/Pieces.h"

namespace game {
namespace {

/// Of a digit's width: neighbours share their outlines.
constexpr float pitch = 0.8F;

} // namespace

void showDigits(platform::Element& places, std::string_view digits) {
    // Counted in pitches from the middle: three digits stand at -1, 0 and 1, two at -0.5 and 0.5.
    float fromCentre = (1 - static_cast<float>(digits.size())) / 2;
    for (platform::Element* place : places.children()) {
        place->setVisible(!digits.empty());
        if (!digits.empty()) {
            showDigit(*place, digits.front());
            place->setX(fromCentre++ * pitch * place->blueprint().look.size.x);
            digits.remove_prefix(1);
        }
    }
}

} // namespace game
