/*
 * Checks three banner widgets and a scrolling caption through their public behaviour.
 * BannerPicture must accept only image bytes that decode, stretch them to its own size and emit
 * doubleClicked. BannerStrip and FooterPanel must move their two buttons with the right edge once
 * they are wide enough, and otherwise keep the last places. MarqueeStatus must move its caption at
 * the set speed, freeze on stop, and run its child frame timer only while it is visible with a
 * non-empty caption. Each test builds its own widget, so the tests share no state.
 */
#include "BannerFixture.h"

#include "messaging/ui/BannerPicture.h"
#include "messaging/ui/BannerStrip.h"
#include "messaging/ui/FooterPanel.h"
#include "messaging/ui/MarqueeStatus.h"

#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class TestBannerWidgets : public QObject
{
    Q_OBJECT

private slots:
    void pictureShowsOnlyPictures_data();
    void pictureShowsOnlyPictures();
    void pictureDoubleClick();
    void stripButtonsFollowItsEdge_data();
    void stripButtonsFollowItsEdge();
    void footerButtonsFollowItsEdge_data();
    void footerButtonsFollowItsEdge();
    void marqueeRunsAtItsDelay();
    void marqueeRestsWhileHidden();
};

void TestBannerWidgets::pictureShowsOnlyPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::newRow("jpeg") << BannerFixture::jpeg(690, 304) << true;
    QTest::newRow("small jpeg") << BannerFixture::jpeg(20, 10) << true;
    // The explicit length of 18 keeps the bytes after the embedded zero byte in the array; without
    // it the constructor would stop at the first zero.
    QTest::newRow("broken jpeg") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF broken", 18) << false;
    // Only the first 20 bytes of a valid picture: the data starts correctly but cannot be decoded,
    // which must count as no picture.
    QTest::newRow("cut jpeg") << BannerFixture::jpeg(690, 304).left(20) << false;
    QTest::newRow("text") << QByteArray("<html>") << false;
    // Empty and null arrays are both expected to clear the picture.
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void TestBannerWidgets::pictureShowsOnlyPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    BannerPicture picture(QStringLiteral("imgBannerLeft"));
    picture.resize(345, 152);
    picture.show();
    // A valid picture is loaded first, so each row also proves that bad bytes replace the previous
    // picture rather than keep it.
    picture.setPicture(BannerFixture::jpeg(50, 50, Qt::blue));
    QVERIFY(picture.hasPicture());
    picture.setPicture(bytes);
    QCOMPARE(picture.hasPicture(), shown);
    if (shown) {
        // Stretched over the whole control, not proportional.
        QCOMPARE(picture.image().size(), QSize(345, 152));
        // Resizing scales again; 400 x 54 matches neither source's proportions, so a proportional
        // scale would fail this check.
        picture.resize(400, 54);
        QCOMPARE(picture.image().size(), QSize(400, 54));
    }
    QCOMPARE(picture.toolTip(), QStringLiteral("Detaylar için çift tıklayınız.."));
    // Painting an empty or a broken picture is fine.
    QVERIFY(!picture.grab().isNull());
}

void TestBannerWidgets::pictureDoubleClick()
{
    BannerPicture picture(QStringLiteral("imgFooter"));
    picture.resize(100, 54);
    picture.show();
    QSignalSpy clicks(&picture, &BannerPicture::doubleClicked);
    QTest::mouseDClick(&picture, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
}

void TestBannerWidgets::stripButtonsFollowItsEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("nextX");
    QTest::addColumn<int>("priorX");
    // Each row puts the next button 40 pixels and the prior button 64 pixels left of the right
    // edge, for example 1600 - 40 = 1560 and 1600 - 64 = 1536.
    QTest::newRow("1600") << 1600 << 1560 << 1536;
    QTest::newRow("800") << 800 << 760 << 736;
    QTest::newRow("250") << 250 << 210 << 186;
    // Below 250 pixels the strip leaves its buttons where the previous width of 800 put them (800
    // - 40 and 800 - 64), so this row expects the 800 row's places.
    QTest::newRow("249 keeps the last places") << 249 << 760 << 736;
}

void TestBannerWidgets::stripButtonsFollowItsEdge()
{
    QFETCH(int, width);
    QFETCH(int, nextX);
    QFETCH(int, priorX);
    BannerStrip strip;
    QCOMPARE(strip.objectName(), QStringLiteral("pnlBanner"));
    // Starting at 800 before show gives a known previous layout, which the 249 row relies on.
    strip.resize(800, BannerStrip::PictureHeight);
    strip.show();
    strip.resize(width, BannerStrip::PictureHeight);
    QCOMPARE(strip.nextButton()->x(), nextX);
    QCOMPARE(strip.priorButton()->x(), priorX);
    QCOMPARE(strip.nextButton()->size(), QSize(30, 30));
    QCOMPARE(strip.nextButton()->text(), QStringLiteral("İleri"));
    QCOMPARE(strip.priorButton()->text(), QStringLiteral("Geri"));
    // The two pictures keep fixed 345 x 152 places side by side, whatever the strip width.
    QCOMPARE(strip.left()->geometry(), QRect(0, 0, 345, 152));
    QCOMPARE(strip.right()->geometry(), QRect(345, 0, 345, 152));
}

void TestBannerWidgets::footerButtonsFollowItsEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("nextX");
    QTest::addColumn<int>("priorX");
    QTest::newRow("1200") << 1200 << 1160 << 1136;
    QTest::newRow("900") << 900 << 860 << 836;
    // 899 is under the 900 limit, so the places from the starting width of 1000 stay: 1000 - 40 =
    // 960 and 1000 - 64 = 936.
    QTest::newRow("899 keeps the last places") << 899 << 960 << 936;
}

void TestBannerWidgets::footerButtonsFollowItsEdge()
{
    QFETCH(int, width);
    QFETCH(int, nextX);
    QFETCH(int, priorX);
    FooterPanel footer;
    footer.resize(1000, FooterPanel::PanelHeight);
    footer.show();
    footer.resize(width, FooterPanel::PanelHeight);
    // The footer picture spans the full width at 54 pixels high, even in the row where the buttons
    // do not move.
    QCOMPARE(footer.picture()->geometry(), QRect(0, 0, width, 54));
    QCOMPARE(footer.nextButton()->x(), nextX);
    QCOMPARE(footer.priorButton()->x(), priorX);
    QCOMPARE(footer.nextButton()->objectName(), QStringLiteral("btnFooterNext"));
    QCOMPARE(footer.priorButton()->objectName(), QStringLiteral("btnFooterPrior"));
}

void TestBannerWidgets::marqueeRunsAtItsDelay()
{
    MarqueeStatus marquee;
    marquee.resize(600, 30);
    marquee.show();
    marquee.setScrollDelay(10); // 100 pixels a second, drawn at most 30 times a second
    marquee.setCaption(QStringLiteral("Yeni fiyat listemiz yayında"));
    QCOMPARE(marquee.toolTip(), QStringLiteral("Yeni fiyat listemiz yayında"));
    // Before start the caption sits at the right edge, with x equal to the widget width.
    QCOMPARE(marquee.captionX(), 600);
    marquee.start();
    auto *frames = marquee.findChild<QTimer *>();
    QVERIFY(frames && frames->isActive());
    // The frame timer must not tick faster than FramePeriodMs, whatever the scroll delay asks for.
    QVERIFY(frames->interval() >= MarqueeStatus::FramePeriodMs);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(500);
    const int moved = 600 - marquee.captionX();
    const qint64 elapsed = clock.elapsed();
    // At 100 pixels a second, 500 ms should move about 50 pixels. The lower bound of 25 tolerates
    // a slow machine, and the upper bound allows one pixel per 10 ms actually elapsed plus 5; for
    // example, 520 ms allows at most 57.
    QVERIFY2(moved >= 25 && moved <= elapsed / 10 + 5, qPrintable(QStringLiteral("moved %1 in %2 ms").arg(moved).arg(elapsed)));
    marquee.stop();
    const int at = marquee.captionX();
    // After stop, 100 ms of event processing must not move the caption at all.
    QTest::qWait(100);
    QCOMPARE(marquee.captionX(), at);
    // A new caption starts at the right edge again.
    marquee.setCaption(QStringLiteral("İkinci"));
    QCOMPARE(marquee.captionX(), 600);
}

void TestBannerWidgets::marqueeRestsWhileHidden()
{
    QWidget panel;
    auto *marquee = new MarqueeStatus(&panel);
    marquee->resize(300, 30);
    panel.show();
    marquee->setCaption(QStringLiteral("Kayan yazı"));
    marquee->start();
    auto *frames = marquee->findChild<QTimer *>();
    QVERIFY(frames->isActive());
    panel.hide();
    // Hiding the parent hides the marquee too, so the frame timer stops; showing it again restarts
    // the timer without another start call.
    QVERIFY(!frames->isActive());
    panel.show();
    QVERIFY(frames->isActive());
    // An empty caption needs no frames.
    marquee->setCaption(QString());
    QVERIFY(!frames->isActive());
}

QTEST_MAIN(TestBannerWidgets)
#include "tst_bannerwidgets.moc"
