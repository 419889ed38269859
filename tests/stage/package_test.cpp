/*
 * Checks that a damaged package is refused with one clear line, and that extreme but readable
 * contents can still be drawn. Most cases are built with encodePackage() or sealPackage(), so that
 * they get past the outer checks and fail on the one thing wrong inside. Each is written to a file
 * and read back through loadPackage(), which has to add the path to the reason.
 */
#include "stage/package.hpp"

#include <gmock/gmock.h>

#include "tests/stage/exercise.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Package nested(int depth) {
    Node node;
    // Each pass puts the node so far inside a new one, so a depth of 200 gives 201 nodes in one
    // line.
    for (int i = 0; i < depth; ++i) node = {.children = {node}};
    return {.views = {node}};
}

TEST(Package, ADamagedFileGivesOneLineWithThePathAndTheReason) {
    const Picture picture{.width = 8, .height = 8, .extent = {0, 0, 4, 4}, .webp = "pixels"};
    const std::string sound = encodePackage({{picture}, {{.name = "img1", .picture = 0}}});
    std::string garbled = sound;
    // Flips one bit in the middle and leaves the length alone, so the file is not cut short but
    // damaged.
    garbled[sound.size() / 2] ^= 1;
    Picture huge = picture;
    huge.width = 100'000;

    // Pairs of file contents and the words expected in the error. The contents that begin with a
    // zero byte need the s suffix, since a plain literal would end there.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not a package"},
        {sound.substr(0, sound.size() - 3), "cut short"},
        {garbled, "damaged"},
        {sealPackage("\xFF\xFF\xFF\x7F"), "cut short"},           // 268 million pictures
        {sealPackage("\x00\x01\xFF\xFF\xFF\x7F"s), "cut short"},  // a name as long as that
        {sealPackage("\xFF\xFF\xFF\xFF\xFF"), "too large"},
        {encodePackage({{huge}, {}}), "impossible size"},
        {encodePackage({{picture}, {{.picture = 1}}}), "outside the package"},
        {encodePackage({{picture}, {{.digits = Digits{{0, 0}}}}}), "outside the package"},
        {encodePackage({.views = {{.frames = 0}}}), "impossible length"},
        {encodePackage({.views = {{.opacity = std::numeric_limits<float>::quiet_NaN()}}}), "out of range"},
        {encodePackage(nested(200)), "nested too deeply"},
    };
    const ScratchFolder folder;
    folder.write("Level1", sound);
    // The undamaged file has to load first, or the failures below would prove nothing.
    EXPECT_EQ(loadPackage(folder / "Level1")->pictures.at(0).webp, "pixels");
    for (const auto& [bytes, reason] : cases) {
        folder.write("Level1", bytes);
        EXPECT_THAT([&] { loadPackage(folder / "Level1"); },
                    ThrowsMessage<PackageError>(
                        AllOf(HasSubstr((folder / "Level1").string()), HasSubstr(reason), Not(HasSubstr("\n")))));
    }
    EXPECT_THROW(loadPackage(folder / "missing"), PackageError);
    // A folder in place of a file gives the same kind of error.
    EXPECT_THROW(loadPackage(folder.path()), PackageError);
}

TEST(Package, ScalesThatOverflowTogetherDrawNothing) {
    Package package = *loadPackage(GAME_DIR "/levels/Level1.tile");
    Node& view = package.views.at(0);
    // Each layer multiplies the scale by a million or more, so seven already pass the largest
    // float, about 3.4e38, and twenty go far beyond it.
    for (int i = 0; i < 20; ++i)
        view = {.name = "tile", .transform = {1e6F, 1e6F, -1e6F, 1e6F, 0, 0}, .children = {view}};
    // exercise() adds a seal of its own, so the one in front is cut off first.
    exercise(encodePackage(package).substr(sealPackage("").size()));
}

}  // namespace
}  // namespace latchwick
