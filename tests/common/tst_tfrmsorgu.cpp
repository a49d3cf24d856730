/*
 * Tests SoruSor, which shows a modal "Onay" question and returns true for "Evet". The callback
 * given to whenModal receives the open modal widget, records its title, size, flags and label
 * font, and presses the requested button. Because SoruSor blocks until the window closes, the
 * callback has to be registered first.
 */
#include "ModalDriver.h"

#include "common/ui/TfrmSorgu.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_TfrmSorgu : public QObject
{
    Q_OBJECT

private slots:
    void soruSor_data();
    void soruSor();
    void closedWindowMeansNo();
};

void tst_TfrmSorgu::soruSor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");

    QTest::newRow("Evet") << QString::fromUtf8("Evet") << true;
    QTest::newRow("Hayır") << QString::fromUtf8("Hayır") << false;
}

void tst_TfrmSorgu::soruSor()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);
    const QString question = QString::fromUtf8("Sepet silinsin mi? İşlem geri alınamaz.");

    QString title;
    QString shownText;
    QSize size;
    QFont font;
    bool onTop = false;
    bool clicked = false;
    whenModal([&](QWidget *modal) {
        title = modal->windowTitle();
        size = modal->size();
        onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("lblMessage"))) {
            shownText = label->text();
            font = label->font();
        }
        // Every button whose text matches is clicked. If none matches, the window is closed
        // instead, so SoruSor still returns and the test fails on clicked instead of hanging.
        for (QPushButton *b : modal->findChildren<QPushButton *>()) {
            if (b->text() == button) {
                clicked = true;
                b->click();
            }
        }
        if (!clicked)
            modal->close();
    });
    QCOMPARE(SoruSor(question), answer);
    QVERIFY(clicked);
    QCOMPARE(title, QStringLiteral("Onay"));
    QCOMPARE(shownText, question);
    QCOMPARE(size, QSize(326, 220));
    QVERIFY(onTop);
    QVERIFY(font.bold());
    QCOMPARE(font.pixelSize(), 15);
}

void tst_TfrmSorgu::closedWindowMeansNo()
{
    whenModal([](QWidget *modal) { modal->close(); });
    // Closing the window without pressing a button must count as "no".
    QVERIFY(!SoruSor(QStringLiteral("Kapat?")));
}

QTEST_MAIN(tst_TfrmSorgu)
#include "tst_tfrmsorgu.moc"
