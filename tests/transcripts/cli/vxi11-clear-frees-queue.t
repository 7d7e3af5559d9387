A VXI-11 device_clear that had to wait for another link's lock empties its link's queue as
soon as the lock goes, and a write held back because that queue was full is taken then, not
answered with an I/O timeout when its own time runs out. The scenario stalls the link at its
first "*IDN?", so what is written after it queues up and the queue stays full; each client has
a connection of its own, as separate programs would, and the pauses let each call arrive and
wait before the next is made.

  $ echo '{"faults": {"link": {"stall_on": {"command": "*IDN?"}}}}' > stall.json
  > cat > clients.py <<'PY'
  > import threading, time
  > from pyvisa_py.protocols import vxi11
  > END, WAIT_LOCK = 8, 1
  > writer, owner, clearer = (vxi11.CoreClient("127.0.0.1") for _ in range(3))
  > link = writer.create_link(1, False, 0, "inst0")[1]
  > other = owner.create_link(2, False, 0, "inst0")[1]
  > print("stalled by:", writer.device_write(link, 1000, 0, END, b"*IDN?\n"))
  > print("queued:", [writer.device_write(link, 1000, 0, END, b"*CLS\n" * 150000) for _ in range(2)])
  > answers = {}
  > calls = [threading.Thread(target=lambda: answers.update(write=writer.device_write(link, 20000, 0, END, b"*CLS\n")))]
  > calls[0].start(); time.sleep(1)
  > print("lock on the other link:", owner.device_lock(other, 0, 0))
  > calls.append(threading.Thread(target=lambda: answers.update(clear=clearer.device_clear(link, WAIT_LOCK, 20000, 1000))))
  > calls[1].start(); time.sleep(1)
  > print("unlock:", owner.device_unlock(other))
  > for call in calls:
  >     call.join()
  > print("clear:", answers["clear"], "held-back write:", answers["write"])
  > print("then:", writer.device_write(link, 1000, 0, END, b"*IDN?\n"), writer.device_read(link, 1000, 1000, 0, 0, 0)[2])
  > PY
  > unshare -n sh "$FILES/vxi11_served.sh" stall.json clients.py
  stalled by: (0, 6)
  queued: [(0, 750000), (0, 750000)]
  lock on the other link: 0
  unlock: 0
  clear: 0 held-back write: (0, 5)
  then: (0, 6) b'Velquor Technologies,T3872A,MY00000001,A.13.55.06\n'
  server: status 0
