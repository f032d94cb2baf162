#pragma once

#include "backend/Call.h"

namespace backend {

/// Who may send a kind of request.
enum class Access {
    Anyone,
    /// The holder of the key in the form.
    KeyInForm,
    /// Any player: the request only looks at another.
    AnyPlayer,
    /// The player named by `uid`.
    Owner,
    /// The player named by `tid`, who acts on the box, the mission or the vault of `uid`.
    Actor,
};

/// Who may send one kind of request, and what answers it.
struct Rule {
    protocol::Request kind;
    Access access;
    Json (*answer)(const Call&);
};

const Rule& ruleFor(protocol::Request kind);

} // namespace backend
