/*
 * Shows the panel only while the countdown of the pass runs, but writes its texts in either case.
 */
#include "root/widgets/PassPanel.h"

#include "root/GameRoot.h"
#include "root/Texts.h"

namespace game {

void showPass(const GameRoot& root, platform::Element& panel, Pass which) {
    const ProgressTimer& pass = root.countdowns.pass(which);
    panel.setVisible(pass.running());
    panel.at("txt_holdname1").setText(root.say(texts::remainingTime));
    panel.at("txt_hold1").setText(pass.text());
}

} // namespace game
