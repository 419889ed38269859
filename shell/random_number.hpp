#pragma once

#include <vector>

#include "shell/services.hpp"

namespace latchwick::randomNumber {

/// The integers from `first` to `last` in random order. Each pick rounds to the nearest of the places left, so the two
/// at the ends are half as likely as the others: that makes the wheel's smallest and largest prizes the rare ones.
std::vector<int> generateRandom(int first, int last, const RandomSource& random);

}  // namespace latchwick::randomNumber
