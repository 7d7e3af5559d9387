#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "RpcTestClient.h"
#include "lan/OncRpc.h"
#include "lan/RecordMarking.h"

using lantest::words;
using testsupport::errorOf;

namespace {

std::string mark(std::uint32_t word) {
    return words({word});
}

}  // namespace

// Requests written and read back are the fuzz target's round trip; here, the padded opaque
// layout it cannot see and what a short or lying field says.
TEST(RpcCodec, XdrLayoutAndBoundsChecks) {
    std::string bytes;
    lan::XdrWriter(bytes).opaque("abcde");
    EXPECT_EQ(bytes, words({5}) + std::string("abcde\0\0\0", 8));
    lan::XdrReader reader(bytes);
    EXPECT_EQ(reader.opaque("d"), "abcde");
    EXPECT_EQ(errorOf([&] { reader.u32("link"); }), "XDR data ends before link");

    // A length field that lies, or exceeds the field's bound, never reads past the data.
    const std::string lying = words({1000}) + "abcd";
    EXPECT_EQ(errorOf([&] { lan::XdrReader(lying).opaque("data"); }),
              "XDR data announces 1000 bytes but only 4 remain");
    EXPECT_EQ(errorOf([&] { lan::XdrReader(lying).opaque("handle", 40); }),
              "XDR handle of 1000 bytes exceeds its bound of 40");
    const std::string two = words({2});
    EXPECT_EQ(errorOf([&] { lan::XdrReader(two).boolean("enable"); }), "XDR boolean enable is 2");
    // A reply to another call, late or not, is no answer to this one.
    const std::string reply = words({8, 1, 0, 0, 0, 0});
    EXPECT_EQ(errorOf([&] {
                  lan::XdrReader r(reply);
                  lan::rpc::readReply(r, 7);
              }),
              "RPC reply for transaction 8, expected 7");
}

TEST(RpcCodec, RecordsReassembleFromFragmentsAndOneOverTheLimitFailsBeforeItsBytesArrive) {
    // Two fragments of one record, then a second record of one fragment.
    const std::string stream =
        mark(3) + "abc" + mark(0x80000002u) + "de" + mark(0x80000000u) + mark(0x80000001u) + "z";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, stream.size()}) {
        // "abcde" is as long as a record may be.
        lan::RecordReader reader(5);
        std::vector<std::string> records;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            std::string_view chunk = std::string_view(stream).substr(at, piece);
            while (!chunk.empty()) {
                chunk.remove_prefix(reader.feed(chunk));
                if (reader.complete()) {
                    records.emplace_back(reader.record());
                    reader.next();
                }
            }
        }
        // The empty last fragment completes its record without payload.
        EXPECT_EQ(records, (std::vector<std::string>{"abcde", "", "z"}))
            << "pieces of " << piece << " bytes";
    }

    // A record over the limit fails before its bytes arrive.
    lan::RecordReader reader(1000);
    EXPECT_EQ(reader.feed(mark(600) + "x"), 5u);
    EXPECT_EQ(errorOf([&] { reader.feed(std::string(599, 'x') + mark(0x80000000u | 401)); }),
              "RPC record of more than 1001 bytes exceeds the limit of 1000");
    // A huge announced length is refused from the mark alone.
    lan::RecordReader fresh(1000);
    EXPECT_EQ(errorOf([&] { fresh.feed(mark(0xFFFFFFFFu)); }),
              "RPC record of more than 2147483647 bytes exceeds the limit of 1000");
}
