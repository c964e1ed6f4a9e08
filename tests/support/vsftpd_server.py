"""Serves a folder with vsftpd on a free loopback port, and prints that port once it listens.

Usage: vsftpd_server.py ROOT SETTINGS_FOLDER

vsftpd can't choose a port itself, so each connection is accepted here and handed to a vsftpd of its own.
"""

import os
import pwd
import socket
import subprocess
import sys

VSFTPD = "/usr/sbin/vsftpd"

root, settings = sys.argv[1:]
subprocess.run([VSFTPD, "-v"], stdin=subprocess.DEVNULL, check=True)

user = {}
if os.geteuid() == 0:
    nobody = pwd.getpwnam("nobody")
    user = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}

os.chdir(settings)
subprocess.run(
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost"
    " -addext subjectAltName=DNS:localhost -keyout key.pem -out certificate.pem".split(),
    capture_output=True,
    check=True,
)
with open("vsftpd.conf", "w", encoding="utf-8") as configuration:
    configuration.write(f"""\
listen=NO
run_as_launching_user=YES
seccomp_sandbox=NO
anonymous_enable=YES
anon_root={root}
anon_umask=0
anon_world_readable_only=NO
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
ssl_enable=YES
allow_anon_ssl=YES
require_ssl_reuse=YES
strict_ssl_read_eof=YES
rsa_cert_file={settings}/certificate.pem
rsa_private_key_file={settings}/key.pem
""")
if user:
    for name in [".", *os.listdir()]:
        os.chown(name, user["user"], user["group"])

listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1], flush=True)
while True:
    with listener.accept()[0] as client:
        subprocess.Popen([VSFTPD, "vsftpd.conf"], stdin=client, stdout=client, stderr=client, **user)
