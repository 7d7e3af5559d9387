/*
 * Checks StatusRegisters. Each error code sets one standard event status bit by its class, and
 * reading that register clears it. A service request enable bit that matches a set status bit
 * raises the summary bit in the status byte.
 */
#include <gtest/gtest.h>

#include "scpi/StatusRegisters.h"

namespace {

using scpi::StatusRegisters;

TEST(ScpiStatus, ErrorsSetTheirClassBitAndAMessageAvailableRequestsService) {
    // Each pair is a code and the bit it must set. -100 to -199 give 0x20 and -222 gives 0x10.
    // -350, a positive code and -900 give 0x08. -410 gives 0x04, -500 0x80, -600 0x40, -700 0x02
    // and -800 0x01, while 0 sets nothing.
    const std::pair<int, int> classes[] = {{-100, 0x20}, {-199, 0x20}, {-222, 0x10}, {-350, 0x08},
                                           {1234, 0x08}, {-410, 0x04}, {-500, 0x80}, {-600, 0x40},
                                           {-700, 0x02}, {-800, 0x01}, {-900, 0x08}, {0, 0}};
    for (auto [code, bit] : classes) {
        StatusRegisters status;
        // A new register reads 0x80 first, and that read clears it, so the next read holds only
        // the error's bit.
        EXPECT_EQ(0x80, status.readEventStatus());  // power on
        status.recordError(code);
        EXPECT_EQ(bit, status.readEventStatus()) << code;
    }

    // The message available bit, which only a VXI-11 client's status byte shows.
    StatusRegisters status;
    status.setServiceRequestEnable(0x10);
    // 0x50 is the enabled message available bit 0x10 plus 0x40, the bit the status byte sets when
    // an enabled bit is on.
    EXPECT_EQ(0x50, status.statusByte(false, true));
}

}  // namespace
