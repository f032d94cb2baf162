/*
 * Edits the text of the focused field by whole UTF-8 characters and passes device keys to one
 * handler. The work is done on the field's first text block, which keeps the accepted text apart
 * from the syllable being composed. Typing, composing and erasing each ask anew for the focused
 * field and do nothing once it has left the stage.
 */
#include "platform/Keyboard.h"

#include "platform/Element.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Takes the first character off the text; empty for a byte that begins no whole character.
std::string_view takeCharacter(std::string_view& text) {
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character, 1 for a
    // stray continuation byte. 0xC3 begins with 110, so two bytes are taken. The text must not be
    // empty.
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    const std::size_t length = std::max<std::size_t>(leadingOnes, 1);
    const std::string_view character = text.substr(0, length);
    const bool whole = leadingOnes != 1 && leadingOnes <= 4 && character.size() == length &&
                       std::ranges::all_of(character.substr(1), continues);
    // A broken byte is skipped alone, so the loop in type() still advances and finds the
    // characters after it.
    text.remove_prefix(whole ? length : 1);
    return whole ? character : std::string_view();
}

bool allows(const Blueprint& field, const std::string& typed, std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    // The limit counts characters, not bytes: a three-byte syllable uses up one. A limit of 0 or
    // less means none.
    const auto length = std::ranges::count_if(typed, [](char byte) { return !continues(byte); });
    if (field.limit > 0 && length >= field.limit) {
        return false;
    }
    return field.digitsOnly ? first >= '0' && first <= '9' : first >= ' ' && first != 0x7F;
}

} // namespace

void Keyboard::press(Key key) const {
    if (keyHandler_) {
        keyHandler_(key);
    }
}

Element* Keyboard::focused() const {
    return focused_ != nullptr && focused_->onStage() ? focused_ : nullptr;
}

void Keyboard::focus(Element* field) {
    if (focused_ != nullptr && focused_ != field) {
        // This must come before the focus moves, because type() writes to the focused field. It
        // works on a copy, since type() clears the composing text first.
        type(std::string(focused_->words_.front().composing));
    }
    focused_ = field;
}

void Keyboard::type(std::string_view text) {
    Element* field = focused();
    if (field == nullptr) {
        return;
    }
    TextBlock& block = field->words_.front();
    block.composing.clear();
    while (!text.empty()) {
        if (const auto character = takeCharacter(text);
            !character.empty() && allows(field->blueprint(), block.text, character)) {
            block.text += character;
        }
    }
}

void Keyboard::compose(std::string_view text) {
    if (Element* field = focused()) {
        TextBlock& block = field->words_.front();
        // The test for emptiness comes first because allows() reads the first byte. A refused
        // syllable also clears the previous one.
        block.composing = !text.empty() && allows(field->blueprint(), block.text, text) ? text : "";
    }
}

void Keyboard::backspace() {
    Element* field = focused();
    // While a syllable is being composed the key belongs to the input method.
    if (field == nullptr || !field->words_.front().composing.empty()) {
        return;
    }
    std::string& text = field->words_.front().text;
    // Continuation bytes go first and then the byte that leads them, so one whole character
    // disappears.
    while (!text.empty() && continues(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

} // namespace platform
