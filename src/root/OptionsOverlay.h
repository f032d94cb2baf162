#pragma once

#include "root/Screen.h"

#include <string>

namespace game {

/// Sound, language, coupons and links.
class OptionsOverlay : public Screen {
public:
    explicit OptionsOverlay(GameRoot& owner);

    void open() override;
    void close() override;

private:
    enum class LanguageMark { Korean = 1, English, Neither };

    void optionInitSet();
    LanguageMark languageMark() const;
    void chooseLanguage(LanguageMark mark, std::string code);
    /// Wires a control that sounds a plain press before it acts.
    void onButton(std::string_view name, platform::Element::Handler action);
};

} // namespace game
