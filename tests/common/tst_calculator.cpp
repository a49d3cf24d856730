/*
 * Feeds a string of key codes to Calculator one key at a time, then compares its display text.
 * Operations apply in the order typed with no precedence, results show with a decimal comma, and
 * division by zero puts an error text on the display until a digit starts a new entry.
 */
#include "common/Calculator.h"

#include <QtTest>

// The desk calculator: keys typed in turn and what the display shows.
class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
};

void TestCalculator::keys_data()
{
    // Keys: digits, ',', + - * /, '=', '%', 'n' (±), 'b' (backspace),
    // 'E' (CE), 'C'.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << "" << "0";
    // No precedence: 2+3 gives 5, then ×4 gives 20.
    QTest::newRow("one after the other") << "2+3*4=" << "20";
    QTest::newRow("decimal comma") << "1,5+1,25=" << "2,75";
    QTest::newRow("no binary noise") << "0,1+0,2=" << "0,3";
    QTest::newRow("twelve digits") << "1/3=" << "0,333333333333";
    QTest::newRow("typed comma shows") << "12," << "12,";
    QTest::newRow("one comma") << "1,,5" << "1,5";
    // With a pending value, % takes the entry as a percentage of it: 10% of 200 is 20, so 200+20
    // gives 220. With nothing pending, 50% becomes 0,5.
    QTest::newRow("percent of the pending") << "200+10%=" << "220";
    QTest::newRow("percent alone") << "50%" << "0,5";
    QTest::newRow("sign") << "5n" << "-5";
    QTest::newRow("sign of a result") << "2*3=n" << "-6";
    QTest::newRow("backspace") << "123b" << "12";
    QTest::newRow("backspace to zero") << "7b" << "0";
    QTest::newRow("second operation replaces") << "2+*3=" << "6";
    QTest::newRow("result goes on") << "7=+1=" << "8";
    // CE drops the 9 but keeps the pending 5+, so 5+2 gives 7.
    QTest::newRow("clear entry keeps the sum") << "5+9E2=" << "7";
    // Digits past the fifteenth are ignored.
    QTest::newRow("fifteen digits at most") << "1234567890123456" << "123456789012345";
    QTest::newRow("division by zero") << "1/0=" << "Sıfıra bölünemez";
    QTest::newRow("after the error a digit starts again") << "1/0=4" << "4";
    QTest::newRow("clear") << "9*9=C" << "0";
    QTest::newRow("no minus zero") << "0n=" << "0";
    // 99999999² is 9999999800000001, sixteen digits, so the display switches to exponent form.
    QTest::newRow("large") << "99999999*99999999=" << "9,9999998E+15";
}

void TestCalculator::keys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Calculator c;
    // Characters other than the listed keys are skipped.
    for (const QChar key : typed) {
        if (key.isDigit())
            c.digit(key.digitValue());
        else if (key == u',')
            c.comma();
        else if (key == u'+')
            c.operation(Calculator::Op::Add);
        else if (key == u'-')
            c.operation(Calculator::Op::Subtract);
        else if (key == u'*')
            c.operation(Calculator::Op::Multiply);
        else if (key == u'/')
            c.operation(Calculator::Op::Divide);
        else if (key == u'=')
            c.equals();
        else if (key == u'%')
            c.percent();
        else if (key == u'n')
            c.toggleSign();
        else if (key == u'b')
            c.backspace();
        else if (key == u'E')
            c.clearEntry();
        else if (key == u'C')
            c.clear();
    }
    QCOMPARE(c.display(), shown);
}

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
