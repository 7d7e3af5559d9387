// The executable given a resource string it cannot read: one clear error with the accepted
// forms. (An analyzer that is not there is a row of the link fault table.)

#include <gtest/gtest.h>

#include "RunRcvrchar.h"
#include "TempDir.h"

TEST(OverTheRawSocket, AResourceStringThatCannotBeReadIsOneClearError) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "lan");
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "lan" / "RcvrChar.dat");
    testsupport::writeFile(dir / "operator.script", "selectall\nrun\nwait\n");
    const clitest::CommandRun bad = clitest::runRcvrchar(
        dir, "--workdir lan --analyzer TCPIP::127.0.0.1::SOCKETS --script operator.script --yes");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("TCPIP[n]::HOST[::PORT]::SOCKET"), std::string::npos) << bad.err;
}
