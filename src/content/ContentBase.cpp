/*
 * Gives content nodes their id, text and default description, and lets a node reject its record.
 * Rejecting only clears a flag and logs, so the constructor that calls invalidate must return by
 * itself and the parent must ask validate().
 */
#include "content/ContentBase.h"

#include "kernel/VLogger.h"

namespace QKContent {

using namespace Kesto;

ContentBase::ContentBase(int id, TextContent textContent)
    : id(id)
    , textContent(std::move(textContent))
{
}

std::string ContentBase::toString() const
{
    return fullTypeName(typeid(*this));
}

void ContentItem::invalidate(std::string_view reason, FormatArguments arguments)
{
    isValid = false;
    VLogger::warning(LogCategory::content, "!! Invalid content ({0}): {1}", formatWith(reason, arguments), *this);
}

} // namespace QKContent
