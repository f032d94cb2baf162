/*
 * Reads whole files and replaces them in one step with POSIX calls. replaceFile writes a draft
 * beside the target, syncs it and renames it over the target. Descriptor closes what either
 * function opened on each way out, and failures come back as an empty optional or false.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform {
namespace {

/// An open file, closed when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) {
            ::close(number);
        }
    }

    int number;
};

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // One write may take only part of the content, so the rest is offered again; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string content;
    std::array<char, 16384> block;
    while (true) {
        // After a failed open the number is -1, so this read fails too and the function returns
        // nothing.
        const ssize_t count = ::read(input.number, block.data(), block.size());
        if (count > 0) {
            content.append(block.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return content;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    // A name of its own keeps two programs that share the folder from writing into one draft.
    std::string draftName = file.string() + ".XXXXXX";
    // mkostemp fills in the X's of draftName in place and creates the file with mode 0600, which
    // the rename carries over to the target.
    const Descriptor draft(::mkostemp(draftName.data(), O_CLOEXEC));
    if (draft.number < 0) {
        return false;
    }
    // The sync must come before the rename; otherwise a power cut could leave the file's name on
    // content that never reached the disk.
    if (!writeAll(draft.number, content) || ::fsync(draft.number) != 0 ||
        ::rename(draftName.c_str(), file.c_str()) != 0) {
        ::unlink(draftName.c_str());
        return false;
    }
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    ::fsync(folder.number);
    return true;
}

} // namespace platform
