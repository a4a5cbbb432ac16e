#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Kesto {

/// What a Tween handle points at: one moving value, a timeline of other animations, or just a stretch of time.
struct Animation {
    struct Step {
        float at;
        std::shared_ptr<Animation> animation;
    };

    Lifetime target;
    /// Reads the starting value and returns the length of the way, for a speed-based duration.
    std::function<float()> begin;
    /// Writes the value at an eased position: 0 is the start and 1 the end.
    std::function<void(float position, bool snapping)> write;
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::outQuad;
    int loops = 1;
    Loop loop = Loop::restart;
    bool isSpeedBased = false;
    bool isSnapping = false;
    Completion onStart;
    Completion onUpdate;
    Completion onStep;
    Completion onComplete;

    /// Seconds since it was made, delay included.
    double age = 0;
    int loopsDone = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isEnded = false;
    bool isInSequence = false;

    bool isActive() const { return !isEnded && target.isAlive(); }
    void advanceTo(double newAge);
    void complete();

private:
    void beginOnce();
    void show(double timeInLoop);
    void rewindSteps();
};

/// Keeps the animations and moves them on, oldest first.
class Animator {
public:
    std::shared_ptr<Animation> add(const Owner& target, float duration);
    void kill(const Owner& target);
    void advance(float seconds);
    void clear() { std::exchange(animations, {}); }

private:
    std::vector<std::shared_ptr<Animation>> animations;
};

} // namespace Kesto
