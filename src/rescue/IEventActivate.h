#pragma once

/// Something in a rescue room that an event brick sets off.
class IEventActivate {
public:
    /// Runs at most once, when its group fires.
    virtual void ActivateObject() = 0;

protected:
    ~IEventActivate() = default;
};
