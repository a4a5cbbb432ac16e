#pragma once

#include "content/MediaType.h"
#include "kernel/Format.h"

#include <string>

namespace QKContent {

/// What a medium is called within its location. Each type has ids of its own.
struct MediaKey {
    struct Hash {
        std::size_t operator()(const MediaKey& key) const noexcept { return static_cast<std::size_t>(key.id); }
    };

    MediaType type = MediaType::undefined;
    int id = 0;
    /// Video for the cover of a video, Panorama for a stop's narration, Undefined for a medium in its own right.
    MediaType associatedType = MediaType::undefined;

    bool operator==(const MediaKey&) const = default;
    std::string toString() const { return Kesto::format("<MediaKey {0} {1} {2}>", type, id, associatedType); }
};

} // namespace QKContent
