"""Each command header a trace shows sent ("> " lines): how often, in the order first sent,
and a digest of every such command whole, so a changed argument shows under its header."""
import hashlib
import sys

sent = {}
with open(sys.argv[1], "rb") as trace:
    for line in trace:
        if line.startswith(b"> "):
            header = line.split()[1].decode("latin-1")
            entry = sent.setdefault(header, [0, hashlib.sha256()])
            entry[0] += 1
            entry[1].update(line)
for header, (count, digest) in sent.items():
    print(count, header, digest.hexdigest()[:8])
