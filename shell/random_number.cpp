/*
 * Shuffles a range of integers by drawing from a shrinking list until it is empty.
 */
#include "shell/random_number.hpp"

#include <cmath>

namespace latchwick::randomNumber {

std::vector<int> generateRandom(int first, int last, const RandomSource& random) {
    std::vector<int> left;
    for (int value = first; value <= last; ++value) left.push_back(value);

    std::vector<int> drawn;
    while (!left.empty()) {
        // With eight left, place 0 needs random() * 7 below 0.5, a chance of 1 in 14; place 1
        // takes 0.5 to 1.5, or 1 in 7.
        const auto pick = left.begin() + std::lround(random() * static_cast<double>(left.size() - 1));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace latchwick::randomNumber
