/*
 * Runs the options popup. `open` starts its effect, whose handler moves the clip to its open frame
 * and draws the marks. A change of sound or language goes to its owner first, and `optionInitSet`
 * then redraws from the store, so the marks follow what is saved.
 */
#include "root/OptionsOverlay.h"

#include "platform/Shell.h"
#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <utility>

namespace game {

OptionsOverlay::OptionsOverlay(GameRoot& owner) : Screen(owner, "options-overlay") {
    onPoppedIn(at("mc_optionpopupeffect"), [this] {
        clip().gotoAndStop("open");
        optionInitSet();
    });
    setClose(at("btn_x13"));
    at("btn_x13").onTap([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    at("mc_languageclip.btn_1").onTap([this] { chooseLanguage(LanguageMark::Korean, "ko"); });
    at("mc_languageclip.btn_2").onTap([this] { chooseLanguage(LanguageMark::English, "en"); });
    onButton("btn_sound", [this] {
        // `onButton` asks for the press sound before this runs, while the old setting still holds.
        root.sound.switchSound(!root.store.isQVSoundNum);
        optionInitSet();
    });
    onButton("btn_facebook", [this] { root.device.shell.openUrl(root.settings.socialMediaLink); });
    onButton("btn_youtube", [this] { root.device.shell.openUrl(root.settings.videoChannelLink); });
    onButton("btn_coupon", [this] { root.popups.messageMCOpen(PopupKind::Coupon); });
}

void OptionsOverlay::open() {
    playEffect(at("mc_optionpopupeffect"));
}

void OptionsOverlay::close() {
    clip().gotoAndStop("closed");
    stopEffect(at("mc_optionpopupeffect"));
}

void OptionsOverlay::optionInitSet() {
    at("btn_sound.mc_soundcheck").gotoAndStop(root.store.isQVSoundNum ? "on" : "off");
    // The enum's values are the frame numbers, so their order must match the clip.
    at("mc_languageclip").gotoAndStop(static_cast<int>(languageMark()));
}

OptionsOverlay::LanguageMark OptionsOverlay::languageMark() const {
    if (root.store.korean()) {
        return LanguageMark::Korean;
    }
    // Any other code counts as English: with "fr" stored, a tap on English changes nothing. With
    // "ja" neither button is marked and both respond.
    return root.store.gameLanguage == "ja" ? LanguageMark::Neither : LanguageMark::English;
}

void OptionsOverlay::chooseLanguage(LanguageMark mark, std::string code) {
    if (mark != languageMark()) {
        root.sound.gameEffectSound(Effect::Press);
        root.store.saveIsLanguage(std::move(code));
        optionInitSet();
    }
}

void OptionsOverlay::onButton(std::string_view name, platform::Element::Handler action) {
    // The action moves into the handler, which outlives this call.
    at(name).onTap([this, action = std::move(action)] {
        root.sound.gameEffectSound(Effect::Press);
        action();
    });
}

} // namespace game
