#include "common/ui/NotificationSound.h"

#include <QFile>
#include <QtTest>

// The notification sound: a short wave file carried in the program, played
// without a fuss where no audio output exists.
class TestNotificationSound : public QObject
{
    Q_OBJECT

private slots:
    void soundIsAShortWave();
    void playingNeverFails();
};

void TestNotificationSound::soundIsAShortWave()
{
    QCOMPARE(NotificationSound::resource(), QStringLiteral(":/ses_wav"));
    QFile file(NotificationSound::resource());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.size() > 44);
    QCOMPARE(data.left(4), QByteArray("RIFF"));
    QCOMPARE(data.mid(8, 4), QByteArray("WAVE"));
    // A second at most: 16-bit mono at 22050 Hz.
    QVERIFY(data.size() < 44 + 2 * 22050);
}

void TestNotificationSound::playingNeverFails()
{
    // Twice in a row: the second starts the sound over.
    NotificationSound::play();
    NotificationSound::play();
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestNotificationSound)
#include "tst_notificationsound.moc"
