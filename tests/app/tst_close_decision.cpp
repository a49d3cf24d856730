/*
 * Table-driven test of CloseDecision, fed three callbacks: one reads the number of basket lines,
 * one asks a yes/no question and records it, and one shows the basket. Each row sets the sign-in
 * state, the basket-question setting, the line count and the user's answer, then checks whether
 * closing is allowed, which questions were asked, whether the basket was shown and how many times
 * it was read. Nobody signed in means closing without any question. A full basket asks the basket
 * question, and a "no" shows the basket. An empty basket, a failed read, or the question switched
 * off falls back to the exit question.
 */
#include "app/CloseDecision.h"

#include <QTest>

#include <stdexcept>

class TestCloseDecision : public QObject
{
    Q_OBJECT

private slots:
    void decides_data();
    void decides();
};

void TestCloseDecision::decides_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("basketQuestionOn");
    QTest::addColumn<int>("basketLines"); // -1: reading the basket throws
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("basketShown");

    const QString basket = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
    const QString exit = QStringLiteral("Programdan çıkılacak eminmisiniz?.");

    QTest::newRow("not signed in") << false << true << 5 << false << true << QStringList() << false;
    QTest::newRow("basket full, yes") << true << true << 3 << true << true << QStringList{basket} << false;
    QTest::newRow("basket full, no") << true << true << 1 << false << false << QStringList{basket} << true;
    QTest::newRow("basket throws, yes") << true << true << -1 << true << true << QStringList{exit} << false;
    QTest::newRow("basket throws, no") << true << true << -1 << false << false << QStringList{exit} << false;
    QTest::newRow("basket empty, yes") << true << true << 0 << true << true << QStringList{exit} << false;
    QTest::newRow("basket question off, yes") << true << false << 4 << true << true << QStringList{exit} << false;
    QTest::newRow("basket question off, no") << true << false << 4 << false << false << QStringList{exit} << false;
}

void TestCloseDecision::decides()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, basketQuestionOn);
    QFETCH(int, basketLines);
    QFETCH(bool, answer);
    QFETCH(bool, closes);
    QFETCH(QStringList, questions);
    QFETCH(bool, basketShown);

    QStringList asked;
    int basketReads = 0;
    bool shown = false;
    // The callbacks are given in the order reader, asker, shower; the reader throws a
    // runtime_error when basketLines is -1.
    CloseDecision decision({
        [&] {
            ++basketReads;
            if (basketLines < 0)
                throw std::runtime_error("no connection");
            return basketLines;
        },
        [&](const QString &question) {
            asked << question;
            return answer;
        },
        [&] { shown = true; },
    });

    // canClose returns the decision, and the recorded questions, the shown flag and the read count
    // reveal how it got there.
    QCOMPARE(decision.canClose(signedIn, basketQuestionOn), closes);
    QCOMPARE(asked, questions);
    QCOMPARE(shown, basketShown);
    // The basket is read only when its question is on and somebody is signed in.
    QCOMPARE(basketReads, signedIn && basketQuestionOn ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestCloseDecision)
#include "tst_close_decision.moc"
