/*
 * Drives the column-settings dialog TfrmKolonAyar without showing it. The dialog is built from a
 * GridValues, extra row captions and a pair of callbacks. save() checks the edits, then passes the
 * result to the save callback or reports through the message callback. loaded() gives the starting
 * values, and rowOf finds a grid row by its header caption.
 */
#include "search/ui/TfrmKolonAyar.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The column-settings dialog over loaded switches: locked ones have no row and
// keep their 2, the rest follow their check boxes.
class TestTfrmKolonAyar : public QObject
{
    Q_OBJECT

    static GridValues loaded()
    {
        // Every switch starts at 1, then a few are overridden to cover each case: 2 locked, 0 off,
        // and 7, which is not a switch value.
        GridValues v;
        v.found = true;
        v.kl_baslik = QStringLiteral("SATIŞ FİYATINIZ");
        v.kl_carpan = *Money::parse(u"1.3");
        v.kl_iskcarpan = *Money::parse(u"0.9");
        for (const QString &name : GridValues::switchNames())
            v.switches.insert(name, 1);
        v.switches.insert(QStringLiteral("kl_net_maliyet"), 2);
        v.switches.insert(QStringLiteral("kl_isk_fiat"), 2);
        v.switches.insert(QStringLiteral("kl_resim"), 0);
        v.switches.insert(QStringLiteral("kl_rafkodu"), 7); // not a switch value: the row stays as it was
        return v;
    }

    // A linear search over the vertical header texts, returning -1 when no row has the caption;
    // callers use captions the grid is known to have.
    static int rowOf(TfrmKolonAyar &dialog, const QString &caption)
    {
        QTableWidget *grid = dialog.grid();
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->verticalHeaderItem(r)->text() == caption)
                return r;
        }
        return -1;
    }

private slots:
    void rowsInOrderWithCaptions()
    {
        // Seven captions supplied by the caller; the first one becomes the header of row 19.
        const QStringList captions = {"Genel %", "İsk 2", "İsk 3", "İsk 4", "İsk 5", "Kmp", "İsk 7"};
        TfrmKolonAyar dialog(loaded(), captions, {});
        QTableWidget *grid = dialog.grid();
        QCOMPARE(grid->rowCount(), 31);
        QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("Resim"));
        // This caption ends in a space and is compared exactly.
        QCOMPARE(grid->verticalHeaderItem(8)->text(), QStringLiteral("Tamamlayıcı "));
        QCOMPARE(grid->verticalHeaderItem(19)->text(), QStringLiteral("Genel %"));
        QCOMPARE(grid->verticalHeaderItem(30)->text(), QStringLiteral("Raf Kodu"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ayarlar"));
    }

    void lockedRowsStayLocked()
    {
        std::optional<GridValues> written;
        // The save callback copies what would be written, so the test can inspect it after save()
        // returns true.
        TfrmKolonAyar dialog(loaded(), {}, {.save = [&](const GridValues &v) { written = v; }, .message = {}});
        QVERIFY(dialog.grid()->isRowHidden(rowOf(dialog, QStringLiteral("Net Maliyet"))));
        QVERIFY(dialog.grid()->isRowHidden(rowOf(dialog, QStringLiteral("İsk. Fiyat"))));
        QVERIFY(dialog.grid()->isRowHidden(rowOf(dialog, QStringLiteral("Raf Kodu"))));
        const int resim = rowOf(dialog, QStringLiteral("Resim"));
        QCOMPARE(dialog.grid()->item(resim, 0)->checkState(), Qt::Unchecked);
        // Unchecking "Bakiye", checking "Resim".
        dialog.grid()->item(rowOf(dialog, QStringLiteral("Bakiye")), 0)->setCheckState(Qt::Unchecked);
        dialog.grid()->item(resim, 0)->setCheckState(Qt::Checked);
        // A comma decimal separator is accepted: "1,45" is stored as 1.45.
        dialog.findChild<QLineEdit *>(QStringLiteral("edtCarpan"))->setText(QStringLiteral("1,45"));
        QVERIFY(dialog.save());
        QVERIFY(written);
        // Unlocked rows follow their check boxes: Bakiye unchecked gives 0, Resim checked gives 1
        // and an untouched row stays 1. The hidden rows come back as 2, including kl_rafkodu,
        // which was loaded as 7.
        QCOMPARE(written->value(QStringLiteral("kl_bakiye")), 0);
        QCOMPARE(written->value(QStringLiteral("kl_resim")), 1);
        QCOMPARE(written->value(QStringLiteral("kl_net_maliyet")), 2);
        QCOMPARE(written->value(QStringLiteral("kl_isk_fiat")), 2);
        QCOMPARE(written->value(QStringLiteral("kl_rafkodu")), 2);
        QCOMPARE(written->value(QStringLiteral("kl_stok_kodu")), 1);
        QCOMPARE(written->kl_carpan, *Money::parse(u"1.45"));
        // Fields not edited pass through unchanged.
        QCOMPARE(written->kl_iskcarpan, *Money::parse(u"0.9"));
        QCOMPARE(written->kl_baslik, QStringLiteral("SATIŞ FİYATINIZ"));
    }

    void badMultiplierIsRefused_data()
    {
        // Each value typed into the discount multiplier must be refused.
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "bir";
        QTest::newRow("negative") << "-1";
        QTest::newRow("too large") << "100.000";
    }
    void badMultiplierIsRefused()
    {
        QFETCH(QString, typed);
        bool written = false;
        QStringList messages;
        TfrmKolonAyar dialog(loaded(), {},
                             {.save = [&](const GridValues &) { written = true; },
                              .message = [&](const QString &text, int) { messages << text; }});
        dialog.findChild<QLineEdit *>(QStringLiteral("edtIskCarpan"))->setText(typed);
        // A refusal returns false, skips the save callback and shows exactly one message.
        QVERIFY(!dialog.save());
        QVERIFY(!written);
        QCOMPARE(messages.size(), 1);
    }

    void withoutARowEverythingIsHidden()
    {
        // A default-constructed GridValues, unlike loaded(), does not set found or any switch.
        GridValues none;
        TfrmKolonAyar dialog(none, {}, {});
        // Every row is hidden and the caption field is empty, so nothing can be switched.
        for (int r = 0; r < dialog.grid()->rowCount(); ++r)
            QVERIFY(dialog.grid()->isRowHidden(r));
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->text().isEmpty());
    }
};

// QTEST_MAIN with widgets included gives the dialog the application object it needs; the moc
// include serves the class declared here.
QTEST_MAIN(TestTfrmKolonAyar)
#include "tst_tfrmkolonayar.moc"
