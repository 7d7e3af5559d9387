/*
 * Serves a VXI-11 instrument over a core RPC channel and an abort RPC channel. handleCore decodes
 * each call on the calling thread and posts its work to the m_state strand, the only place that
 * touches links, the lock holder, m_connections and m_waiting. A call that cannot go on yet is
 * parked in m_waiting with a check that returns false to keep waiting; retry() rechecks the parked
 * calls after unlock, clear, destroy and finished work, and a failure callback reports whether the
 * call was aborted. Session calls (open, execute, status, clear) run through m_context.execute and
 * post their results back to the strand. Optional LinkFaults can alter responses or count
 * restarts, which later mark a connection stale.
 */
#include "lan/Vxi11Server.h"

#include "lan/Vxi11.h"
#include "lan/Vxi11Requests.h"
#include "scpi/ProgramMessage.h"

namespace lan {

namespace {

// The abort channel's only call carries a single link id, so its records stay small.
constexpr std::size_t maxAbortRecordBytes = 1024;

std::chrono::milliseconds milliseconds(std::uint32_t value) {
    return std::chrono::milliseconds(value);
}

// A reply whose results are the error code and `zeros` more words of zero: the shape of
// each procedure's result when it fails.
std::string errorReply(std::uint32_t xid, std::uint32_t error, int zeros = 0) {
    // Example: errorReply(xid, invalidLink, 2) writes three words (the code, 0, 0), which is a
    // read result with reason 0 and empty data.
    std::string record = rpc::beginReply(xid, rpc::AcceptStat::Success);
    XdrWriter writer(record);
    writer.u32(error);
    for (int i = 0; i < zeros; ++i) {
        writer.u32(0);
    }
    return record;
}

// Success results are plain words. For example, create link sends {noError, id, abort port,
// maxReceiveSize}.
std::string wordsReply(std::uint32_t xid, std::initializer_list<std::uint32_t> words) {
    std::string record = rpc::beginReply(xid, rpc::AcceptStat::Success);
    XdrWriter writer(record);
    for (const auto word : words) {
        writer.u32(word);
    }
    return record;
}

// Result shapes, counted in words after the error code.
constexpr int writeZeros = 1;  // size
// An empty opaque encodes as a single zero length word, so two zeros read as reason 0 followed by
// zero-length data.
constexpr int readZeros = 2;   // reason, empty data
constexpr int statusZeros = 1;
constexpr int createZeros = 3;  // link, abort port, maximum receive size

}  // namespace

// m_abort and m_core are declared last, so they are built after m_state and m_waiting, which their
// handlers use. The core record bound leaves 1 MiB above the largest write data for the rest of
// the record.
Vxi11Server::Vxi11Server(ServerContext& context, scpi::Device& device,
                         const asio::ip::address& address, Options options)
    : m_context(context),
      m_device(device),
      m_options(options),
      m_state(asio::make_strand(context.io())),
      m_waiting(m_state),
      m_abort(context, {address, options.abortPort},
              {vxi11::abortProgram, vxi11::version, maxAbortRecordBytes},
              [this](ConnectionId, const rpc::Call& call, XdrReader& arguments, Reply reply) {
                  handleAbort(call, arguments, std::move(reply));
              }),
      m_core(
          context, {address, options.corePort},
          {vxi11::coreProgram, vxi11::version, options.maxMessageBytes + (1u << 20)},
          [this](ConnectionId connection, const rpc::Call& call, XdrReader& arguments,
                 Reply reply) { handleCore(connection, call, arguments, std::move(reply)); },
          [this](ConnectionId connection) {
              // The close notice is posted to the strand because connectionClosed edits m_links
              // and m_connections.
              asio::post(m_state, [this, connection] { connectionClosed(connection); });
          }) {}

void Vxi11Server::handleCore(ConnectionId connection, const rpc::Call& call, XdrReader& arguments,
                             Reply reply) {
    const std::uint32_t xid = call.xid;
    // A connection from before a restart is closed at its next call, as on an instrument
    // that rebooted.
    auto onState = [this, connection](auto work) {
        // Staleness is checked when the posted work runs on the strand, not when the call arrives,
        // so a restart counted in between still closes the connection.
        asio::post(m_state, [this, connection, work = std::move(work)]() mutable {
            if (stale(connection)) {
                m_core.close(connection);
                return;
            }
            work();
        });
    };
    // If decoding throws, handleCore leaves before anything is posted, so no link state changes.
    auto request = vxi11::readCoreRequest(call.procedure, arguments, m_options.maxMessageBytes);
    if (auto* create = std::get_if<vxi11::CreateLinkRequest>(&request)) {
        // The lambda is mutable so the moved-in device string can be moved again into createLink.
        onState([=, this, c = std::move(*create)]() mutable {
            createLink(connection, xid, c.lock, c.lockTimeout, std::move(c.device), reply);
        });
    } else if (auto* message = std::get_if<vxi11::WriteRequest>(&request)) {
        onState([=, this, w = std::move(*message)]() mutable {
            write(xid, w.link, w.ioTimeout, w.lockTimeout, w.flags, std::move(w.data), reply);
        });
    } else if (const auto* readArgs = std::get_if<vxi11::ReadRequest>(&request)) {
        onState([=, this, r = *readArgs] {
            read(xid, r.link, r.requestSize, r.ioTimeout, r.lockTimeout, r.flags, r.termChar,
                 reply);
        });
    } else if (const auto* genericArgs = std::get_if<vxi11::GenericRequest>(&request)) {
        onState([=, this, g = *genericArgs] {
            if (g.procedure == vxi11::deviceLock) {
                lock(xid, g.link, g.flags, g.lockTimeout, reply);
                return;
            }
            // Only read status has a result word after the error, the status byte, so only its
            // failure reply pads with one zero.
            const int zeros = g.procedure == vxi11::deviceReadStb ? statusZeros : 0;
            whenUnlocked(
                xid, g.link, g.flags, g.lockTimeout, zeros, reply,
                [=, this](Vxi11Link& target) { generic(xid, g.procedure, target, reply); });
        });
    } else if (const auto* linkArgs = std::get_if<vxi11::LinkRequest>(&request)) {
        onState([=, this, l = *linkArgs] { onLink(xid, l.procedure, l.link, reply); });
    } else if (const auto* u = std::get_if<vxi11::UnsupportedRequest>(&request)) {
        // These are answered here, off the strand, because they touch no state; as a result they
        // never close a stale connection.
        reply(errorReply(xid, vxi11::operationNotSupported, u->zeros));
    } else {
        reply(rpc::beginReply(xid, rpc::AcceptStat::ProcedureUnavailable));
    }
}

void Vxi11Server::onLink(std::uint32_t xid, std::uint32_t procedure, std::uint32_t link,
                         const Reply& reply) {
    // An unknown link fails first. Enable SRQ is then accepted without acting, destroy needs no
    // lock, and unlock succeeds only for the link that holds the lock.
    if (!find(link)) {
        reply(errorReply(xid, vxi11::invalidLink));
    } else if (procedure == vxi11::deviceEnableSrq) {
        reply(errorReply(xid, vxi11::noError));
    } else if (procedure == vxi11::destroyLink) {
        destroy(link);
        reply(errorReply(xid, vxi11::noError));
    } else if (m_lockHolder != link) {
        reply(errorReply(xid, vxi11::noLockHeld));
    } else {
        m_lockHolder = 0;
        reply(errorReply(xid, vxi11::noError));
        // Calls parked behind the lock are rechecked only after the unlock reply has gone out.
        m_waiting.retry();
    }
}

void Vxi11Server::handleAbort(const rpc::Call& call, XdrReader& arguments, Reply reply) {
    if (call.procedure != vxi11::deviceAbort) {
        reply(rpc::beginReply(call.xid, rpc::AcceptStat::ProcedureUnavailable));
        return;
    }
    // The link id is read on the calling thread, and only the lookup and the abort run on the
    // strand.
    const std::uint32_t link = arguments.u32("link");
    asio::post(m_state, [this, xid = call.xid, link, reply = std::move(reply)] {
        if (!find(link)) {
            reply(errorReply(xid, vxi11::invalidLink));
            return;
        }
        // Calls parked for this link end through their failure callbacks with aborted set, so each
        // answers vxi11::aborted.
        m_waiting.abort(link);
        reply(errorReply(xid, vxi11::noError));
    });
}

void Vxi11Server::createLink(ConnectionId connection, std::uint32_t xid, bool lock,
                             std::uint32_t lockTimeout, std::string device, Reply reply) {
    // The name is compared after upper-casing, so "inst0" is accepted and "inst1" is refused with
    // invalidAddress.
    if (scpi::upperCased(device) != "INST0") {
        reply(errorReply(xid, vxi11::invalidAddress, createZeros));
        return;
    }
    // Links still opening count toward the limit. With maxLinks 32, 31 links open and one opening,
    // a new create is refused even though m_links holds only 31.
    if (m_links.size() + m_linksOpening >= m_options.maxLinks) {
        reply(errorReply(xid, vxi11::outOfResources, createZeros));
        return;
    }
    ++m_linksOpening;
    // try_emplace keeps the restart count from the connection's first link; later creates do not
    // change it.
    m_connections.try_emplace(connection, restarts());
    // Ids skip 0 on wraparound because m_lockHolder 0 means that no link holds the lock.
    std::uint32_t id = m_nextLink++;
    if (m_nextLink == 0) {
        m_nextLink = 1;
    }
    // Opening the session runs on the execution thread, so the strand stays free for other calls
    // while it opens.
    m_context.execute([=, this] {
        std::shared_ptr<scpi::Session> session;
        try {
            session = m_device.openSession();
        } catch (...) {
            // Answered below as a device that cannot be reached.
        }
        asio::post(m_state, [=, this] {
            // The count is decremented before any outcome, so a failed or dropped open still frees
            // its slot.
            --m_linksOpening;
            if (!session) {
                reply(errorReply(xid, vxi11::deviceNotAccessible, createZeros));
                return;
            }
            // connectionClosed has erased the connection, so the new session is dropped and no
            // reply is sent.
            if (!m_connections.contains(connection)) {
                return;  // the client went away while the session opened
            }
            m_links[id] =
                std::make_shared<Vxi11Link>(id, connection, session, m_options.maxMessageBytes);
            auto created = [=, this] {
                reply(wordsReply(xid, {vxi11::noError, id, abortPort(), m_options.maxReceiveSize}));
            };
            if (!lock) {
                created();
                return;
            }
            // If the lock is not won within lockTimeout, the new link is destroyed, so a failed
            // create leaves no link behind.
            m_waiting.wait(
                id, milliseconds(lockTimeout),
                [=, this] {
                    if (lockedByOther(id)) {
                        return false;
                    }
                    m_lockHolder = id;
                    created();
                    return true;
                },
                [=, this](bool aborted) {
                    destroy(id);
                    reply(errorReply(xid, aborted ? vxi11::aborted : vxi11::deviceLocked,
                                     createZeros));
                });
        });
    });
}

void Vxi11Server::write(std::uint32_t xid, std::uint32_t link, std::uint32_t ioTimeout,
                        std::uint32_t lockTimeout, std::uint32_t flags, std::string data,
                        Reply reply) {
    // The data is held in a shared_ptr, so each copy of the nested lambdas shares one buffer
    // instead of copying the message.
    auto bytes = std::make_shared<std::string>(std::move(data));
    // A write waits twice: first for the lock within lockTimeout, then for room on the link within
    // ioTimeout.
    whenUnlocked(xid, link, flags, lockTimeout, writeZeros, reply, [=, this](Vxi11Link&) {
        m_waiting.wait(
            link, milliseconds(ioTimeout),
            [=, this] {
                // findShared is used because run needs shared ownership to carry the link onto the
                // execution thread.
                auto target = findShared(link);
                if (!target) {
                    reply(errorReply(xid, vxi11::invalidLink, writeZeros));
                    return true;
                }
                // A full link keeps the write parked until finished, clear or destroy calls retry.
                if (!target->hasRoom()) {
                    return false;
                }
                target->write(*bytes, (flags & vxi11::flagEnd) != 0);
                // The reply reports every byte as taken, since the framer accepts the whole buffer
                // at once.
                reply(wordsReply(xid, {vxi11::noError, static_cast<std::uint32_t>(bytes->size())}));
                run(target);
                return true;
            },
            [=](bool aborted) {
                reply(errorReply(xid, aborted ? vxi11::aborted : vxi11::ioTimeout, writeZeros));
            });
    });
}

void Vxi11Server::read(std::uint32_t xid, std::uint32_t link, std::uint32_t requestSize,
                       std::uint32_t ioTimeout, std::uint32_t lockTimeout, std::uint32_t flags,
                       std::uint32_t termChar, Reply reply) {
    std::optional<char> terminator;
    // The terminator is used only with the termchar-set flag; its low byte becomes the char, so 10
    // becomes '\n'.
    if (flags & vxi11::flagTermCharSet) {
        terminator = static_cast<char>(termChar);
    }
    whenUnlocked(xid, link, flags, lockTimeout, readZeros, reply, [=, this](Vxi11Link&) {
        m_waiting.wait(
            link, milliseconds(ioTimeout),
            [=, this] {
                Vxi11Link* target = find(link);
                if (!target) {
                    reply(errorReply(xid, vxi11::invalidLink, readZeros));
                    return true;
                }
                // With no output, a link that is closing and has nothing running will never
                // answer, so its connection closes instead of the read waiting until timeout.
                if (!target->hasOutput()) {
                    if (target->closing() && !target->running()) {
                        m_core.close(target->owner());
                        return true;
                    }
                    return false;
                }
                // The piece's view is valid only until the next call on the link, so it is copied
                // into the record at once.
                const auto piece = target->read(requestSize, terminator);
                std::string record = rpc::beginReply(xid, rpc::AcceptStat::Success);
                XdrWriter writer(record);
                writer.u32(vxi11::noError);
                writer.u32(piece.reason);
                writer.opaque(piece.bytes);
                reply(std::move(record), m_options.faults ? m_options.faults->splitDelay()
                                                          : std::chrono::milliseconds(0));
                // The close comes after the reply, so the last piece is handed over before the
                // connection ends.
                if (piece.last) {
                    m_core.close(target->owner());
                }
                return true;
            },
            [=](bool aborted) {
                reply(errorReply(xid, aborted ? vxi11::aborted : vxi11::ioTimeout, readZeros));
            });
    });
}

void Vxi11Server::generic(std::uint32_t xid, std::uint32_t procedure, Vxi11Link& link,
                          const Reply& reply) {
    switch (procedure) {
        case vxi11::deviceReadStb:
            // hasOutput is read here on the strand and passed in, because only the session may be
            // used on the execution thread.
            m_context.execute([xid, reply, session = link.session(), mav = link.hasOutput()] {
                try {
                    reply(wordsReply(xid, {vxi11::noError, session->statusByte(mav)}));
                } catch (...) {
                    reply(errorReply(xid, vxi11::ioError, statusZeros));
                }
            });
            return;
        case vxi11::deviceTrigger:
            link.trigger();
            // The trigger is queued as work and starts only if nothing is running; otherwise
            // finished picks it up.
            run(findShared(link.id()));
            break;
        case vxi11::deviceClear:
            // Link state is dropped and parked calls are rechecked on the strand; the reply waits
            // until the session's own clear has run.
            link.clear();
            m_waiting.retry();
            m_context.execute([xid, reply, session = link.session()] {
                try {
                    session->clear();
                    reply(errorReply(xid, vxi11::noError));
                } catch (...) {
                    reply(errorReply(xid, vxi11::ioError));
                }
            });
            return;
        default:  // remote and local change nothing on a LAN instrument
            break;
    }
    reply(errorReply(xid, vxi11::noError));
}

void Vxi11Server::lock(std::uint32_t xid, std::uint32_t link, std::uint32_t flags,
                       std::uint32_t lockTimeout, const Reply& reply) {
    if (!find(link)) {
        reply(errorReply(xid, vxi11::invalidLink));
        return;
    }
    // Without the waitlock flag the timeout is zero, so a device held by another link fails at
    // once.
    const auto timeout =
        (flags & vxi11::flagWaitLock) ? milliseconds(lockTimeout) : std::chrono::milliseconds(0);
    m_waiting.wait(
        link, timeout,
        [=, this] {
            if (!find(link)) {
                reply(errorReply(xid, vxi11::invalidLink));
                return true;
            }
            // lockedByOther is false for the holder itself, so a second lock by the holding link
            // succeeds.
            if (lockedByOther(link)) {
                return false;
            }
            m_lockHolder = link;
            reply(errorReply(xid, vxi11::noError));
            return true;
        },
        [=](bool aborted) {
            reply(errorReply(xid, aborted ? vxi11::aborted : vxi11::deviceLocked));
        });
}

void Vxi11Server::whenUnlocked(std::uint32_t xid, std::uint32_t link, std::uint32_t flags,
                               std::uint32_t lockTimeout, int zeros, const Reply& reply,
                               std::function<void(Vxi11Link&)> answer) {
    // The link is checked before waiting and again inside the check, because it can be destroyed
    // while the call is parked.
    if (!find(link)) {
        reply(errorReply(xid, vxi11::invalidLink, zeros));
        return;
    }
    const auto timeout =
        (flags & vxi11::flagWaitLock) ? milliseconds(lockTimeout) : std::chrono::milliseconds(0);
    m_waiting.wait(
        link, timeout,
        [=, this] {
            Vxi11Link* target = find(link);
            if (!target) {
                reply(errorReply(xid, vxi11::invalidLink, zeros));
                return true;
            }
            if (lockedByOther(link)) {
                return false;
            }
            answer(*target);
            return true;
        },
        [=](bool aborted) {
            reply(errorReply(xid, aborted ? vxi11::aborted : vxi11::deviceLocked, zeros));
        });
}

void Vxi11Server::run(const std::shared_ptr<Vxi11Link>& link) {
    bool interrupted = false;
    // startWork returns nothing while a message is running or when nothing is queued, so run can
    // be called after any change.
    auto work = link->startWork(interrupted);
    if (!work) {
        return;
    }
    m_context.execute(
        [this, link, work = std::move(*work), interrupted, generation = link->generation()] {
            std::string response;
            auto fault = LinkFaults::Action::None;
            bool failed = false;
            try {
                auto& session = *link->session();
                if (interrupted) {
                    // The -410 is queued before the new work runs, so it reaches the error queue
                    // first.
                    session.reportError(-410, "Query INTERRUPTED");
                }
                switch (work.kind) {
                    case Vxi11Link::Work::Kind::Message:
                        if (m_options.faults) {
                            fault = m_options.faults->before(work.text);
                        }
                        response = session.execute(work.text);
                        if (fault == LinkFaults::Action::Restart) {
                            m_options.faults->restart();
                        }
                        break;
                    case Vxi11Link::Work::Kind::Error:
                        session.reportError(work.errorCode, work.text);
                        break;
                    case Vxi11Link::Work::Kind::Trigger:
                        response = session.execute("*TRG");
                        break;
                }
            } catch (...) {
                // A device that throws has broken its contract; only this link is dropped.
                failed = true;
            }
            // Results go back to the strand because workDone, destroy and run change link state.
            asio::post(m_state, [this, link, generation, failed, fault,
                                 response = std::move(response)]() mutable {
                if (failed) {
                    // A throwing session ends only this link; other links and the connection stay.
                    destroy(link->id());
                    return;
                }
                finished(link, generation, fault, std::move(response));
            });
        });
}

void Vxi11Server::finished(const std::shared_ptr<Vxi11Link>& link, std::uint64_t generation,
                           LinkFaults::Action fault, std::string response) {
    // Stamping the current restart count makes stale() false for this connection, so it is not
    // closed at its next call.
    if (fault == LinkFaults::Action::Restart) {
        // This connection closes once its response is read, not at its next call.
        if (const auto found = m_connections.find(link->owner()); found != m_connections.end()) {
            found->second = restarts();
        }
    }
    link->workDone(generation, std::move(response), fault);
    // A closing link with nothing left to read closes its connection now, because no read will
    // come to do it.
    if (link->closing() && !link->hasOutput()) {
        m_core.close(link->owner());
        return;
    }
    run(link);
    // The next work starts before parked writes (waiting for room) and reads (waiting for output)
    // are rechecked.
    m_waiting.retry();
}

bool Vxi11Server::stale(ConnectionId connection) const {
    const auto found = m_connections.find(connection);
    // A connection that never asked for a link, or whose count matches the current one, is not
    // stale.
    if (found == m_connections.end() || found->second == restarts()) {
        return false;
    }
    // A connection that still has a message running is judged only after that message finishes.
    for (const auto& [id, link] : m_links) {
        if (link->owner() == connection && link->running()) {
            return false;
        }
    }
    return true;
}

void Vxi11Server::destroy(std::uint32_t link) {
    auto found = m_links.find(link);
    if (found == m_links.end()) {
        return;
    }
    // Clearing before erasing bumps the generation, so a response still running for this link is
    // ignored when it finishes.
    found->second->clear();
    m_links.erase(found);
    if (m_lockHolder == link) {
        m_lockHolder = 0;
    }
    // Parked calls for this link then find it gone and answer invalidLink, and calls waiting on
    // its lock can go ahead.
    m_waiting.retry();
}

void Vxi11Server::connectionClosed(ConnectionId connection) {
    m_connections.erase(connection);
    // Ids are collected first because destroy erases from m_links, and erasing during the loop
    // would break the iteration.
    std::vector<std::uint32_t> owned;
    for (const auto& [id, link] : m_links) {
        if (link->owner() == connection) {
            owned.push_back(id);
        }
    }
    for (const auto id : owned) {
        destroy(id);
    }
}

// The raw pointer stays valid only until m_links changes on the strand.
Vxi11Link* Vxi11Server::find(std::uint32_t link) {
    return findShared(link).get();
}

std::shared_ptr<Vxi11Link> Vxi11Server::findShared(std::uint32_t link) {
    const auto found = m_links.find(link);
    return found == m_links.end() ? nullptr : found->second;
}

}  // namespace lan
