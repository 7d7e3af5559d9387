/*
 * Checks the SCPI program message syntax in scpi/ProgramMessage.h. It covers splitting a message
 * into units at semicolons, parsing a header into nodes, query flag and parameter text, and
 * quoting a string. It also covers ParameterReader, which consumes comma-separated parameters one
 * call at a time and throws scpi::Error, whose code the tests compare.
 */
#include <gtest/gtest.h>

#include "scpi/ProgramMessage.h"

namespace {

TEST(ScpiSyntax, SplitsUnitsOutsideQuotesAndReadsHeaders) {
    // The semicolon inside quotes does not split, blanks around each unit are trimmed, and the
    // trailing semicolon yields no empty unit.
    EXPECT_EQ((std::vector<std::string_view>{"*IDN?", "SENS:PATH:CONF:ELEM \"a;b\",\"c\""}),
              scpi::splitMessageUnits(" *IDN? ; SENS:PATH:CONF:ELEM \"a;b\",\"c\";"));

    // The leading colon is dropped, nodes keep their case and numeric suffix, and the parameter
    // text keeps its leading blank.
    auto header = scpi::parseHeader(":SENSe1:AVERage:COUNt 5");
    EXPECT_FALSE(header.query);
    EXPECT_EQ((std::vector<std::string_view>{"SENSe1", "AVERage", "COUNt"}), header.nodes);
    EXPECT_EQ(" 5", header.parameters);
    EXPECT_TRUE(scpi::parseHeader("SYST:ERR?").query);
    // An empty node, a bare colon, a bare question mark, a hyphen inside a keyword and a trailing
    // colon are each rejected.
    for (const char* bad : {"SENS::AVER", ":", "?", "SENS:A-B 1", "SENS:AVER:"}) {
        EXPECT_THROW(scpi::parseHeader(bad), scpi::Error) << bad;
    }
    // An embedded quote is doubled inside the surrounding quotes.
    EXPECT_EQ("\"a\"\"b\"", scpi::quotedString("a\"b"));
}

TEST(ScpiSyntax, ReadsParametersInEverySciForm) {
    scpi::ParameterReader r(R"( +1.5E+3 , 2GHz, 'it''s', ON, 0, nbf , -30 dBm)");
    EXPECT_DOUBLE_EQ(1500.0, r.number());
    // The GHz suffix scales the value by 1e9.
    EXPECT_DOUBLE_EQ(2e9, r.number());
    // Single quotes are accepted, and the doubled quote inside them reads as one.
    EXPECT_EQ("it's", r.string());
    EXPECT_TRUE(r.boolean());
    // A numeric 0 reads as false.
    EXPECT_FALSE(r.boolean());
    // word() returns the character data upper-cased.
    EXPECT_EQ("NBF", r.word());
    // A unit separated by a blank is accepted, and dBm leaves the value unscaled.
    EXPECT_DOUBLE_EQ(-30.0, r.number());
    EXPECT_TRUE(r.atEnd());
    EXPECT_NO_THROW(r.finish());

    // Runs one read on a fresh reader and returns the code of the scpi::Error it throws, or 0 if
    // nothing throws.
    auto code = [](const char* text, auto read) {
        scpi::ParameterReader reader(text);
        try {
            read(reader);
        } catch (const scpi::Error& e) {
            return e.code;
        }
        return 0;
    };
    // A number where a string is expected is a data type error.
    EXPECT_EQ(-104, code("12", [](auto& r) { r.string(); }));
    EXPECT_EQ(-151, code("\"open", [](auto& r) { r.string(); }));
    EXPECT_EQ(-151, code("'open''", [](auto& r) { r.string(); }));  // a doubled quote is data
    // An empty list, or a comma with nothing after it, is a missing parameter (-109).
    EXPECT_EQ(-109, code("", [](auto& r) { r.number(); }));
    EXPECT_EQ(-109, code("1,", [](auto& r) { r.number(), r.number(); }));
    // An unknown unit suffix is -131. Infinity given with a unit is out of range, -222.
    EXPECT_EQ(-131, code("5 furlongs", [](auto& r) { r.number(); }));
    EXPECT_EQ(-222, code("inf GHz", [](auto& r) { r.number(); }));
    EXPECT_EQ(-224, code("maybe", [](auto& r) { r.boolean(); }));
    EXPECT_EQ(-104, code("\"NBF\"", [](auto& r) { r.word(); }));
    std::uint16_t word = 0;
    scpi::ParameterReader words("+65535");
    // +65535, the largest std::uint16_t, is accepted and nextWord returns true. One more, 65536,
    // is out of range.
    EXPECT_TRUE(words.nextWord(word));
    EXPECT_EQ(65535, word);
    EXPECT_EQ(-222, code("65536", [&](auto& r) { r.nextWord(word); }));
    // A trailing comma promises one more word: it is not the end of the list.
    EXPECT_EQ(-109, code("1,2,", [&](auto& r) {
        while (r.nextWord(word)) {
        }
    }));
}

}  // namespace
