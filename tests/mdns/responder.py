"""Publishes one HTTP service on loopback with python-zeroconf, until standard input closes."""

import socket
import sys

from zeroconf import ServiceInfo, Zeroconf

responder = Zeroconf(interfaces=["127.0.0.1"])
responder.register_service(
    ServiceInfo(
        "_http._tcp.local.",
        "Kitchen radio._http._tcp.local.",
        port=8080,
        addresses=[socket.inet_aton("127.0.0.77")],
        properties={"path": "/"},
        server="radio.local.",
    ),
    cooperating_responders=True,
)
print("ready", flush=True)
sys.stdin.read()
responder.close()
