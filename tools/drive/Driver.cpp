/*
 * Splits a line of input into a command and its argument, carries it out on the app and answers
 * with one JSON object. The helpers that read arguments throw BadCommand on unsuitable text, and
 * answer turns that into an "error" member, so a mistyped line does not stop the session. Whatever
 * happened, the app is settled before the reply is chosen, and an ended app outweighs the
 * command's own result.
 */
#include "drive/Driver.h"

#include "drive/Inspection.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace drive {
namespace {

using platform::Json;

/// A command that cannot be carried out; the game itself is none the worse for it.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads exactly these values from a command's argument.
template <typename... Values>
void read(const std::string& argument, const char* usage, Values&... values) {
    std::istringstream words(argument);
    std::string surplus;
    // The surplus word must fail to read: for one number "3" passes, while "3 4" and "3x" are
    // refused. Without values the fold is just the stream, so a blank argument is all that passes.
    if ((words >> ... >> values).fail() || words >> surplus) {
        throw BadCommand(std::string("expected ") + usage);
    }
}

platform::Point pointIn(const std::string& argument) {
    platform::Point point;
    read(argument, "X Y", point.x, point.y);
    return point;
}

std::string wordIn(const std::string& argument, const char* usage) {
    std::string word;
    read(argument, usage, word);
    return word;
}

platform::Key keyIn(const std::string& argument) {
    // The index found below is cast to the key, so these names must keep the order of
    // platform::Key.
    constexpr std::array<std::string_view, 4> names{"back", "menu", "search", "enter"};
    const auto* name = std::ranges::find(names, wordIn(argument, "back, menu, search or enter"));
    if (name == names.end()) {
        throw BadCommand("expected back, menu, search or enter");
    }
    return static_cast<platform::Key>(name - names.begin());
}

} // namespace

std::string Driver::answer(std::string line) {
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    // A line of blanks has no such position; erase then clears it, and it is answered as an
    // unknown command.
    line.erase(0, line.find_first_not_of(" \t"));
    // Just the first space separates, so the argument of "type" keeps its further spaces, leading
    // ones included.
    const std::size_t blank = line.find(' ');

    Json result;
    try {
        if (!app_.ended()) {
            result = perform(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
        }
    } catch (const BadCommand& error) {
        result = Json::Object{{"error", error.what()}};
    }
    // A refused command is settled too, and the end is tested afterwards, so the command that ends
    // the app is already answered with "ended".
    app_.settle();
    return app_.ended() ? R"({"ended": true})" : result.dump();
}

Json Driver::perform(const std::string& command, const std::string& argument) {
    if (command == "tree" || command == "sounds" || command == "pause" || command == "resume") {
        read(argument, "nothing after the command");
    }

    if (command == "tree") {
        return describeTree(app_.stage());
    }
    if (command == "sounds") {
        const std::vector<std::string> names = app_.takeSounds();
        return Json::Object{{"sounds", Json::Array(names.begin(), names.end())}};
    }

    if (command == "frames") {
        long long count = 0;
        read(argument, "a number of frames", count);
        runFrames(count);
    } else if (command == "press") {
        app_.press(pointIn(argument));
    } else if (command == "move") {
        app_.move(pointIn(argument));
    } else if (command == "release") {
        app_.release(pointIn(argument));
    } else if (command == "tap") {
        tap(wordIn(argument, "NAME[.NAME...]"));
    } else if (command == "key") {
        app_.pressKey(keyIn(argument));
    } else if (command == "type") {
        if (!app_.type(argument)) {
            throw BadCommand("no entry field is shown");
        }
    } else if (command == "pause" || command == "resume") {
        app_.setPaused(command == "pause");
    } else if (command == "shot") {
        // Since answer catches nothing but BadCommand, a file that cannot be written has to be
        // turned into one here.
        try {
            camera_.shoot(argument);
        } catch (const std::runtime_error& error) {
            throw BadCommand(error.what());
        }
    } else {
        throw BadCommand("unknown command '" + command + "'");
    }
    return Json::Object{};
}

void Driver::runFrames(long long count) {
    if (count < 0) {
        throw BadCommand("expected a number of frames");
    }
    // The clock moves one frame at a time and before the app's frame, so timers fall due in their
    // own frames instead of all in the last. An app that ends midway stops the count.
    for (; count > 0 && !app_.ended(); --count) {
        clock_.advance(1);
        app_.runFrame();
    }
}

void Driver::tap(const std::string& path) {
    const platform::Element* element = findDisplayed(app_.stage(), path);
    if (element == nullptr || element->bounds().empty()) {
        throw BadCommand("nothing is shown at '" + path + "'");
    }
    // Taken before the press, which may move or remove the element; the release then still falls
    // on the same point.
    const platform::Point centre = element->bounds().centre();
    app_.press(centre);
    app_.release(centre);
}

} // namespace drive
