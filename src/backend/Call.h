#pragma once

#include "backend/Form.h"
#include "backend/Repeats.h"
#include "backend/World.h"
#include "protocol/Protocol.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace backend {

using Json = nlohmann::json;

inline constexpr Range jewelKinds{1, protocol::kindListLength};

/// A request on its way to its rule. The sender is known by now, and has been found entitled to ask.
struct Call {
    World& world;
    const Form& form;
    /// The owner of the user key; 0 for the request that creates an account.
    UserNumber player;
    std::optional<Stamp> stamp;
};

inline Json ok() {
    Json answer;
    answer["result"] = protocol::result::ok;
    return answer;
}

inline Json ok(const char* member, Json value) {
    Json answer = ok();
    answer[member] = std::move(value);
    return answer;
}

/// The answer to a sound request that the rules of the game turn down.
inline Json refused(std::string_view message) {
    return {{"result", protocol::result::error}, {"message", message}};
}

/// The member under which a stand's box or a set's mission travels.
inline std::string slotName(std::int64_t slot) {
    return "slot" + std::to_string(slot);
}

} // namespace backend
