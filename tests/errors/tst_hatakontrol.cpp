/*
 * Tests HataKontrol, which decides whether an error counts as a lost or broken connection. It is
 * checked for plain message text, std::runtime_error, DbError and ErrorInfo. For text, the answer
 * comes from case-sensitive substring patterns. For DbError, the Connection kind counts whatever
 * the text, and other kinds fall back to the text. errorInfoFrom is checked to carry class name,
 * message and DbError kind out of an exception_ptr, so the ErrorInfo overload agrees with the
 * original exception.
 */
#include "data/DbError.h"
#include "errors/ErrorInfo.h"
#include "errors/HataKontrol.h"

#include <QtTest>

#include <optional>
#include <stdexcept>

// Lets an optional DbError kind be a QTest data column, including the empty case.
Q_DECLARE_METATYPE(std::optional<DbError::Kind>)

class tst_HataKontrol : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void dbError_data();
    void dbError();
    void errorInfo_data();
    void errorInfo();
};

void tst_HataKontrol::message_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("connection");

    // Each pattern may sit anywhere in a longer message, as the prefixes in these rows show.
    QTest::newRow("parameter object") << QStringLiteral("Hata: Parametre nesnesi hatalı tanımlanmış. Tutarsız bilgi.") << true;
    QTest::newRow("closed dataset") << QStringLiteral("qryListe: cannot perform this operation on a closed dataset") << true;
    QTest::newRow("dbnetlib") << QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]General network error.") << true;
    QTest::newRow("connection failed") << QStringLiteral("İletişim bağlantısı hatası: Bağlantı başarısız oldu (10060)") << true;
    QTest::newRow("socket 10053") << QStringLiteral("Socket Error # 10053\nSoftware caused connection abort.") << true;
    QTest::newRow("socket 10054") << QStringLiteral("Socket Error # 10054 Connection reset by peer.") << true;
    // The pattern text with nothing around it still counts.
    QTest::newRow("text alone") << QStringLiteral("Socket Error # 10054") << true;

    // Only the two socket error numbers in the rows above count; another socket error does not.
    QTest::newRow("other socket error") << QStringLiteral("Socket Error # 10061 Connection refused.") << false;
    QTest::newRow("constraint") << QStringLiteral("UNIQUE constraint failed: TB_SEPET.ID") << false;
    QTest::newRow("empty") << QString() << false;
    // Matching is case-sensitive: the same words in upper case do not count.
    QTest::newRow("other case") << QStringLiteral("CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET") << false;
    // The pattern needs its final dot.
    QTest::newRow("without the dot") << QStringLiteral("Parametre nesnesi hatalı tanımlanmış") << false;
    // Turkish letters replaced by plain ASCII ones do not match.
    QTest::newRow("dotless i lost") << QStringLiteral("Baglanti basarisiz oldu") << false;
    // The bracketed prefix followed only by a space does not match; the true row above continues
    // with a second bracket.
    QTest::newRow("dbnetlib without bracket") << QStringLiteral("[DBNETLIB] Connection lost") << false;
}

void tst_HataKontrol::message()
{
    QFETCH(QString, message);
    QFETCH(bool, connection);

    // The same text must give the same answer whether passed as a string or wrapped in a
    // runtime_error.
    QCOMPARE(HataKontrol(message), connection);
    QCOMPARE(HataKontrol(std::runtime_error(message.toStdString())), connection);
    // A data-layer error of a kind other than Connection counts by its text alone.
    QCOMPARE(HataKontrol(DbError(DbError::Kind::Statement, message)), connection);
}

void tst_HataKontrol::dbError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("connection");

    QTest::newRow("connection") << int(DbError::Kind::Connection) << true;
    QTest::newRow("timeout") << int(DbError::Kind::Timeout) << false;
    QTest::newRow("constraint") << int(DbError::Kind::Constraint) << false;
    QTest::newRow("statement") << int(DbError::Kind::Statement) << false;
    // A damaged, unreadable or missing store file is an error to show.
    QTest::newRow("store file") << int(DbError::Kind::StoreFile) << false;
}

void tst_HataKontrol::dbError()
{
    QFETCH(int, kind);
    QFETCH(bool, connection);

    // A text that is none of the connection texts: only the kind decides.
    const DbError error(DbError::Kind(kind), QStringLiteral("server closed the connection unexpectedly"));
    QCOMPARE(HataKontrol(error), connection);

    // Round-trips the error through an exception_ptr to check that errorInfoFrom keeps the kind as
    // well as the text.
    const ErrorInfo info = errorInfoFrom(std::make_exception_ptr(error));
    QCOMPARE(info.className, QStringLiteral("DbError"));
    QCOMPARE(info.message, QStringLiteral("server closed the connection unexpectedly"));
    QVERIFY(info.dbErrorKind.has_value());
    QCOMPARE(int(*info.dbErrorKind), kind);
    QCOMPARE(HataKontrol(info), connection);
}

void tst_HataKontrol::errorInfo_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<DbError::Kind>>("kind");
    QTest::addColumn<bool>("connection");

    QTest::newRow("plain error") << QStringLiteral("Liste boş") << std::optional<DbError::Kind>() << false;
    // With no kind set, a pattern inside longer text still counts.
    QTest::newRow("text of a plain error") << QStringLiteral("x Socket Error # 10053 y")
                                           << std::optional<DbError::Kind>() << true;
    // The Connection kind counts even with a meaningless message.
    QTest::newRow("connection kind") << QStringLiteral("x") << std::optional(DbError::Kind::Connection) << true;
    QTest::newRow("timeout kind") << QStringLiteral("x") << std::optional(DbError::Kind::Timeout) << false;
}

void tst_HataKontrol::errorInfo()
{
    QFETCH(QString, message);
    QFETCH(std::optional<DbError::Kind>, kind);
    QFETCH(bool, connection);

    ErrorInfo info;
    // The class name is arbitrary here; the result comes from the message and kind alone.
    info.className = QStringLiteral("E");
    info.message = message;
    info.dbErrorKind = kind;
    QCOMPARE(HataKontrol(info), connection);
}

QTEST_APPLESS_MAIN(tst_HataKontrol)
#include "tst_hatakontrol.moc"
