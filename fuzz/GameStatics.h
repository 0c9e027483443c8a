#pragma once
// What of the game outlives a scene (money and the ownership flags, the channel's figures, the button
// flags, the preset comments, the app records, the player's settings and the sound's volume, the input
// queues, the log, the random source), set back to its state at start before each input, so that every
// finding reproduces from its own bytes.
namespace fuzz {

void ResetGameStatics();

}  // namespace fuzz
