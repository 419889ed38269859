/*
 * Runs the built rehearse program through the shell and checks its exit code, its error output and
 * the pictures it leaves. run() gives the script both as a file and on standard input, so a test
 * can name either "script" or "-". A last test looks at the walkthrough videos.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "levels/levels.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Rehearse : public testing::Test {
protected:
    /// Gives the exit code; what it printed is in the file "said".
    int run(const std::string& arguments, const std::string& script) const {
        folder.write("script", script);
        // The cd comes first so that relative paths, in the arguments too, fall into the scratch
        // folder.
        const std::string command =
            "cd '" + folder.path().string() + "' && '" GAME_DIR "/rehearse' " + arguments + " <script 2>said";
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    ScratchFolder folder;
};

TEST_F(Rehearse, TheExitCodeAndOneLineSayWhatWentWrong) {
    struct Case {
        std::string arguments, script;
        int code;
        std::string said;
    };
    for (const Case& each : std::vector<Case>{
             {"1 -", "tap edoor  # not armed\ntap nothing|click2\nexpect view img2\nexpect hidden aol1", 0, ""},
             {"1 script", "\ntap click2\nexpect view img3", 1, "script:3: expected view img3, found img2\n"},
             {"1 -", "tap side1", 1, "-:1: expected side1 to be shown"},
             {"1 -", "tap aol1", 1, "covered by click4"},
             {"1 -", "tap click2\npress stone1\nrelease\nexpect unlocked", 1, "-:4: "},
             {"1 -", "expect ended", 1, "gover"},
             {"1 -", "tap click2\nprod stone1", 2, "-:2: cannot read"},
             {"1 -", "expect hat4 1", 2, "hat4"},
             {"77 -", "", 2, "Level77"},
         }) {
        EXPECT_EQ(run(each.arguments, each.script), each.code) << each.script;
        EXPECT_THAT(folder.read("said"), HasSubstr(each.said));
    }
}

TEST_F(Rehearse, WritesPicturesOfActionsAndOfAFailure) {
    EXPECT_EQ(run("1 - --picture last.png --pictures steps", "tap click2\nexpect view img2\ntap stone1\nexpect ended"),
              1);
    for (const char* picture : {"last.png", "steps/001.png", "steps/003.png"})
        EXPECT_THAT(folder.read(picture), StartsWith("\x89PNG"));
    // Numbers follow the script's steps: the second one only checks, which leaves a gap between
    // 001 and 003.
    EXPECT_FALSE(std::filesystem::exists(folder / "steps/002.png"));
}

TEST(Walkthroughs, EveryRoomHasItsVideo) {
    for (const int level : levelNumbers()) {
        const std::string path = numbered(GAME_DIR "/walkthroughs/Level", level) + ".webm";
        // Stays all zeros if the file is missing, so the check below then fails.
        std::string head(64, '\0');
        std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head));
        EXPECT_THAT(head, HasSubstr("webm")) << path;
    }
}

}  // namespace
}  // namespace latchwick
