#include "root/Adverts.h"

namespace game {

void Adverts::start() {}

void Adverts::bannerShow() {}

void Adverts::bannerHide() {}

void Adverts::adVerCheck() {}

} // namespace game
