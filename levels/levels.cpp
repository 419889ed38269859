/*
 * Lists the numbers of the levels that have rules, and starts a level by joining its package on
 * disk with the rules kept under the same number.
 */
#include "levels/levels.hpp"

namespace latchwick {

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const auto& [number, declare] : catalogue()) numbers.push_back(number);
    return numbers;
}

Room& loadLevel(Clip& container, const std::filesystem::path& gameDir, int number, Outside outside) {
    const std::filesystem::path path = gameDir / "levels" / numbered("Level", number);
    auto package = loadPackage(path);
    try {
        // Tested first because at() would throw std::out_of_range, which the handler below does
        // not catch.
        if (!catalogue().contains(number)) throw PackageError("the game has no rules for this room");
        return Room::load(container, std::move(package), catalogue().at(number), std::move(outside));
    } catch (const PackageError& error) {
        throw PackageError(path.string() + ": " + error.what());
    }
}

}  // namespace latchwick
