"""A small SMTP server for the mail tests.

Listens on 127.0.0.1 (a free port), prints "PORT <n>" once it accepts
connections, and writes every accepted message into --dir as <n>.eml (the
bytes as received) and <n>.json (the envelope and the message as a mail reader
decodes it: subject, sender, character set, body text).

--user/--password: require a login with exactly these.
--refuse-rcpt: answer every recipient with 550.
"""

import argparse
import asyncio
import email
import email.policy
import email.utils
import json
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Sink:
    def __init__(self, folder, refuse_rcpt):
        self.folder = folder
        self.refuse_rcpt = refuse_rcpt
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse_rcpt:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        sender = msg["From"].addresses[0] if msg["From"] else None
        try:
            email.utils.parsedate_to_datetime(str(msg["Date"]))
            date_ok = True
        except Exception:
            date_ok = False
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": session.auth_data.login.decode("utf-8") if session.authenticated else None,
            "subject": str(msg["Subject"]),
            "from_name": sender.display_name if sender else None,
            "from_addr": sender.addr_spec if sender else None,
            "to": [a.addr_spec for a in msg["To"].addresses] if msg["To"] else [],
            "date_ok": date_ok,
            "mime_version": str(msg["MIME-Version"]),
            "content_type": msg.get_content_type(),
            "charset": msg.get_content_charset(),
            "transfer_encoding": str(msg["Content-Transfer-Encoding"]),
            "body": msg.get_content(),
        }
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        return "250 Message accepted"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--refuse-rcpt", action="store_true")
    args = parser.parse_args()

    handler = Sink(args.dir, args.refuse_rcpt)
    options = {}
    if args.user is not None:
        user = args.user.encode("utf-8")
        password = (args.password or "").encode("utf-8")

        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = isinstance(auth_data, LoginPassword) and auth_data.login == user \
                and auth_data.password == password
            return AuthResult(success=ok, handled=False, auth_data=auth_data)

        options["authenticator"] = authenticator
        options["auth_required"] = True
        options["auth_require_tls"] = False

    async def serve():
        loop = asyncio.get_running_loop()
        server = await loop.create_server(lambda: SMTP(handler, **options), "127.0.0.1", 0)
        print("PORT", server.sockets[0].getsockname()[1], flush=True)
        await server.serve_forever()

    asyncio.run(serve())


if __name__ == "__main__":
    sys.exit(main())
