/*
 * Loads one JSON object into the members inherited from MemoryStore and writes them back whole.
 * The constructor prepares the folder, open then picks the file, and set marks the store as
 * changed. flush does nothing without that mark.
 */
#include "platform/FileStore.h"

#include "platform/Files.h"

#include <iostream>
#include <stdexcept>

namespace platform {

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // The result is true only when a folder was made, so one that already existed keeps its
    // permissions.
    if (std::filesystem::create_directories(folder_, error)) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    }
    if (!std::filesystem::is_directory(folder_, error)) {
        throw std::runtime_error("cannot make the folder " + folder_.string());
    }
}

void FileStore::open(std::string_view name) {
    file_ = folder_ / (std::string(name) + ".json");
    members_.clear();
    changed_ = false;
    if (!std::filesystem::exists(file_)) {
        return;
    }
    const auto content = readFile(file_);
    if (!content) {
        throw std::runtime_error("cannot read " + file_.string());
    }
    if (const auto stored = Json::parse(*content); stored && stored->object()) {
        members_ = *stored->object();
    } else {
        setAside();
    }
}

void FileStore::set(std::string_view key, Json value) {
    MemoryStore::set(key, std::move(value));
    changed_ = true;
}

bool FileStore::flush() {
    if (!changed_) {
        return true;
    }
    // A failed write leaves changed_ set, so the next flush tries again. failing_ stays true until
    // a write succeeds, so only the first failure in a row is printed.
    changed_ = !replaceFile(file_, Json(members_).dump() + '\n');
    if (changed_ && !failing_) {
        std::cerr << "Cannot write " << file_.string() << "; trying again\n";
    }
    failing_ = changed_;
    return !failing_;
}

void FileStore::setAside() const {
    std::string aside;
    // With .damaged-1 already taken, the file becomes .damaged-2, so an earlier damaged copy is
    // not overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = file_.string() + ".damaged-" + std::to_string(number);
    }
    std::filesystem::rename(file_, aside);
    std::cerr << file_.string() << " is damaged; it is kept as " << aside << '\n';
}

} // namespace platform
