// Bakes one scene source into one package.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/painter.hpp"
#include "stage/stage.hpp"
#include "tools/pack/bitmap.hpp"
#include "tools/pack/compiler.hpp"
#include "tools/snapshot.hpp"

namespace latchwick::pack {
namespace {

struct Options {
    std::filesystem::path source, output, tile, cache, depfile, pictures;
    std::string frame = "1";
};

void write(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

/// The main view, small enough for the chooser to load fifty of them.
Package tileOf(const std::shared_ptr<const Package>& room) {
    constexpr float density = 2;
    constexpr Rect canvas{-120, -63, 240, 144};
    constexpr Rect aboveStrip{-120, -63, 240, 126};
    Silence silence;
    const Stage stage(silence);
    stage.root().add(room, "img1");
    Painter painter(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    painter.paint(stage.root());
    std::vector<std::uint32_t> pixels = painter.pixels();
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000U;
    Bitmap bitmap(aboveStrip);
    bitmap.paste(pixels.data(), canvas);
    return {{bitmap.encode(Matrix::scaling(1 / density, 1 / density), density)}, {{.name = "tile", .picture = 0}}};
}

void pose(Clip& clip, int frame) {
    clip.gotoAndStop(frame);
    clip.setText("125");
    for (const auto& child : clip.children()) pose(*child, frame);
}

void writePictures(const std::shared_ptr<const Package>& package, const Options& options) {
    Silence silence;
    const Stage stage(silence);
    Snapshots snapshots;
    for (const Node& view : package->views) {
        stage.root().removeChildren();
        pose(stage.root().add(package, view.name), options.frame == "end" ? INT_MAX : std::stoi(options.frame));
        snapshots.save(stage, options.pictures / (view.name + ".png"));
    }
}

/// The renderer makes and drops thousands of large surfaces; handing each back to the system costs a quarter of a bake.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

void run(const Options& options) {
    keepFreedMemory();
    const Source source(options.source);
    const auto package = std::make_shared<const Package>(compile(source, options.cache));
    write(options.output, encodePackage(*package));
    if (!options.tile.empty()) write(options.tile, encodePackage(tileOf(package)));
    if (!options.pictures.empty()) writePictures(package, options);
    if (!options.depfile.empty()) {
        const auto escaped = [](const std::filesystem::path& path) {
            return CLI::detail::find_and_replace(path.string(), " ", "\\ ");
        };
        std::string rule = escaped(options.output) + ':';
        for (const auto& file : source.files()) rule += ' ' + escaped(file);
        write(options.depfile, rule + '\n');
    }
}

}  // namespace
}  // namespace latchwick::pack

int main(int argc, char** argv) try {
    latchwick::pack::Options options;
    CLI::App app("Bakes a scene source into a package.");
    app.add_option("source", options.source, "The SVG source")->required();
    app.add_option("-o,--output", options.output, "The package to write")->required();
    app.add_option("--tile", options.tile, "Also write the room's picture for the chooser");
    app.add_option("--cache", options.cache, "A folder in which this source's layers are kept for the next run");
    app.add_option("--depfile", options.depfile, "Write the files that were read, as a make rule");
    app.add_option("--pictures", options.pictures, "Write every view into this folder as a PNG");
    app.add_option("--frame", options.frame, "The frame that all clips show in those pictures: a number, or end");
    CLI11_PARSE(app, argc, argv);
    latchwick::pack::run(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
