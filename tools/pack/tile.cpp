// Draws a room as the player first sees it, small enough for the chooser to load fifty of them.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "levels/levels.hpp"
#include "platform/painter.hpp"
#include "tools/pack/bitmap.hpp"
#include "tools/play/player.hpp"

namespace latchwick::pack {
namespace {

/// The stage at three tenths of its size, above the strip, in units centred on the tile.
Package tileOf(const Clip& root) {
    constexpr float density = 2;
    constexpr Rect canvas{-120, -63, 240, 144};
    constexpr Rect aboveStrip{-120, -63, 240, 126};
    Painter painter(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    painter.paint(root);
    std::vector<std::uint32_t> pixels = painter.pixels();
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000U;
    Bitmap bitmap(aboveStrip);
    bitmap.paste(pixels.data(), canvas);
    return {{bitmap.encode(Matrix::scaling(1 / density, 1 / density), density)}, {{.name = "tile", .picture = 0}}};
}

}  // namespace
}  // namespace latchwick::pack

int main(int argc, char** argv) try {
    using namespace latchwick;
    std::filesystem::path gameFolder;
    std::filesystem::path output;
    int level = 0;
    CLI::App app("Draws a room's first screen for the chooser.");
    app.add_option("folder", gameFolder, "The game's folder")->required();
    app.add_option("level", level, "The level's number")->required();
    app.add_option("-o,--output", output, "The tile to write")->required();
    CLI11_PARSE(app, argc, argv);

    Silence silence;
    Stage stage(silence);
    Player(stage, loadLevel(stage.root(), gameFolder, level)).run(parseScript("wait", "the first screen"));
    std::ofstream file(output, std::ios::binary);
    if (!(file << encodePackage(pack::tileOf(stage.root()))).flush())
        throw std::runtime_error(output.string() + ": cannot be written");
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
