"""The store and the downloader."""
import json
import os
import shutil
import ssl
import subprocess
import threading
import time
from contextlib import contextmanager
from http.server import BaseHTTPRequestHandler, HTTPServer

from rig import Row


def time_io(rig, *arguments):
    return json.loads(subprocess.check_output([rig.build / "bin/starvale-bench-io", *arguments]))


def store(rig):
    def measure():
        folder = rig.new_folder()
        times = time_io(rig, "store", folder)
        shutil.rmtree(folder)
        return times

    median = rig.repeat(measure)
    yield Row("A store change with 16 MiB of state", median["change"], "s", median["floor"], 1.5)
    yield Row("… its share on the UI thread", median["onUiThread"], "s", median["change"], 0.1)
    yield Row("Reading one key at 16 MiB, against 1 KiB", median["readLarge"] * 1e9, "ns",
              median["readLittle"] * 1e9, 1.1)


def review(rig):
    def measure():
        folder = rig.new_folder()
        times = time_io(rig, "review", folder)
        shutil.rmtree(folder)
        return times

    median = rig.repeat(measure)
    yield Row("A scene review's 16 MiB take kept before it is sent", median["kept"], "s", median["floor"], 1.5)
    yield Row("… its share on the UI thread", median["keptOnUiThread"], "s", median["kept"], 0.1)
    yield Row("… each read of its job, kept with the take", median["polled"], "s", median["floor"], 1.5)
    yield Row("… its share on the UI thread", median["polledOnUiThread"], "s", median["polled"], 0.1)
    yield Row("… another change while the take waits", median["other"], "s", median["floor"], 1.5)
    yield Row("… its share on the UI thread", median["otherOnUiThread"], "s", median["other"], 0.1)


@contextmanager
def serving(content, sandbox):
    """Gives an https address of `content`. The sandbox would be slower than either client."""
    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Length", str(len(content)))
            self.end_headers()
            try:
                self.wfile.write(content)
            except (ConnectionError, ssl.SSLError):
                pass  # A player that has its first picture goes before the end.

        def log_message(self, *_):
            pass

    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sandbox.certificate, sandbox.folder / "key.pem")
    with HTTPServer(("127.0.0.1", 0), Handler) as server:
        server.socket = tls.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        yield f"https://127.0.0.1:{server.server_port}/"
        server.shutdown()


def download(rig):
    sandbox, target = rig.sandbox, rig.new_folder() / "downloaded.mp4"
    with serving(os.urandom(100 << 20), sandbox) as address:
        def measure():
            began = time.monotonic()
            subprocess.run(["curl", "--silent", "--fail", "--noproxy", "*", "--cacert", sandbox.certificate,
                            "--output", target, address], check=True)
            bare = time.monotonic() - began
            with open(target) as file:
                os.fsync(file)
            synced = time.monotonic() - began
            target.unlink()
            ours = time_io(rig, "download", address, sandbox.certificate, target)
            target.unlink()
            return {"curl": bare, "curl and sync": synced, **ours}

        median = rig.repeat(measure)
    yield Row("A 100 MiB download, against curl", median["seconds"], "s", median["curl"], 1.25)
    yield Row("… against curl and a flush to disk", median["seconds"], "s", median["curl and sync"])
    yield Row("… growth of memory", median["growth"], "MiB", limit=16)

    # 50 MiB of plain colours, padded to a constant rate as the service's films are.
    film = rig.new_folder() / "film.mp4"
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=640x360:d=21",
                    "-c:v", "libx264", "-preset", "ultrafast", "-b:v", "20M", "-minrate", "20M", "-maxrate", "20M",
                    "-bufsize", "2M", "-x264-params", "nal-hrd=cbr", "-pix_fmt", "yuv420p", "-movflags",
                    "+faststart", film], check=True)
    with serving(film.read_bytes(), sandbox) as address:
        def measure():
            first_byte = float(subprocess.check_output(
                ["curl", "--silent", "--fail", "--noproxy", "*", "--cacert", sandbox.certificate, "--output",
                 "/dev/null", "--write-out", "%{time_starttransfer}", address]))
            times = time_io(rig, "film", address, sandbox.certificate, film, rig.new_folder())
            return {**times, "floor": times["local"] + first_byte}

        median = rig.repeat(measure)
    yield Row("First picture of a 50 MiB film as it arrives, against the file and the first byte",
              median["streamed"], "s", median["floor"], 1.25)
