#include "kernel/Observable.h"

namespace Kesto {

struct ObserverList::Observer final : PoolableBase<Observer> {
    void prepareForStorage() override
    {
        action = nullptr;
        isRemoved = false;
    }

    bool isListening() const { return !isRemoved && owner.isAlive(); }

    Lifetime owner;
    Action action;
    bool isRemoved = false;
};

/// Marks the time during which actions run. A removed observer is only flagged meanwhile, as its action may be one
/// of those running; if the list itself is destroyed, the outermost pass keeps the observers until it ends.
class ObserverList::Pass {
public:
    explicit Pass(ObserverList& walkedList)
        : list(&walkedList)
        , outer(std::exchange(walkedList.innermostPass, this))
    {
    }

    ~Pass()
    {
        if (!list)
            return;
        list->innermostPass = outer;
        list->sweep();
    }

    bool isAbandoned() const { return !list; }

    void abandon()
    {
        if (outer)
            outer->abandon();
        else
            orphans = std::move(list->observers);
        list = nullptr;
    }

private:
    ObserverList* list;
    Pass* outer;
    std::vector<Pooled<Observer>> orphans;
};

ObserverList::ObserverList() = default;

ObserverList::~ObserverList()
{
    if (innermostPass)
        innermostPass->abandon();
}

void ObserverList::add(const Owner& owner, Action action, const void* initialValue)
{
    Pass pass(*this);
    Observer& observer = *observers.emplace_back(Observer::alloc());
    observer.owner = owner.lifetime();
    observer.action = std::move(action);
    if (initialValue)
        observer.action(initialValue, initialValue);
}

void ObserverList::remove(const Owner& owner)
{
    const Lifetime lifetime = owner.lifetime();
    for (const auto& observer : observers)
        observer->isRemoved |= observer->owner == lifetime;
    sweep();
}

void ObserverList::removeAll()
{
    for (const auto& observer : observers)
        observer->isRemoved = true;
    sweep();
}

void ObserverList::notify(const void* previous, const void* current)
{
    Pass pass(*this);
    for (std::size_t index = 0; index < observers.size(); ++index) {
        Observer& observer = *observers[index];
        if (!observer.isListening())
            continue;
        observer.action(previous, current);
        if (pass.isAbandoned() || observer.isRemoved)
            return;
    }
}

void ObserverList::sweep()
{
    if (innermostPass)
        return;
    for (std::size_t index = 0; index < observers.size();) {
        if (observers[index]->isListening()) {
            ++index;
            continue;
        }
        // Freed once the list is whole again: what the action captured may come back here as it dies.
        const auto removed = std::move(observers[index]);
        observers.erase(observers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace Kesto
