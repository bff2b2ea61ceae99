#pragma once

#include "engine/base/event.h"

/// A gate that opens once: when it has been started and nobody holds a lock on it.
class TasksCallback {
public:
    enum class TaskState { NotStarted, Running, Finished };

    TasksCallback() = default;
    explicit TasksCallback(std::function<void()> finished) { onFinished.add(std::move(finished)); }

    void SetLock() { ++_lockCount; }
    void Unlock() {
        --_lockCount;
        check();
    }
    void Start() {
        if (IsFinished()) return;
        State = TaskState::Running;
        check();
    }
    bool IsFinished() const { return State == TaskState::Finished; }

    engine::Event<> onFinished;

private:
    void check() {
        if (State != TaskState::Running || _lockCount != 0) return;
        State = TaskState::Finished;
        onFinished();
    }

    int _lockCount = 0;
    TaskState State = TaskState::NotStarted;
};
