#include <gtest/gtest.h>

#include "ErrorOf.h"

#include "platform/ErrorText.h"
#include "platform/ParallelParts.h"
#include "platform/PathMap.h"
#include "platform/ScriptedOperatorUi.h"

using namespace platform;
using testsupport::errorOf;

// Strings, character strings and standard exceptions give their text in every refusal tested.
TEST(ErrorText, AnythingElseIsAnUnknownError) {
    EXPECT_EQ(errorOf([] { throw 42; }), "Unknown error");
}

// Enough work is split one part per core; work too small for two parts stays on the caller's.
TEST(ParallelParts, OnePartPerCoreForEnoughWorkAndOneForLittle) {
    EXPECT_EQ(partsFor(std::size_t{1} << 30, 1), std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_EQ(partsFor(19, 10), 1u);
    EXPECT_EQ(partsFor(0, 10), 1u);
}

TEST(ScriptedOperatorUi, AnswersOfACaptionInOrderTheLastRepeating) {
    ScriptedOperatorUi ui;
    ui.answer("Q", {Answer::Yes, Answer::No});
    for (auto expected : {Answer::Yes, Answer::No, Answer::No}) {
        EXPECT_EQ(ui.messageBox({"text", "Q", Buttons::YesNo, BoxNone}), expected);
    }
}

TEST(PathMap, MapsDrivesAndWorkingDirectory) {
    DrivePathMap map("/work/dir");
    map.mapDrive('c', "/sim/C");
    EXPECT_EQ(map.toLocal("C:\\Program Files\\Velquor\\RcvrCharRef.dat"),
              std::filesystem::path("/sim/C/Program Files/Velquor/RcvrCharRef.dat"));
    EXPECT_EQ(map.toLocal("c:/Program Files/x.dat"),
              std::filesystem::path("/sim/C/Program Files/x.dat"));
    EXPECT_EQ(map.toLocal(".\\FlashCommands.txt"),
              std::filesystem::path("/work/dir/FlashCommands.txt"));
    EXPECT_EQ(map.toLocal("\\rcvrCharRaw_A.txt"),
              std::filesystem::path("/work/dir/rcvrCharRaw_A.txt"));
    EXPECT_EQ(errorOf([&] { map.toLocal("D:\\x"); }),
              "No local folder stands for drive D: of the path D:\\x");

    // A drive on the analyzer computer is found whatever the case of its letter.
    struct NoFiles final : DriveFiles {
        void write(const std::string&, std::string_view) override {}
        std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    } remote;
    map.mapDrive('e', remote);
    EXPECT_EQ(map.driveFiles("E:\\RcvrChar.dat"), &remote);
    EXPECT_EQ(map.driveFiles("C:\\RcvrChar.dat"), nullptr);
    EXPECT_EQ(errorOf([&] { map.toLocal("e:\\RcvrChar.dat"); }),
              "The file e:\\RcvrChar.dat is on the analyzer computer, reached only through the "
              "instrument");
}
