"""A backend outside the game, which a test can watch and make misbehave."""

import json
import sqlite3
import subprocess
import threading
from contextlib import closing
from http.client import HTTPConnection
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from driver import BIN

RUBBISH = b'<html>\xff\x00{"code":200,"data":'


def query(data_dir, sql):
    """The rows that `sql` finds in the database of the server that uses this data folder."""
    with closing(sqlite3.connect(f"file:{data_dir}/server.db?mode=ro", uri=True)) as database:
        return database.execute(sql).fetchall()


class Backend:
    """A real vaultrix-server behind a relay.

        backend = self.enterContext(Backend(self.folder / "server"))
        driver = self.launch(backend=backend.url)

    `mode` may change at any time: "up" passes requests on, "silent" never answers them, and
    "rubbish" answers 200 with nonsense. `calls` lists the name and body of each call received, and
    `tickets` holds the session tickets that came with them.
    """

    def __init__(self, data_dir, mode="up"):
        self.data_dir = data_dir
        self.mode = mode
        self.calls = []
        self.tickets = set()
        self.closing = threading.Event()

        self.server = subprocess.Popen(
            [BIN / "vaultrix-server", "--port", "0", "--data-dir", data_dir],
            stdout=subprocess.PIPE, encoding="utf-8")
        self.server_address = self.server.stdout.readline().strip().rpartition("/")[2]
        self.relay = ThreadingHTTPServer(("127.0.0.1", 0), Relay)
        self.relay.backend = self
        self.url = f"http://127.0.0.1:{self.relay.server_port}"
        threading.Thread(target=self.relay.serve_forever, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.closing.set()
        self.relay.shutdown()
        self.relay.server_close()
        self.server.terminate()
        self.server.communicate(timeout=120)


class Relay(BaseHTTPRequestHandler):
    """One request on its way to a Backend's server."""

    def handle_request(self):
        backend = self.server.backend
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path.startswith("/Client/"):
            backend.calls.append((self.path.removeprefix("/Client/"), json.loads(body)))
        if ticket := self.headers.get("X-Authorization"):
            backend.tickets.add(ticket)

        if backend.mode == "silent":
            backend.closing.wait()
        elif backend.mode == "rubbish":
            self.answer(200, RUBBISH)
        else:
            self.pass_on(backend.server_address, body)

    do_GET = do_POST = handle_request

    def pass_on(self, address, body):
        with closing(HTTPConnection(address)) as connection:
            connection.request(self.command, self.path, body, dict(self.headers))
            response = connection.getresponse()
            self.answer(response.status, response.read())

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        """Keeps the tests' output quiet."""
