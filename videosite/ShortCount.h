#pragma once
// How the video site writes counts: short with "万" on its pages, grouped by thousands on the home page.
#include <cstdint>
#include <string>

// Up to 9999 in decimal; from 10000 on the count in units of 10000 with one decimal, a 5 in the second
// decimal rounding up, and "万" (12499 gives 1.2万, 12500 gives 1.3万). Integer arithmetic only: float
// printing rounds 1.25 down.
std::string ConvertNum(int64_t num);

// The whole number with a "," between groups of three digits (1234567 gives 1,234,567). The platform has
// no device separator, so the comma is the one used.
std::string GroupThousands(int64_t num);
