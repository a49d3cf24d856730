#include "aging/ui/TFrmVade.h"
#include "common/ui/DataGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// The window, shown and active, with its controls by name.
class Window
{
public:
    Window()
    {
        form.show();
        form.activateWindow();
        ok = QTest::qWaitForWindowActive(&form);
    }

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *widget = form.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    QDateEdit *date(const char *name) const { return child<QDateEdit>(name); }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    DataGrid *grid() const { return child<DataGrid>("grdVadeView"); }
    QWidget *focus() const { return QApplication::focusWidget(); }

    void enter(QWidget *box) const
    {
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A line as the user enters it: the due date, Enter, the amount, Enter.
    void addLine(const QDate &due, const QString &amount) const
    {
        date("dtVade")->setDate(due);
        enter(date("dtVade"));
        child<QLineEdit>("numTutar")->setText(amount);
        enter(child("numTutar"));
    }

    QStringList results() const
    {
        return {text("numToplam"), text("numOrtGun"), date("dtOrtVade")->date().toString(Qt::ISODate)};
    }

    TFrmVade form;
    bool ok = false;
};

QDate day(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

} // namespace

class tst_TFrmVade : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void enterMovesOn_data();
    void enterMovesOn();
    void amountExit_data();
    void amountExit();
    void deleteLine();
    void changeBaseDate();
    void clear();
};

void tst_TFrmVade::opening()
{
    Window w;
    QVERIFY(w.ok);
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Vade Tarihi Hesaplama"));
    QCOMPARE(w.date("dtBAZ")->date(), QDate::currentDate());
    QCOMPARE(w.date("dtVade")->date(), QDate::currentDate());
    QCOMPARE(w.text("numTutar"), QStringLiteral("0,00"));
    QVERIFY(w.date("dtBAZ")->isEnabled());
    QCOMPARE(w.focus(), w.child("dtBAZ"));
    QCOMPARE(w.grid()->rowSet().rowCount(), 0);
    QCOMPARE(w.child<QPushButton>("btnAdatDegistir")->text(), QStringLiteral("Baz Tarih Değiştir"));
}

void tst_TFrmVade::enterMovesOn_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("base date") << "dtBAZ" << "dtVade";
    QTest::newRow("due date") << "dtVade" << "numTutar";
}

// Enter in a box moves on like Tab and goes no further.
void tst_TFrmVade::enterMovesOn()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    Window w;
    QVERIFY(w.ok);
    w.enter(w.child(qPrintable(from)));
    QCOMPARE(w.focus(), w.child(qPrintable(to)));
    QVERIFY(w.form.isVisible());
}

void tst_TFrmVade::amountExit_data()
{
    QTest::addColumn<QStringList>("lines");   // "due amount" as typed
    QTest::addColumn<QStringList>("results"); // "Toplam", "Ort. Gün", "Ort Vade" afterwards
    QTest::addColumn<int>("rows");
    QTest::newRow("one line") << QStringList{"2023-01-31 1000"} << QStringList{"1.000,00", "30", "2023-01-31"} << 1;
    QTest::newRow("two lines, 52.5 to 52")
        << QStringList{"2023-01-31 1000", "2023-03-02 3.000,00"} << QStringList{"4.000,00", "52", "2023-02-22"} << 2;
    QTest::newRow("amount 0") << QStringList{"2023-01-31 0"} << QStringList{"0,00", "0", QDate::currentDate().toString(Qt::ISODate)} << 0;
    QTest::newRow("before the base date")
        << QStringList{"2022-12-22 250,50"} << QStringList{"250,50", "-10", "2022-12-22"} << 1;
}

// Leaving the amount box adds a line when the amount is over 0, and in every
// case locks the base date, starts a new line and goes back to the due date.
void tst_TFrmVade::amountExit()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, results);
    QFETCH(int, rows);
    Window w;
    QVERIFY(w.ok);
    w.date("dtBAZ")->setDate(day("2023-01-01"));
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ');
        w.addLine(QDate::fromString(parts.at(0), Qt::ISODate), parts.at(1));
    }
    QCOMPARE(w.results(), results);
    QCOMPARE(w.grid()->rowSet().rowCount(), rows);
    QVERIFY(!w.date("dtBAZ")->isEnabled());
    QCOMPARE(w.date("dtVade")->date(), QDate::currentDate());
    QCOMPARE(w.text("numTutar"), QStringLiteral("0,00"));
    QCOMPARE(w.focus(), w.child("dtVade"));
}

// "Satır Sil" deletes the focused line and evaluates the others again.
void tst_TFrmVade::deleteLine()
{
    Window w;
    QVERIFY(w.ok);
    w.date("dtBAZ")->setDate(day("2023-01-01"));
    w.addLine(day("2023-01-11"), "1000");
    w.addLine(day("2023-01-21"), "1000");
    w.addLine(day("2023-01-31"), "2000");
    QCOMPARE(w.results(), (QStringList{"4.000,00", "22", "2023-01-23"}));
    QAction *remove = w.child<DataGrid>("grdVadeView")->contextMenu()->findChild<QAction *>("mnuSatirSil");
    QVERIFY(remove);
    QCOMPARE(remove->text(), QStringLiteral("Satır Sil"));

    w.grid()->setCurrentRow(0);
    remove->trigger();
    const RowSet &rows = w.grid()->rowSet();
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(0, "INC_KEYNO").toInt(), 2);
    QCOMPARE(rows.value(0, "VD_TOPLAM").value<Money>(), Money::fromInteger(1000));
    QCOMPARE(rows.value(0, "VD_GUN").toInt(), 20);
    QCOMPARE(rows.value(1, "VD_GUN").toInt(), 27);
    QCOMPARE(w.results(), (QStringList{"3.000,00", "27", "2023-01-28"}));

    // With no line left the boxes keep their values.
    w.grid()->setCurrentRow(0);
    remove->trigger();
    w.grid()->setCurrentRow(0);
    remove->trigger();
    QCOMPARE(w.grid()->rowSet().rowCount(), 0);
    QCOMPARE(w.results(), (QStringList{"2.000,00", "30", "2023-01-31"}));
}

// "Baz Tarih Değiştir" opens the base date; leaving it evaluates every line
// from the new date and locks it again.  Leaving it without the button does
// nothing.
void tst_TFrmVade::changeBaseDate()
{
    Window w;
    QVERIFY(w.ok);
    w.date("dtBAZ")->setDate(day("2023-01-01"));
    w.addLine(day("2023-01-31"), "1000");
    w.addLine(day("2023-03-02"), "3000");

    QTest::mouseClick(w.child("btnAdatDegistir"), Qt::LeftButton);
    QVERIFY(w.date("dtBAZ")->isEnabled());
    QCOMPARE(w.focus(), w.child("dtBAZ"));
    w.date("dtBAZ")->setDate(day("2023-01-31"));
    w.enter(w.child("dtBAZ"));
    QVERIFY(!w.date("dtBAZ")->isEnabled());
    QCOMPARE(w.focus(), w.child("dtVade"));
    QCOMPARE(w.results(), (QStringList{"4.000,00", "22", "2023-02-22"}));
    QCOMPARE(w.grid()->rowSet().value(0, "VD_GUN").toInt(), 0);
}

// "Temizle" drops the lines, zeroes the results and opens the base date; the
// line numbers go on.
void tst_TFrmVade::clear()
{
    Window w;
    QVERIFY(w.ok);
    w.date("dtBAZ")->setDate(day("2023-01-01"));
    w.addLine(day("2023-01-31"), "1000");
    w.addLine(day("2023-03-02"), "3000");
    QTest::mouseClick(w.child("btnTemizle"), Qt::LeftButton);
    QCOMPARE(w.grid()->rowSet().rowCount(), 0);
    QCOMPARE(w.results(), (QStringList{"0,00", "0", QDate::currentDate().toString(Qt::ISODate)}));
    QVERIFY(w.date("dtBAZ")->isEnabled());
    QCOMPARE(w.focus(), w.child("dtBAZ"));

    w.addLine(day("2023-01-21"), "500");
    QCOMPARE(w.grid()->rowSet().value(0, "INC_KEYNO").toInt(), 3);
    QCOMPARE(w.results(), (QStringList{"500,00", "20", "2023-01-21"}));
}

QTEST_MAIN(tst_TFrmVade)
#include "tst_tfrmvade.moc"
