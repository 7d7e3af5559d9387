/*
 * Plays a scripted instrument for the transport tests. Every session that openSession hands out
 * shares this device's mutex, error queue, log of executed messages and release flag. Each execute
 * logs the message, splits the header from the argument at the first space and answers by header.
 * An unknown header queues an error that a later SYST:ERR? pops, or that statusByte reports. WAIT?
 * sleeps on the condition variable until release sets the flag, and most session calls throw while
 * broken is set.
 */
#include "FakeDevice.h"

#include <stdexcept>

namespace lantest {

class FakeDevice::FakeSession : public scpi::Session {
  public:
    explicit FakeSession(FakeDevice& device) : m_device(device) {}

    std::string execute(std::string_view message) override {
        check();
        // A unique_lock rather than a lock_guard, because WAIT? must hand this lock to the
        // condition variable's wait.
        std::unique_lock lock(m_device.m_mutex);
        m_device.m_executed.emplace_back(message);
        const auto space = message.find(' ');
        const std::string_view header = message.substr(0, space);
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view() : message.substr(space + 1);
        if (header == "*IDN?") {
            return "FAKE,LAN-TEST,0,1.0";
        }
        if (header == "ECHO?") {
            return std::string(argument);
        }
        if (header == "BLOCK?") {
            // stoul throws on an argument with no number, such as "BLOCK? none", and that
            // exception leaves execute.
            return blockReply(std::stoul(std::string(argument)));
        }
        if (header == "WAIT?") {
            m_device.m_released.wait(lock, [this] { return m_device.m_open; });
            // Checked again after waking, so a device broken while WAIT? slept throws instead of
            // answering.
            check();
            return "1";
        }
        if (header == "SYST:ERR?") {
            if (m_device.m_errors.empty()) {
                return "0,\"No error\"";
            }
            std::string entry = std::move(m_device.m_errors.front());
            m_device.m_errors.pop_front();
            return entry;
        }
        if (header == "CMD" || header == "DATA" || header == "*TRG") {
            return "";
        }
        m_device.m_errors.push_back("-113,\"Undefined header\"");
        return "";
    }

    std::uint8_t statusByte(bool messageAvailable) override {
        check();
        std::lock_guard lock(m_device.m_mutex);
        // 0x04 is set while any error is queued and 0x10 when the caller reports a waiting
        // message: one queued error plus a pending reply gives 0x14.
        return static_cast<std::uint8_t>((m_device.m_errors.empty() ? 0 : 0x04) |
                                         (messageAvailable ? 0x10 : 0));
    }

    void reportError(int code, std::string_view message) override {
        std::lock_guard lock(m_device.m_mutex);
        m_device.m_errors.push_back(std::to_string(code) + ",\"" + std::string(message) + "\"");
    }

    void clear() override { check(); }

  private:
    void check() const {
        if (m_device.broken) {
            throw std::runtime_error("broken");
        }
    }

    FakeDevice& m_device;
};

std::unique_ptr<scpi::Session> FakeDevice::openSession() {
    if (broken) {
        throw std::runtime_error("broken");
    }
    return std::make_unique<FakeSession>(*this);
}

std::vector<std::string> FakeDevice::executed() const {
    std::lock_guard lock(m_mutex);
    return m_executed;
}

void FakeDevice::release() {
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    // Waiters recheck m_open under the mutex, so notifying after unlocking loses no release.
    m_released.notify_all();
}

std::string FakeDevice::blockReply(std::size_t n) {
    const std::string length = std::to_string(n);
    // The header is '#', the digit count of the length, then the length: n = 200000 gives
    // "#6200000".
    std::string block = "#" + std::to_string(length.size()) + length;
    block.reserve(block.size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        // Byte i is i*7 mod 256; since 7 is odd, each run of 256 bytes holds every byte value
        // once, NL and NUL among them.
        block += static_cast<char>(i * 7 % 256);
    }
    return block;
}

}  // namespace lantest
