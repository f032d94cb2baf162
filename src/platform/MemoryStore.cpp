/*
 * Finds each key by a linear search of the members, which stay in the order they were first set; a
 * key set again gets its new value in its old place.
 */
#include "platform/MemoryStore.h"

#include <algorithm>

namespace platform {

Json MemoryStore::get(std::string_view key) const {
    const auto member = std::ranges::find(members_, key, &Json::Object::value_type::first);
    return member == members_.end() ? Json{} : member->second;
}

void MemoryStore::set(std::string_view key, Json value) {
    const auto member = std::ranges::find(members_, key, &Json::Object::value_type::first);
    if (member == members_.end()) {
        members_.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

} // namespace platform
