#pragma once

#include <functional>
#include <string_view>

namespace platform {

class Element;

enum class Key { Back, Menu, Search, Enter };

/// The device keys, and typing into the entry field that has the focus.
class Keyboard {
public:
    void onKey(std::function<void(Key)> handler) { keyHandler_ = std::move(handler); }
    void press(Key key) const;

    /// Null when there is none, or when it has left the stage; the on-screen keyboard shows while there is one.
    Element* focused() const;
    /// Moves the focus, or drops it with null. A syllable still being composed stays as typed.
    void focus(Element* field);

    /// Typed or pasted UTF-8. The field takes the characters that it allows and has room for.
    void type(std::string_view text);
    /// The syllable being composed, which replaces the previous one.
    void compose(std::string_view text);
    void backspace();

private:
    friend class Element;

    std::function<void(Key)> keyHandler_;
    Element* focused_ = nullptr;
};

} // namespace platform
