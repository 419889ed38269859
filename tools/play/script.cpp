/*
 * Turns the text of a play script into a list of typed commands, one for each line that holds
 * words. readScript gathers the whole input and hands it to parseScript, which cuts off comments,
 * splits each line into words and passes these to parseCommand. Small helpers convert the
 * arguments, and a word they refuse travels up as a ScriptError to parseScript, which puts the
 * line's place in front. The first bad line ends the parsing, so a caller gets the whole script or
 * an exception.
 */
#include "tools/play/script.hpp"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace latchwick {
namespace {

/// Thrown without the line's place, which `parseScript` adds.
[[noreturn]] void cannotRead(const std::string& what) {
    throw ScriptError("cannot read \"" + what + '"');
}

template <class Number>
Number number(const std::string& word) {
    constexpr Number largest = 100'000;
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan" as floats. Both fail here, since any comparison with
    // NaN is false.
    const bool sane = value >= -largest && value <= largest;
    // Comparing end with the end of the word refuses leftovers: "12x" parses as 12 but stops at
    // the x.
    if (error != std::errc{} || end != word.data() + word.size() || !sane) cannotRead(word);
    return value;
}

int count(const std::string& word) {
    // The sign is refused before parsing, so "-0" fails too.
    if (word.starts_with('-')) cannotRead(word);
    return number<int>(word);
}

std::vector<std::string> alternatives(const std::string& word) {
    std::vector<std::string> names;
    std::istringstream choices(word);
    // "a|b" gives a and b. An empty name between two bars is kept, but a bar at the very end adds
    // none.
    for (std::string name; std::getline(choices, name, '|');) names.push_back(name);
    return names;
}

Place place(const std::string& word) {
    // A comma always means a point, so a clip name cannot contain one. "1,2,3" fails because "2,3"
    // is left for the second number.
    if (const std::size_t comma = word.find(','); comma != std::string::npos) {
        return Point{number<float>(word.substr(0, comma)), number<float>(word.substr(comma + 1))};
    }
    return alternatives(word);
}

Flag flag(const std::string& word) {
    for (const auto& [family, member] :
         {std::pair{std::string("hit"), &hit}, std::pair{std::string("itmtaken"), &itmtaken}}) {
        // "hit" alone means hit(0) and "hit3" means hit(3); "hitx" is refused by count.
        if (word.starts_with(family)) return member(word == family ? 0 : count(word.substr(family.size())));
    }
    cannotRead(word);
}

command::Any parseCommand(const std::vector<std::string>& words, const std::string& text) {
    using namespace command;
    // The size includes the verb itself. words[0] exists because parseScript skips lines without
    // words.
    const auto is = [&](const char* verb, std::size_t size) { return words[0] == verb && words.size() == size; };
    const auto expects = [&](const char* what, std::size_t size) { return is("expect", size) && words[1] == what; };

    if (is("tap", 2)) return Tap{place(words[1])};
    if (is("tap", 3)) return Tap{place(words[1]), count(words[2])};
    if (is("drag", 3)) return Drag{place(words[1]), place(words[2])};
    if (is("press", 2)) return Press{place(words[1])};
    if (is("move", 2)) return Move{place(words[1])};
    if (is("release", 1)) return Release{};
    if (is("wait", 1)) return Wait{};
    if (is("wait", 2)) return Wait{count(words[1])};
    if (expects("view", 3)) return ExpectView{words[2]};
    if (expects("shown", 3)) return ExpectShown{alternatives(words[2]), true};
    if (expects("hidden", 3)) return ExpectShown{alternatives(words[2]), false};
    if (expects("frame", 4)) return ExpectFrame{words[2], count(words[3])};
    if (expects("unlocked", 2)) return ExpectUnlocked{};
    if (expects("ended", 2)) return ExpectEnded{};
    // Tested after the named expectations, so "expect view 1" is a view labelled 1 and never
    // reaches flag.
    if (is("expect", 3) && (words[2] == "0" || words[2] == "1")) return ExpectFlag{flag(words[1]), words[2] == "1"};
    cannotRead(text);
}

}  // namespace

Script parseScript(const std::string& text, const std::string& name) {
    Script script;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so the number matches the line in the source
        // text.
        const std::string where = name + ':' + std::to_string(++lineNumber);
        std::istringstream bare(line.substr(0, line.find('#')));
        std::vector<std::string> words;
        std::string tidied;
        // The word is pushed after the body has run, so the first one gets no space before it.
        // ScriptLine::isAction depends on there being no leading blanks in this text.
        for (std::string word; bare >> word; words.push_back(word)) tidied += (words.empty() ? "" : " ") + word;
        if (words.empty()) continue;
        try {
            command::Any command = parseCommand(words, tidied);
            script.push_back({where, lineNumber, tidied, std::move(command)});
        } catch (const ScriptError& error) {
            throw ScriptError(where + ": " + error.what());
        }
    }
    return script;
}

Script readScript(const std::filesystem::path& path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        // Opening a directory can succeed on POSIX systems, hence the separate test.
        if (!file || std::filesystem::is_directory(path)) throw ScriptError(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << (path == "-" ? std::cin : file).rdbuf();
    return parseScript(text.str(), path.string());
}

}  // namespace latchwick
