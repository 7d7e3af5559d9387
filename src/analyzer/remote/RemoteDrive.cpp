/*
 * Reads, writes, finds and deletes files on the analyzer's drive with MMEM commands. find lists
 * the file's folder with MMEM:CAT? and matches a FILE entry by name. read and remove call find
 * first, so an unlisted file costs no transfer or delete. write sends the bytes as a block and
 * then reads them back through transfer, which accepts only a reply that is exactly one block.
 */
#include "analyzer/remote/RemoteDrive.h"

#include <charconv>

#include "scpi/Block.h"
#include "scpi/ProgramMessage.h"

namespace remote {
namespace {

// The quoted entries of an MMEM:CAT? reply: "<name>,FILE|DIR,<size>,<date time>".
std::vector<std::string> catalogEntries(std::string_view reply) {
    // A doubled quote inside an entry becomes one quote; an entry whose closing quote is missing
    // runs to the end of the reply.
    std::vector<std::string> entries;
    std::size_t pos = 0;
    while ((pos = reply.find('"', pos)) != std::string_view::npos) {
        std::string entry;
        ++pos;
        while (pos < reply.size()) {
            if (reply[pos] == '"') {
                if (pos + 1 < reply.size() && reply[pos + 1] == '"') {
                    entry += '"';
                    pos += 2;
                    continue;
                }
                break;
            }
            entry += reply[pos++];
        }
        // Steps past the closing quote so the next search starts after this entry.
        ++pos;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

// Splits at the last backslash or slash: "C:\Data\a.s2p" gives "C:\Data" and "a.s2p". A bare name
// is looked for in "C:\".
std::pair<std::string, std::string> splitWindowsPath(const std::string& windowsPath) {
    const auto slash = windowsPath.find_last_of("\\/");
    if (slash == std::string::npos) {
        return {"C:\\", windowsPath};
    }
    return {windowsPath.substr(0, slash), windowsPath.substr(slash + 1)};
}

std::optional<DriveEntry> RemoteDrive::find(const std::string& windowsPath) {
    const auto [folder, name] = splitWindowsPath(windowsPath);
    const std::string reply = m_link->query("MMEM:CAT? " + scpi::quotedString(folder),
                                            "listing the analyzer's folder " + folder);
    for (const std::string& entry : catalogEntries(reply)) {
        // The name may hold commas; the three fields after it do not.
        const auto third = entry.rfind(',');
        const auto second = third == std::string::npos ? third : entry.rfind(',', third - 1);
        const auto first = second == std::string::npos ? second : entry.rfind(',', second - 1);
        if (first == std::string::npos) {
            continue;
        }
        // Only entries whose type field is FILE match, so a folder with the same name is not
        // found.
        if (entry.substr(0, first) == name &&
            entry.substr(first + 1, second - first - 1) == "FILE") {
            DriveEntry found;
            found.name = name;
            // Leading digits, as the analyzer writes them; none read as 0.
            const std::string_view size =
                std::string_view(entry).substr(second + 1, third - second - 1);
            // Parsing stops at the first non-digit and only an out-of-range size throws; text with
            // no leading digits leaves the size as it was.
            if (std::from_chars(size.data(), size.data() + size.size(), found.size).ec ==
                std::errc::result_out_of_range) {
                throw "listing the analyzer's folder " + folder + " from " + m_link->resource() +
                    ": the size \"" + std::string(size) + "\" of " + name + " is out of range";
            }
            found.modified = entry.substr(third + 1);
            return found;
        }
    }
    return std::nullopt;
}

std::string RemoteDrive::transfer(const std::string& windowsPath, const std::string& doing) {
    const std::string reply = m_link->query("MMEM:TRAN? " + scpi::quotedString(windowsPath), doing);
    // Header parse errors are swallowed so that every malformed reply is reported by the single
    // error below.
    std::optional<scpi::BlockHeader> header;
    try {
        header = scpi::readBlockHeader(reply);
    } catch (const scpi::Error&) {
    }
    // The header and data lengths must add up to the whole reply, so trailing bytes are rejected
    // as well.
    if (!header || header->headerBytes + header->dataBytes != reply.size()) {
        throw doing + " from " + m_link->resource() + ": the reply is not one block";
    }
    return reply.substr(header->headerBytes);
}

void RemoteDrive::write(const std::string& windowsPath, std::string_view bytes) {
    std::string message = "MMEM:TRAN " + scpi::quotedString(windowsPath) + ",";
    scpi::appendBlock(message, bytes);
    m_link->command(message, "writing the analyzer's file " + windowsPath);
    const std::string stored =
        transfer(windowsPath, "reading back the analyzer's file " + windowsPath);
    // The bytes read back are compared one for one with those sent, and a mismatch throws with
    // both sizes.
    if (stored != bytes) {
        throw "Cannot write the characterization data file " + windowsPath + " on " +
            m_link->resource() + ": the analyzer holds " + std::to_string(stored.size()) +
            " bytes that differ from the " + std::to_string(bytes.size()) + " bytes sent";
    }
}

std::optional<std::string> RemoteDrive::read(const std::string& windowsPath) {
    if (!find(windowsPath)) {
        return std::nullopt;
    }
    return transfer(windowsPath, "reading the analyzer's file " + windowsPath);
}

bool RemoteDrive::remove(const std::string& windowsPath) {
    if (!find(windowsPath)) {
        return false;
    }
    m_link->command("MMEM:DEL " + scpi::quotedString(windowsPath),
                    "deleting the analyzer's file " + windowsPath);
    return true;
}

}  // namespace remote
