"""Serves a folder over FTP on a free loopback port, and prints that port once it listens.

Usage: ftp_server.py ROOT USER PASSWORD
"""

import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password = sys.argv[1:]
logging.basicConfig(level=logging.ERROR)

FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(root)
FTPHandler.authorizer.add_user(user, password, root, perm="elradfmwMT")
FTPHandler.auth_failed_timeout = 0.001  # A refused logon is otherwise answered only after three seconds.

server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
