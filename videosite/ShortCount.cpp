#include "videosite/ShortCount.h"

namespace {

constexpr int64_t kShortFrom = 10000;

}  // namespace

std::string ConvertNum(int64_t num) {
    if (num < kShortFrom) return std::to_string(num);
    // Rounded without adding first: the history's figures are read from a file and may lie at the limit.
    const int64_t tenths = num / 1000 + (num % 1000 >= 500 ? 1 : 0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "万";
}

std::string GroupThousands(int64_t num) {
    const std::string digits = std::to_string(num);
    const size_t signWidth = num < 0 ? 1 : 0;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t left = digits.size() - i;
        if (i > signWidth && left % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
