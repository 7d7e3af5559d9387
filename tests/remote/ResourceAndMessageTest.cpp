/*
 * Checks that parseResourceString accepts raw-socket and INSTR resource strings in any letter
 * case, with an optional board number and bracketed IPv6 hosts, and fills in a default port and
 * device where none is given. Each rejected string must give one error that quotes the text, gives
 * the reason and shows the accepted forms. It also checks that holdsQuery sees a question mark
 * only in a header, never inside quoted strings or block data. Finally it checks that
 * responseUnits splits a reply on semicolons only outside quotes.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "analyzer/remote/MessageQueries.h"
#include "analyzer/remote/ResourceString.h"

using remote::ResourceString;

TEST(ResourceString, SocketAndInstrFormsAndWhatCannotBeReadNamesTheFault) {
    struct Case {
        const char* text;
        ResourceString::Kind kind;
        const char* host;
        int port;
        const char* device;
    };
    // Defaults as the cases show them: port 5025 and device "inst0" wherever the text gives none.
    // Brackets come off an IPv6 host, but its "%lo" zone stays.
    const Case cases[] = {
        {"TCPIP::127.0.0.1::5025::SOCKET", ResourceString::Kind::Socket, "127.0.0.1", 5025,
         "inst0"},
        {"tcpip0::analyzer-7.lab::socket", ResourceString::Kind::Socket, "analyzer-7.lab", 5025,
         "inst0"},
        {"TCPIP1::[::1]::6000::SOCKET", ResourceString::Kind::Socket, "::1", 6000, "inst0"},
        {"TCPIP::127.0.0.7::INSTR", ResourceString::Kind::Vxi11, "127.0.0.7", 5025, "inst0"},
        {"TCPIP::[::1%lo]::inst1::INSTR", ResourceString::Kind::Vxi11, "::1%lo", 5025, "inst1"},
    };
    for (const auto& c : cases) {
        const ResourceString r = remote::parseResourceString(c.text);
        // std::tie compares all five fields in one check, including text, which must keep the
        // input exactly as typed (the lowercase "tcpip0" case stays lowercase).
        EXPECT_EQ(std::tie(r.kind, r.host, r.port, r.device, r.text),
                  std::tie(c.kind, c.host, c.port, c.device, c.text));
    }

    // An unbracketed IPv6 host splits into extra fields, so "TCPIP::::1::5025::SOCKET" fails on
    // its field count, not its host. Ports 0 and 65536 bound the accepted range from both sides.
    const std::pair<const char*, const char*> bad[] = {
        {"GPIB::7::INSTR", "does not start with TCPIP"},
        {"TCPIPx::host::SOCKET", "does not start with TCPIP"},
        {"TCPIP::host", "has 2 fields"},
        {"TCPIP::host::5025::extra::SOCKET", "has 5 fields"},
        {"TCPIP::::5025::SOCKET", "\"\" is not a host"},
        {"TCPIP::ho st::SOCKET", "\"ho st\" is not a host"},
        {"TCPIP::::1::5025::SOCKET", "has 5 fields"},
        {"TCPIP::host::0::SOCKET", "\"0\" is not a port number"},
        {"TCPIP::host::70000::SOCKET", "\"70000\" is not a port number"},
        {"TCPIP::host::65536::SOCKET", "\"65536\" is not a port number"},
        {"TCPIP::host::50x::SOCKET", "\"50x\" is not a port number"},
        {"TCPIP::host::5025::HISLIP", "ends in \"HISLIP\""},
        {"TCPIP::host::::INSTR", "device name is empty"},
    };
    for (const auto& [text, why] : bad) {
        const std::string error = testsupport::errorOf([&] { remote::parseResourceString(text); });
        // The quoted input comes first, so a user can tell which resource failed when several are
        // in play.
        EXPECT_NE(error.find(std::string("\"") + text + "\" cannot be reached: "),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
        // One text names every accepted form; bad-input.t shows it whole.
        EXPECT_NE(error.find("TCPIP[n]::HOST[::PORT]::SOCKET"), std::string::npos);
    }
    // The prefix test ignores case, and a "sim:" resource is not LAN even though its file name
    // holds "TCPIP".
    EXPECT_TRUE(remote::isLanResource("tcpip::x::SOCKET"));
    EXPECT_FALSE(remote::isLanResource("sim:TCPIP.json"));
}

TEST(MessageQueries, AQuestionMarkCountsOnlyInAHeaderAndUnitsSplitOnlyOutsideQuotes) {
    EXPECT_TRUE(remote::holdsQuery("*IDN?"));
    EXPECT_TRUE(remote::holdsQuery(" \t\r\n SYST:ERR?"));
    EXPECT_TRUE(remote::holdsQuery("SENS:AVER:COUN 4;:CALC:FUNC:DATA?"));
    EXPECT_TRUE(remote::holdsQuery("SENS:PATH:CONF:ELEM? \"NBFATNA\""));
    EXPECT_FALSE(remote::holdsQuery("DISP:WIND:TRAC:FEED\t\"what?\""));
    EXPECT_FALSE(remote::holdsQuery("CALC:PAR:DEF:EXT 'a?b','R1,PORT 1'"));
    // "#15" announces five data bytes, "ab?de", so the question mark is data, not a header.
    EXPECT_FALSE(remote::holdsQuery("MMEM:TRAN \"x.dat\",#15ab?de;"));
    // Here the five bytes are "ab;?d": the semicolon inside the block does not start a new unit.
    EXPECT_FALSE(remote::holdsQuery("MMEM:TRAN \"x.dat\",#15ab;?d"));
    EXPECT_FALSE(remote::holdsQuery(""));
    EXPECT_FALSE(remote::holdsQuery("SENS:SWE:MODE SING"));

    // Response units split only outside quotes.
    using Units = std::vector<std::string_view>;
    EXPECT_EQ(remote::responseUnits("4;\"measmag\""), (Units{"4", "\"measmag\""}));
    EXPECT_EQ(remote::responseUnits("\"a;b\";\"\";1e9"), (Units{"\"a;b\"", "\"\"", "1e9"}));
    EXPECT_EQ(remote::responseUnits("+1.3E+10"), (Units{"+1.3E+10"}));
    // An empty reply is one empty unit, not zero units.
    EXPECT_EQ(remote::responseUnits(""), (Units{""}));
}
