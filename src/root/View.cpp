/*
 * Builds the display tree before a derived constructor's body uses it.
 */
#include "root/View.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"

namespace game {

View::View(GameRoot& owner, std::string_view piece) : root(owner), tree_(owner.device.stage.build(piece)) {}

} // namespace game
