#include "kernel/ObjectPool.h"

#include "kernel/Format.h"
#include "kernel/KernelContext.h"

#include <algorithm>
#include <utility>

namespace Kesto {

PoolReturn::PoolReturn(ObjectPool& home)
    : pool(&home)
    , poolLifetime(home.lifetime())
    , poolThread(std::this_thread::get_id())
{
}

void PoolReturn::operator()(IPoolableObject* object) const
{
    std::unique_ptr<IPoolableObject> owned(object);
    if (poolThread == std::this_thread::get_id() && poolLifetime.isAlive())
        pool->free(std::move(owned));
}

ObjectPool* ObjectPool::current()
{
    KernelContext* context = KernelContext::current();
    return context && context->mainQueue.isCurrentThread() ? &context->objectPool : nullptr;
}

ObjectPool::~ObjectPool()
{
    // A spare object may itself hold handles, which must not come back to stacks that are being destroyed.
    dropCallbacks();
}

void ObjectPool::clear()
{
    // By index, taking each stack out before its spares die: one may give back objects that it held, adding to `pools`.
    for (std::size_t index = 0; index < pools.size(); ++index)
        std::exchange(pools[index].stack, {});
}

std::string ObjectPool::reportResources(std::string_view requestor) const
{
    std::string report = format("ObjectPool Report, requested by: {0}\n", requestor);
    for (const Pool& pool : pools)
        report += format("  [{0:###}]:   |   {1}\n", pool.stack.size(), *pool.type);
    return report;
}

void ObjectPool::free(std::unique_ptr<IPoolableObject> object)
{
    IPoolableObject& spare = *object;
    spare.prepareForStorage();
    // Whatever was still going to call the object meant it in the role that has just ended.
    if (auto* owner = dynamic_cast<Owner*>(&spare))
        owner->dropCallbacks();

    const std::size_t index = indexOf(typeid(spare));
    if (index == pools.size())
        pools.push_back({&typeid(spare), {}});
    pools[index].stack.push_back(std::move(object));
}

std::unique_ptr<IPoolableObject> ObjectPool::takeSpare(const std::type_info& type)
{
    const std::size_t index = indexOf(type);
    if (index == pools.size() || pools[index].stack.empty())
        return nullptr;
    auto spare = std::move(pools[index].stack.back());
    pools[index].stack.pop_back();
    return spare;
}

std::size_t ObjectPool::spareCount(const std::type_info& type) const
{
    const std::size_t index = indexOf(type);
    return index < pools.size() ? pools[index].stack.size() : 0;
}

std::size_t ObjectPool::indexOf(const std::type_info& type) const
{
    // Within one program a type has one `type_info`, and comparing addresses spares comparing names.
    return static_cast<std::size_t>(std::ranges::find(pools, &type, &Pool::type) - pools.begin());
}

} // namespace Kesto
