"""Pieces for transcripts that put a proxy in front of a served VXI-11 instrument: ONC RPC
records and replies, and a portmapper on port 111 that sends every client to the proxy."""
import socket
import struct
import threading


def records(sock):
    """Yields each whole record read from sock, its fragments joined, until the peer closes."""
    data = b""
    while True:
        body = b""
        while True:
            while len(data) < 4:
                got = sock.recv(65536)
                if not got:
                    return
                data += got
            mark = struct.unpack(">I", data[:4])[0]
            while len(data) < 4 + (mark & 0x7FFFFFFF):
                got = sock.recv(65536)
                if not got:
                    return
                data += got
            body += data[4:4 + (mark & 0x7FFFFFFF)]
            data = data[4 + (mark & 0x7FFFFFFF):]
            if mark & 0x80000000:
                yield body
                break


def send(sock, body):
    sock.sendall(struct.pack(">I", 0x80000000 | len(body)) + body)


def reply(xid, words):
    """An accepted, successful RPC reply carrying words."""
    return struct.pack(">6I", xid, 1, 0, 0, 0, 0) + b"".join(struct.pack(">I", w) for w in words)


def core_channel():
    """Listens as the portmapper on port 111 and as a core channel on a free port, which it
    returns; every port query is answered with the core channel's port."""
    portmapper, core = socket.socket(), socket.socket()
    for s, port in ((portmapper, 111), (core, 0)):
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", port))
        s.listen(4)

    def map_ports():
        while True:
            peer, _ = portmapper.accept()
            for call in records(peer):
                send(peer, reply(struct.unpack(">I", call[:4])[0], [core.getsockname()[1]]))
            peer.close()

    threading.Thread(target=map_ports, daemon=True).start()
    return core
