#pragma once
// The video site's day change as sleep and fainting call it: shows the next-day panel, advances the day,
// grows the videos, pays the income, checks the fan prizes and saves. The site's manager
// (ZodadivoManager) implements it, so that the player needs nothing of the site.
class DayChange {
public:
    virtual ~DayChange() = default;
    virtual void NextDay() = 0;
};
