#pragma once

#include "content/TextContent.h"
#include "content/TourPosition.h"
#include "kernel/Format.h"

#include <string>

namespace Kesto {
class Usage;
}

namespace QKContent {

/// A node of the content tree. The services thread builds the tree whole; after that it is read on the main thread,
/// and only usage records and preferred-loading marks change. Nodes point at each other, so they never move.
class ContentBase {
public:
    ContentBase(const ContentBase&) = delete;
    ContentBase& operator=(const ContentBase&) = delete;
    virtual ~ContentBase() = default;

    virtual std::string toString() const;

    /// Marks the assets at and below this node that a tour starting at that position cannot do without.
    virtual void setNeedsPreferredLoading(const TourPosition&) const {}

    const int id;
    TextContent textContent;
    /// Null until the user records are bound to the tree, and for good on nodes that keep no record.
    Kesto::Usage* usageRecord = nullptr;

protected:
    explicit ContentBase(int id, TextContent = {});
};

/// A node that is built from a payload record. One that finds its record unusable says so and stops building, and
/// its parent drops it: the tree holds valid nodes only.
class ContentItem : public ContentBase {
public:
    bool validate() const { return isValid; }

protected:
    using ContentBase::ContentBase;

    void invalidate(std::string_view reason, Kesto::FormatArguments = {});

private:
    bool isValid = true;
};

} // namespace QKContent
