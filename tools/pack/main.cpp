// Bakes one scene source into one package.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "stage/stage.hpp"
#include "tools/pack/compiler.hpp"
#include "tools/snapshot.hpp"

namespace latchwick::pack {
namespace {

// An empty depfile or pictures path means that this output is not wanted. The frame stays text
// until writePictures reads it, so a bad one goes unnoticed when no pictures are asked for.
struct Options {
    std::filesystem::path source, output, cache, depfile, pictures;
    std::string frame = "1";
};

void write(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors such as a full disk, which the destructor would
    // swallow. A file that could not be opened ends here too.
    if (!(file << bytes).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

// Moves the parent to its frame before listing its children, so the walk covers the children it
// has on that frame.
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
        // One stage serves all the views, so the previous one has to go before the next is added.
        stage.root().removeChildren();
        // The word end becomes the largest int; other text goes to std::stoi, which throws if it
        // does not start with a number.
        pose(stage.root().add(package, view.name), options.frame == "end" ? INT_MAX : std::stoi(options.frame));
        snapshots.save(stage, options.pictures / (view.name + ".png"));
    }
}

/// The renderer makes and drops thousands of large surfaces; handing each back to the system costs a quarter of a bake.
void keepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below 32 MiB come from the heap instead of a mapping of their own, and up to 512 MiB
    // of free space at its top is kept for reuse.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

// The depfile comes last, so it is written only once the package and any pictures have succeeded.
void run(const Options& options) {
    keepFreedMemory();
    const Source source(options.source);
    const auto package = std::make_shared<const Package>(compile(source, options.cache));
    write(options.output, encodePackage(*package));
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

// The handler covers the whole body, so an error from any stage ends as one message and exit
// status 1.
int main(int argc, char** argv) try {
    latchwick::pack::Options options;
    CLI::App app("Bakes a scene source into a package.");
    app.add_option("source", options.source, "The SVG source")->required();
    app.add_option("-o,--output", options.output, "The package to write")->required();
    app.add_option("--cache", options.cache, "A folder in which this source's layers are kept for the next run");
    app.add_option("--depfile", options.depfile, "Write the files that were read, as a make rule");
    app.add_option("--pictures", options.pictures, "Write every view into this folder as a PNG");
    app.add_option("--frame", options.frame, "The frame that all clips show in those pictures: a number, or end");
    // Returns from main by itself on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);
    latchwick::pack::run(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
