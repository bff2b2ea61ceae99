#pragma once

/// Something that the level driver steps, in its fixed order.
class IUpdatable {
public:
    /// Asked right before each step.
    virtual bool CanUpdate() const = 0;
    virtual void UpdateM() = 0;
    virtual void FixedUpdateM() = 0;

protected:
    ~IUpdatable() = default;
};
