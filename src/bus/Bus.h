#pragma once

#include "bus/Envelope.h"
#include "bus/NotificationListener.h"

// Sending and receiving messages, on the main thread:
//
//     post<FadeCamera>(1.0f, Cadence::normal);
//     compose<FadeCamera>(1.0f, Cadence::normal).onCompletion(*this, [this] { leave(); }).post();
//     compose<FadeCamera>(1.0f, Cadence::normal).append<NavigateToScene>(NavigateToScene::Mode::next).post();
//     addHandler(*this, &Stage::handleExitLocation);
//     addHandler<DismissUI>(*this, [this](DismissUI& note) { ... });
//
// Delivery never nests: a post on an idle bus is delivered before it returns, any other waits for its turn.
namespace Kesto {

template<typename Message>
class EnvelopeOf final : public Envelope {
public:
    Message message{};

private:
    const std::type_info& type() const override { return typeid(Message); }
    Notification& notification() override { return message; }
    std::string_view detail() const override { return message.detail(); }
    AnalyticsRecord makeRecord() const override { return message.getAnalyticsEntry(); }

    void prepareForStorage() override
    {
        Envelope::prepareForStorage();
        message = Message{};
    }
};

/// A message that is filled in but not posted yet. Dropping it posts nothing.
template<typename Message>
class [[nodiscard]] Draft {
public:
    explicit Draft(Pooled<EnvelopeOf<Message>> filled)
        : envelope(std::move(filled))
    {
    }

    Message* operator->() const { return &envelope->message; }

    /// `completion` is a lambda or a member of `owner`, and takes the message or nothing.
    template<typename Object, typename Function>
    Draft onCompletion(Object& owner, Function completion) &&
    {
        envelope->onCompletion(owner, [&owner, completion, &message = envelope->message]() mutable {
            Detail::callHandler(owner, completion, message);
        });
        return std::move(*this);
    }

    template<typename Next, typename... Fields>
    Draft append(Fields&&... fields) &&
    {
        envelope->message.template append<Next>(std::forward<Fields>(fields)...);
        return std::move(*this);
    }

    /// For a follow-up that has completions of its own.
    template<typename Next>
    Draft append(Draft<Next> next) &&
    {
        envelope->append(std::move(next).seal());
        return std::move(*this);
    }

    void post() && { Envelope::post(std::move(envelope)); }

    Pooled<Envelope> seal() && { return std::move(envelope); }

private:
    Pooled<EnvelopeOf<Message>> envelope;
};

/// `fields` are the message's members in order; those left out keep their defaults.
template<std::derived_from<Notification> Message, typename... Fields>
Draft<Message> compose(Fields&&... fields)
{
    auto envelope = allocatePooled<EnvelopeOf<Message>>();
    envelope->message = Message(Notification(*envelope), std::forward<Fields>(fields)...);
    envelope->begin();
    envelope->message.onComposed();
    return Draft<Message>(std::move(envelope));
}

template<std::derived_from<Notification> Message, typename... Fields>
void post(Fields&&... fields)
{
    compose<Message>(std::forward<Fields>(fields)...).post();
}

template<typename Message, typename... Fields>
void Notification::append(Fields&&... fields)
{
    envelope().append(compose<Message>(std::forward<Fields>(fields)...).seal());
}

/// `handler` is a lambda or a member of `owner`, and takes the message or nothing. It answers false to keep the message
/// open; true, or no answer, means done. `Message` can be left out for a member that takes it.
template<typename Message = void, typename Object, typename Function>
void addHandler(Object& owner, Function handler)
{
    NotificationListener::subscribe(Detail::makeListener<Message>(owner, owner, std::move(handler)));
}

template<typename... Messages>
void removeHandlers(const Owner& owner)
{
    (NotificationListener::unsubscribe(typeid(Messages), owner), ...);
}

/// Keeps a message across frames: `fade = {note, *this}; return false;`, and later `fade.release()`.
/// It is empty once the message has finished. The trap: assigning over it does not release what it held.
template<typename Message>
class Held {
public:
    Held() = default;
    Held(Message& held, const BusObserver& holder)
        : message(&held)
        , envelope(held.envelope())
        , observer(holder)
    {
    }

    explicit operator bool() const { return envelope && envelope->isOpen(); }
    Message* operator->() const { return envelope ? message : nullptr; }
    Message& operator*() const { return *operator->(); }

    /// Reports the holder finished, and lets go. Does nothing when empty.
    void release()
    {
        if (const Held held = std::exchange(*this, {}))
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a held envelope always has its observer
            held.envelope->observerFinished(*held.observer);
    }

private:
    Message* message = nullptr;
    Handle<Envelope> envelope;
    std::optional<BusObserver> observer;
};

} // namespace Kesto
