/*
 * Checks the read-only customer information dialog. Each given value appears in its own text area
 * under a captioned group box, city and district share one line, and Tamam accepts and hides the
 * dialog.
 */
#include "lookup/ui/TfrmMusteriBilgi.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TestTfrmMusteriBilgi : public QObject
{
    Q_OBJECT

private slots:
    void showsTheValues();
    void tamamCloses();
};

void TestTfrmMusteriBilgi::showsTheValues()
{
    TfrmMusteriBilgi form({QStringLiteral("ŞİŞLİ OTO YEDEK PARÇA"), QStringLiteral("Halaskargazi Cad. No: 5"),
                           QStringLiteral("İSTANBUL"), QStringLiteral("ŞİŞLİ"), QStringLiteral("0212 111 11 11")});
    QCOMPARE(form.windowTitle(), QStringLiteral("Müşteri Bilgileri"));
    QCOMPARE(form.titleText(), QStringLiteral("ŞİŞLİ OTO YEDEK PARÇA"));
    QCOMPARE(form.addressText(), QStringLiteral("Halaskargazi Cad. No: 5"));
    // City and district share one area, joined as "city / district".
    QCOMPARE(form.placeText(), QStringLiteral("İSTANBUL / ŞİŞLİ"));
    QCOMPARE(form.phoneText(), QStringLiteral("0212 111 11 11"));

    QStringList captions;
    // The captions must come back in this order, one group box for each value shown.
    for (const QGroupBox *box : form.findChildren<QGroupBox *>())
        captions << box->title();
    QCOMPARE(captions, (QStringList{QStringLiteral("Müşteri Ünvanı"), QStringLiteral("Müşteri Adresi"),
                                    QStringLiteral("İl / İlçe"), QStringLiteral("Telefon")}));
    const auto areas = form.findChildren<QPlainTextEdit *>();
    QCOMPARE(areas.size(), 4);
    // Every text area must be read-only, so the dialog only displays the values.
    for (const QPlainTextEdit *area : areas)
        QVERIFY(area->isReadOnly());
}

void TestTfrmMusteriBilgi::tamamCloses()
{
    TfrmMusteriBilgi form({});
    // With no values, the joined place line is only the separator " / ".
    QCOMPARE(form.placeText(), QStringLiteral(" / "));
    form.show();
    QPushButton *ok = form.findChild<QPushButton *>(QStringLiteral("btnOk"));
    QCOMPARE(ok->text(), QStringLiteral("Tamam"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestTfrmMusteriBilgi)
#include "tst_tfrmmusteribilgi.moc"
