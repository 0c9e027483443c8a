#pragma once
// The laptop's battery as the exercise bike charges it. The battery (PowerController) implements it, so
// that the player needs nothing of the laptop.
class LaptopCharger {
public:
    virtual ~LaptopCharger() = default;
    // Full again, every low-charge warning re-armed.
    virtual void RecoverPower() = 0;
};
