/*
 * Reduces mouse and touch screen to one pointer in stage coordinates, and turns keys and typed
 * text into calls on the stage's keyboard. handle() sorts the events, and touch() passes on moves
 * and releases only from the pointer that pressed first. followFocus() is separate: it compares
 * the focused field with typingIn_ and switches SDL's text input when they differ.
 */
#include "platform/sdl/Input.h"

#include "platform/HouseAds.h"
#include "platform/Stage.h"
#include "platform/sdl/Surfaces.h"

namespace platform::sdl {

void Input::handle(const SDL_Event& event, Viewport viewport) {
    // The mouse takes a pointer identity of its own, so it obeys the same one-pointer rule as the
    // fingers.
    const auto mouse = [&](Phase phase, int x, int y) {
        touch({SDL_MOUSE_TOUCHID, 0}, phase,
              viewport.transform().unapply({static_cast<float>(x), static_cast<float>(y)}));
    };
    // SDL gives finger positions as fractions of the window: 0.5 across a viewport 800 wide is x =
    // 400.
    const auto finger = [&](Phase phase) {
        touch({event.tfinger.touchId, event.tfinger.fingerId}, phase,
              viewport.transform().unapply({event.tfinger.x * static_cast<float>(viewport.width),
                                            event.tfinger.y * static_cast<float>(viewport.height)}));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a touch as mouse buttons; those are dropped because the finger
        // events already carry it.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Release, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION: mouse(Phase::Move, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN:
        // A laptop's touch pad reports its fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
            finger(Phase::Press);
        }
        break;
    // Moves and lifts need no device test, as touch() ignores a pointer whose press it did not
    // take.
    case SDL_FINGERMOTION: finger(Phase::Move); break;
    case SDL_FINGERUP: finger(Phase::Release); break;
    case SDL_KEYDOWN: pressKey(event.key); break;
    case SDL_TEXTINPUT: stage_.keyboard().type(event.text.text); break;
    case SDL_TEXTEDITING: stage_.keyboard().compose(event.edit.text); break;
    default: break;
    }
}

void Input::cancelTouch() {
    // A late move or release of the old touch no longer matches, and the next press can take over.
    pointer_.reset();
    stage_.finger().cancel();
}

void Input::followFocus(Viewport viewport) {
    const Element* field = stage_.keyboard().focused();
    if (field == typingIn_) {
        return;
    }
    typingIn_ = field;
    // Stopping first also covers a change from one field straight to another, where input starts
    // again with the new field's rectangle.
    SDL_StopTextInput();
    if (field != nullptr) {
        const SDL_Rect place = rectOf(Area::nearest(viewport.transform().apply(field->bounds())));
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }
}

void Input::touch(Pointer pointer, Phase phase, Point point) {
    if (phase == Phase::Press && !pointer_) {
        pointer_ = pointer;
        stage_.finger().press(point);
        // A touch on the field brings back an on-screen keyboard that the player has put away.
        if (SDL_HasScreenKeyboardSupport() == SDL_TRUE && stage_.keyboard().focused() != nullptr) {
            // Makes followFocus() see a change and start text input again.
            typingIn_ = nullptr;
        }
    } else if (phase == Phase::Move && pointer_ == pointer) {
        stage_.finger().move(point);
    } else if (phase == Phase::Release && pointer_ == pointer) {
        pointer_.reset();
        stage_.finger().release(point);
    }
}

void Input::pressKey(const SDL_KeyboardEvent& event) {
    Keyboard& keyboard = stage_.keyboard();
    const SDL_Keysym& key = event.keysym;
    // Handled before the repeat test, so holding the key goes on deleting, while the keys below
    // act once per press.
    if (key.sym == SDLK_BACKSPACE) {
        keyboard.backspace();
    }
    if (event.repeat != 0) {
        return;
    }

    if (key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
        (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0)) {
        // SDL returns a copy that the caller must release with SDL_free.
        if (const Handle<char, SDL_free> pasted{SDL_GetClipboardText()}) {
            keyboard.type(pasted.get());
        }
    } else if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // The ads are offered the key first, and the stage gets it only if they decline.
        if (!ads_.takeBackKey()) {
            keyboard.press(Key::Back);
        }
    } else if (key.sym == SDLK_MENU || key.sym == SDLK_APPLICATION) {
        keyboard.press(Key::Menu);
    } else if (key.sym == SDLK_AC_SEARCH || key.sym == SDLK_FIND) {
        keyboard.press(Key::Search);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        keyboard.press(Key::Enter);
    }
}

} // namespace platform::sdl
