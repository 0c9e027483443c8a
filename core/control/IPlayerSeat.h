#pragma once
// Whether the player sits at the laptop: there the back key asks to quit the desktop rather than the
// game. Found by the game manager at set-up.
class IPlayerSeat {
public:
    virtual ~IPlayerSeat() = default;
    virtual bool IsSeated() const = 0;
};
