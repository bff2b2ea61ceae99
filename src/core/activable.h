#pragma once

/// Something that a switch can drive: true is open, run or fire.
class IActivable {
public:
    virtual void Activate(bool on) = 0;

protected:
    ~IActivable() = default;
};
