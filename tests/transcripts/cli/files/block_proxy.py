"""A loopback proxy between rcvrchar and a served simulator, for transcripts that alter what the
analyzer replies. It prints its port, then passes every command up after showing it to
watch(command), and every reply down; a block reply's floats go to alter(values), which returns
the floats to send instead, or None to send the block as it came."""
import socket
import struct
import threading


def run(port, watch, alter):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    print(listener.getsockname()[1], flush=True)
    client, _ = listener.accept()
    server = socket.create_connection(("127.0.0.1", port))

    # Either side may go first when a session ends; the other then finds its socket shut.
    def up():
        heard = b""
        try:
            while data := client.recv(65536):
                heard += data
                while b"\n" in heard:
                    line, heard = heard.split(b"\n", 1)
                    watch(line)
                    server.sendall(line + b"\n")
            server.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    threading.Thread(target=up, daemon=True).start()
    held = b""
    while True:
        data = server.recv(65536)
        if not data:
            try:
                client.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        held += data
        while held.startswith(b"#"):
            digits = int(held[1:2])
            if len(held) < 2 + digits or len(held) < 2 + digits + int(held[2:2 + digits]) + 1:
                break
            size = int(held[2:2 + digits])
            block = held[:2 + digits + size + 1]
            held = held[len(block):]
            values = alter(list(struct.unpack(">%df" % (size // 4), block[2 + digits:2 + digits + size // 4 * 4])))
            if values is not None:
                body = struct.pack(">%df" % len(values), *values)
                block = b"#%d%d" % (len(str(len(body))), len(body)) + body + b"\n"
            client.sendall(block)
        if not held.startswith(b"#"):
            client.sendall(held)
            held = b""


def alter_next_trace(port, marker, alteration):
    """Runs the proxy and alters once the reply to the first trace read (DATA? FDATA) that
    follows a command holding marker."""
    state = {"armed": False, "due": False}

    def watch(command):
        if marker in command:
            state["armed"] = True
        elif state["armed"] and b"DATA? FDATA" in command:
            state["armed"], state["due"] = False, True

    def alter(values):
        if not state["due"]:
            return None
        state["due"] = False
        return alteration(values)

    run(port, watch, alter)
