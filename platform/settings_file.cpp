/*
 * Builds the settings in layers: defaults first, then the file in the game folder, then the one in
 * the data folder, so the last to name a key wins. A table from key to string pointer lets both
 * files write straight into the same Settings. Links are resolved at the very end, when the final
 * values are known.
 */
#include "platform/settings_file.hpp"

#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/files.hpp"
#include "platform/links.hpp"
#include "platform/toml_text.hpp"

namespace latchwick {
namespace {

namespace fs = std::filesystem;

/// A file with more bad lines than this is garbage, and one line says so.
constexpr std::size_t mostReports = 5;

using Fields = std::map<std::string, std::string*, std::less<>>;

// The pointers lead into `settings`, which must outlive the table and stay where it is. Levels
// count from 1, so the keys run from walkthrough_1 up to levelCount.
Fields fieldsOf(Settings& settings) {
    Fields fields{
        {"more_games_link", &settings.moreGamesLink},         {"maker_site_link", &settings.makerSiteLink},
        {"ad_application_id", &settings.adApplicationId},     {"ad_banner_unit", &settings.bannerUnit},
        {"ad_interstitial_unit", &settings.interstitialUnit}, {"ad_rewarded_video_unit", &settings.rewardedVideoUnit},
        {"operating_system", &settings.operatingSystem},
    };
    for (int level = 1; level <= levelCount; ++level) {
        fields["walkthrough_" + std::to_string(level)] = &settings.walkthroughLinks[level];
    }
    return fields;
}

/// Each line is parsed by itself, so that one slip does not cost the rest of the file.
void applyLine(const std::string& line, const Fields& fields) {
    // Blank lines and comments give an empty table and change nothing. A value cannot run on over
    // several lines, and a header such as [links] is refused as an unknown setting called links.
    const toml::table table = parseToml(line + '\n');
    for (const auto& [key, node] : table) {
        const auto field = fields.find(key.str());
        if (field == fields.end()) throw std::runtime_error("there is no setting " + std::string(key.str()));
        const auto* text = node.as_string();
        if (text == nullptr) throw std::runtime_error(field->first + " needs a text in quotes");
        *field->second = text->get();
    }
}

void applyFile(const fs::path& file, const Fields& fields, std::ostream& log) {
    std::istringstream lines;
    try {
        // If reading fails, the stream stays empty, so the loop below finds no lines and the
        // earlier values stand.
        lines.str(readSmallFile(file).value_or(""));
    } catch (const std::runtime_error& error) {
        log << "latchwick: cannot read " << file.string() << ": " << error.what() << '\n';
    }

    std::vector<std::string> faults;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            applyLine(line, fields);
        } catch (const std::runtime_error& error) {
            faults.push_back(std::to_string(number) + ": " + printable(error.what()));
        }
    }
    // Five bad lines are listed one by one; with eight, only the first is shown, followed by "(and
    // 7 more bad lines)".
    if (faults.size() > mostReports) {
        faults = {faults.front() + " (and " + std::to_string(faults.size() - 1) + " more bad lines)"};
    }
    for (const std::string& fault : faults) log << "latchwick: " << file.string() << ':' << fault << '\n';
}

}  // namespace

Settings readSettings(const fs::path& gameFolder, const fs::path& dataFolder, const std::string& realOperatingSystem,
                      std::ostream& log) {
    Settings settings;
    for (int level = 1; level <= levelCount; ++level) {
        settings.walkthroughLinks[level] = "walkthroughs/Level" + std::to_string(level) + ".webm";
    }

    const Fields fields = fieldsOf(settings);
    for (const fs::path& folder : {gameFolder, dataFolder}) applyFile(folder / "settings.toml", fields, log);

    if (settings.operatingSystem.empty()) settings.operatingSystem = realOperatingSystem;
    // Done after both files, so that defaults are resolved as well. A path from the data folder's
    // file is also counted from the game folder.
    for (std::string& link : settings.walkthroughLinks.values) link = resolveLink(link, gameFolder);
    for (std::string* link : {&settings.moreGamesLink, &settings.makerSiteLink}) *link = resolveLink(*link, gameFolder);
    return settings;
}

}  // namespace latchwick
