#pragma once
// The detail noise: a tileable 3D volume (it wraps seamlessly on every axis), the same for the same seed on
// every machine. Channels, each 0..1:
//   r  Perlin-Worley: Perlin fBm (4, 8, 16 periods a tile) eroded by Worley fBm (4 cells a tile)
//   g  Worley fBm, 4 cells a tile     b  Worley fBm, 8 cells     a  Worley fBm, 16 cells
// Worley is inverted (1 at the feature points), so high values are the billowy cores.
// Cost: about 0.2 s for 64^3 on one core; runs on every core.
#include <cstdint>

#include "VolumeFile.h"

namespace cloudlib {

// side must be a multiple of 16 (the finest Worley grid) between 16 and 256.
VolumeData GenerateNoiseVolume(uint32_t side, uint32_t seed);

}  // namespace cloudlib
