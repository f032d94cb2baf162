/*
 * Answers an app's questions about language, time, web addresses and the data folder by asking SDL
 * and the C library.
 */
#include "platform/sdl/SystemShell.h"

#include "platform/Web.h"
#include "platform/sdl/Handle.h"

#include <ctime>

namespace platform::sdl {

void SystemShell::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

std::string SystemShell::language() const {
    if (!language_.empty()) {
        return language_;
    }
    const Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    const std::string code = preferred && preferred->language != nullptr ? preferred->language : "";
    // An empty code, a single letter such as "C" and "POSIX" name no language, so English stands
    // in.
    return code.size() < 2 || code == "POSIX" ? "en" : code;
}

LocalTime SystemShell::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool SystemShell::openUrl(std::string_view url) {
    // The check comes first, so an address that it refuses never reaches SDL.
    return isWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string userDataFolder(const std::string& appName) {
    const Handle<char, SDL_free> folder(SDL_GetPrefPath("", appName.c_str()));
    if (!folder) {
        fail("cannot find the user's data folder");
    }
    return folder.get();
}

} // namespace platform::sdl
