/*
 * Keeps requests in the local store so that a later launch can still deal with them. Letters are
 * turned into JSON and back here, and the store holds the sole copy: each method starts from it,
 * and a change replaces the whole list. Letters are told apart by their key.
 */
#include "server/Outbox.h"

#include "root/LocalStore.h"

#include <optional>
#include <vector>

namespace game {

using platform::Json;

namespace {

Json written(const Letter& letter) {
    Json::Array form;
    for (const auto& [name, value] : letter.form) {
        // The form is an array of pairs, such as [["uid","7"],["sl","2"]], which keeps the order
        // of the variables.
        form.emplace_back(Json::Array{name, value});
    }
    return Json::Object{{"key", letter.key},
                        {"path", std::string(protocol::path(letter.request))},
                        {"form", std::move(form)},
                        {"terms", letter.terms}};
}

std::optional<Letter> read(const Json& kept) {
    const std::string* key = kept["key"].string();
    const std::string* path = kept["path"].string();
    const Json::Array* form = kept["form"].array();
    // Letters name their request by path and not by enum value, so reordering `Request` does not
    // change the meaning of stored ones. A path that is no longer known makes the letter
    // unreadable.
    const std::optional<protocol::Request> request = path != nullptr ? protocol::requestAt(*path) : std::nullopt;
    if (key == nullptr || !request || form == nullptr) {
        return std::nullopt;
    }
    // The terms are passed on unchecked; whoever carries out the letter tests them.
    Letter letter{*key, *request, {}, kept["terms"]};
    for (const Json& variable : *form) {
        const std::string* name = variable[0].string();
        const std::string* value = variable[1].string();
        if (name == nullptr || value == nullptr) {
            return std::nullopt;
        }
        letter.form.emplace_back(*name, *value);
    }
    return letter;
}

const Json::Array& kept(const LocalStore& store) {
    static const Json::Array none;
    const Json::Array* letters = store.outbox.array();
    // A store without a list counts as having no letters. `none` is static because a reference to
    // it is returned.
    return letters != nullptr ? *letters : none;
}

} // namespace

void Outbox::add(const Letter& letter) {
    Json::Array letters = kept(store_);
    letters.push_back(written(letter));
    store_.saveOutbox(std::move(letters));
}

void Outbox::remove(const std::string& key) {
    Json::Array letters = kept(store_);
    const auto removed = std::erase_if(letters, [&key](const Json& letter) {
        const std::string* kept = letter["key"].string();
        // A letter without a readable key is left alone here; `letters` is what drops it.
        return kept != nullptr && *kept == key;
    });
    if (removed > 0) {
        store_.saveOutbox(std::move(letters));
    }
}

std::vector<Letter> Outbox::letters() {
    std::vector<Letter> letters;
    Json::Array readable;
    for (const Json& letter : kept(store_)) {
        if (std::optional<Letter> readBack = read(letter)) {
            letters.push_back(std::move(*readBack));
            readable.push_back(letter);
        }
    }
    // Unreadable letters are dropped from the store too, or `empty` would go on counting them.
    // `readable` is a subset in the same order, so comparing sizes is enough: with one bad letter
    // among three, 2 differs from 3 and the list is saved.
    if (readable.size() != kept(store_).size()) {
        store_.saveOutbox(std::move(readable));
    }
    return letters;
}

bool Outbox::empty() const {
    return kept(store_).empty();
}

} // namespace game
