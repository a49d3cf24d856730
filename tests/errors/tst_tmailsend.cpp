/*
 * Tests TMailSend, which sends an HTML error report by SMTP, against SmtpSink, a local server that
 * records each message it takes as a JSON object of parsed fields plus its raw bytes. delivered
 * sends one report with and without a server login, then compares every header field and the
 * decoded body line by line. refused covers failures from login, from a refused recipient and from
 * a closed port. headers builds a message offline with a fixed date. Besides the content, the
 * tests check that the wire bytes stay 7-bit and that the password never appears in the message or
 * in lastError.
 */
#include "SmtpSink.h"

#include "errors/TMailSend.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString User = QStringLiteral("hata@dernova.test");
// Shared by sink and client in the success and wrong-password cases. The leak checks search for
// its UTF-8 form and for its ASCII prefix.
const QString Password = QStringLiteral("Gizli-Şifre€1");
const QString Recipient = QStringLiteral("rapor@dernova.test");
const QString SenderName = QStringLiteral("Çağ Oto Yedek A.Ş. - Dernova");

// The third element holds two embedded newlines and a euro sign, and the fourth starts with a dot,
// which the SMTP data phase treats specially. expectedBody shows how each of these must come out.
QStringList reportLines()
{
    return {QStringLiteral("<html>"),
            QStringLiteral("<TD Style=\"Color: Navy;\"><b>Çağ Oto Müşteri Dernova<b>"),
            QStringLiteral("<TD><b>Hata açıklaması<TD>DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nğüşıöç ĞÜŞİÖÇ 5 €"),
            QStringLiteral(".tek nokta ile başlayan satır"),
            QStringLiteral("</html>")};
}

// What a mail reader must see: every line on its own, the euro sign (not in
// iso-8859-9) as an HTML character reference.
QStringList expectedBody()
{
    // Seven lines come from five. The embedded newlines split the third element into three lines,
    // the euro sign becomes a character reference, and the line starting with a dot is unchanged.
    return {QStringLiteral("<html>"),
            QStringLiteral("<TD Style=\"Color: Navy;\"><b>Çağ Oto Müşteri Dernova<b>"),
            QStringLiteral("<TD><b>Hata açıklaması<TD>DİKKAT! Hata Algılandı!"),
            QStringLiteral("Tespit Edilen hata türü : "),
            QStringLiteral("ğüşıöç ĞÜŞİÖÇ 5 &#8364;"),
            QStringLiteral(".tek nokta ile başlayan satır"),
            QStringLiteral("</html>")};
}

QStringList bodyLines(QString body)
{
    // Accepts both CRLF and LF endings. For example, "a\r\nb\r\n" splits into a, b and an empty
    // string; the empty tail left by the final newline is then dropped below. Only one trailing
    // empty element is removed.
    QStringList lines = body.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class tst_TMailSend : public QObject
{
    Q_OBJECT

private slots:
    void delivered_data();
    void delivered();
    void refused_data();
    void refused();
    void headers();
};

void tst_TMailSend::delivered_data()
{
    QTest::addColumn<bool>("serverWantsLogin");
    QTest::addColumn<QString>("password");

    QTest::newRow("with login") << true << Password;
    // Here the sink asks for no login and the client gets no password. The test expects the mail
    // to go out without a login, which the sink reports as a null login.
    QTest::newRow("server without login") << false << QString();
}

void tst_TMailSend::delivered()
{
    QFETCH(bool, serverWantsLogin);
    QFETCH(QString, password);

    // In these tests, a user set on the sink makes it demand a login with that user and password.
    // Left empty, the sink takes mail without a login.
    SmtpSink::Options options;
    if (serverWantsLogin) {
        options.user = User;
        options.password = Password;
    }
    SmtpSink sink(options);
    QString error;
    QVERIFY2(sink.waitUntilReady(&error), qPrintable(error));

    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = sink.port();
    settings.userName = User;
    settings.password = password;
    settings.senderName = SenderName;
    settings.recipient = Recipient;
    TMailSend mail(settings);
    // SendMesaj returns false on failure and lastError then holds the reason, which QVERIFY2
    // prints.
    QVERIFY2(mail.SendMesaj(Recipient, QStringLiteral("Hata Kaydı"), reportLines()), qPrintable(mail.lastError()));
    QVERIFY(mail.lastError().isEmpty());

    const QList<QJsonObject> messages = sink.messages();
    QCOMPARE(messages.size(), 1);
    const QJsonObject m = messages.first();
    QCOMPARE(m.value(QLatin1String("mail_from")).toString(), User);
    QCOMPARE(m.value(QLatin1String("rcpt_tos")).toArray(), QJsonArray{Recipient});
    if (serverWantsLogin)
        QCOMPARE(m.value(QLatin1String("login")).toString(), User);
    else
        QVERIFY(m.value(QLatin1String("login")).isNull());
    QCOMPARE(m.value(QLatin1String("subject")).toString(), QStringLiteral("Hata Kaydı"));
    QCOMPARE(m.value(QLatin1String("from_name")).toString(), SenderName);
    QCOMPARE(m.value(QLatin1String("from_addr")).toString(), User);
    QCOMPARE(m.value(QLatin1String("to")).toArray(), QJsonArray{Recipient});
    QVERIFY(m.value(QLatin1String("date_ok")).toBool());
    QCOMPARE(m.value(QLatin1String("mime_version")).toString(), QStringLiteral("1.0"));
    QCOMPARE(m.value(QLatin1String("content_type")).toString(), QStringLiteral("text/html"));
    // iso-8859-9 covers the Turkish letters in the report, so only the euro sign needs a character
    // reference in expectedBody.
    QCOMPARE(m.value(QLatin1String("charset")).toString(), QStringLiteral("iso-8859-9"));
    QCOMPARE(m.value(QLatin1String("transfer_encoding")).toString(), QStringLiteral("base64"));
    QCOMPARE(bodyLines(m.value(QLatin1String("body")).toString()), expectedBody());

    // The raw message carries no 8-bit byte and no trace of the password.
    const QByteArray raw = sink.rawMessage(1);
    QVERIFY(!raw.isEmpty());
    // Any byte at or above 0x80 would mean 8-bit text reached the wire outside the base64 body and
    // the encoded-word headers.
    for (const char c : raw)
        QVERIFY(uchar(c) < 0x80);
    QVERIFY(!raw.contains(Password.toUtf8()));
    // Also searches for the ASCII start of the password, which would show even if the rest went
    // out in another encoding.
    QVERIFY(!raw.contains(QByteArray("Gizli")));
}

void tst_TMailSend::refused_data()
{
    QTest::addColumn<QString>("serverUser");
    QTest::addColumn<QString>("clientPassword");
    QTest::addColumn<bool>("refuseRecipients");
    QTest::addColumn<bool>("closedPort");

    QTest::newRow("wrong password") << User << QStringLiteral("Yanlış-Şifre") << false << false;
    QTest::newRow("login required, none given") << User << QString() << false << false;
    // With no server user the sink takes mail without a login, so only the refused recipient can
    // make this case fail.
    QTest::newRow("recipient refused") << QString() << QString() << true << false;
    QTest::newRow("nothing listens") << QString() << Password << false << true;
}

void tst_TMailSend::refused()
{
    QFETCH(QString, serverUser);
    QFETCH(QString, clientPassword);
    QFETCH(bool, refuseRecipients);
    QFETCH(bool, closedPort);

    SmtpSink::Options options;
    options.user = serverUser;
    options.password = Password;
    options.refuseRecipients = refuseRecipients;
    SmtpSink sink(options);
    QString error;
    QVERIFY2(sink.waitUntilReady(&error), qPrintable(error));

    // For the last row the port comes from closedLocalPort, so the connection itself fails. The
    // sink is still started, and its empty message list confirms that nothing reached it.
    TMailSend mail(QStringLiteral("127.0.0.1"), SenderName, clientPassword, User,
                   closedPort ? closedLocalPort() : sink.port());
    QVERIFY(!mail.SendMesaj(Recipient, QStringLiteral("Hata Kaydı"), reportLines()));
    QVERIFY(!mail.lastError().isEmpty());
    if (!clientPassword.isEmpty())
        QVERIFY(!mail.lastError().contains(clientPassword));
    // No case may leave a message in the sink, whatever step failed.
    QVERIFY(sink.messages().isEmpty());
}

void tst_TMailSend::headers()
{
    // No port is given and no server runs: message only builds the bytes, so this test needs no
    // sink.
    const TMailSend mail(QStringLiteral("mail.example"), QStringLiteral("Dernova"), Password, User);
    const QByteArray message = mail.message(Recipient, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")},
                                            QDateTime(QDate(2024, 5, 3), QTime(9, 7, 5), Qt::OffsetFromUTC, 3 * 3600));
    // Splitting on LF leaves the CR of each CRLF at the end of every line, which is why the
    // expected headers end in \r.
    const QList<QByteArray> lines = message.split('\n');
    QVERIFY(lines.contains("Date: 03 May 2024 09:07:05 +0300\r"));
    // "Dernova" and "Hata Kaydı" in iso-8859-9, base64: 0xFD is the dotless i.
    QVERIFY(lines.contains("From: =?iso-8859-9?B?RGVybm92YQ==?= <hata@dernova.test>\r"));
    QVERIFY(lines.contains("Subject: =?iso-8859-9?B?SGF0YSBLYXlk/Q==?=\r"));
    // The recipient goes out as a bare address in angle brackets, with no display name.
    QVERIFY(lines.contains("To: <rapor@dernova.test>\r"));
    QVERIFY(lines.contains("Content-Type: text/html; charset=iso-8859-9\r"));
    QVERIFY(!message.contains(Password.toUtf8()));
}

QTEST_GUILESS_MAIN(tst_TMailSend)
#include "tst_tmailsend.moc"
