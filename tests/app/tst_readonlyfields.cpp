#include "app/ui/TfrmListeMain.h"
#include "orders/OrderProcedures.h"
#include "orders/ui/TfrmSiparisBilgi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Read-only fields of the windows opened over the main window look read-only:
// the window's colour behind their text, not the white of a box to type into.
class TestReadOnlyFields : public QObject
{
    Q_OBJECT

    // The colour of a field's empty lower right corner, as drawn.
    static QColor background(QWidget *field)
    {
        const QImage image = field->grab().toImage();
        return image.pixelColor(image.width() - 6, image.height() - 6);
    }

    static RowSet shippingTypes()
    {
        RowSet rows({QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")});
        rows.addRow({Orders::noShippingChoice(), QString(), QString()});
        rows.addRow({QStringLiteral("ARAS KARGO"), QStringLiteral("Ertesi gün"), QStringLiteral("Alıcı ödemeli")});
        return rows;
    }

private slots:
    void shippingDialogShowsItsReadOnlyFieldsAsSuch();
};

// "Sipariş Bilgi" opened over the main window, as the basket opens it: "Detay"
// and the memo "Açıklama" are read-only and look it, focused or not; the
// typed shipping type of a customer without types stays a box to type into.
void TestReadOnlyFields::shippingDialogShowsItsReadOnlyFieldsAsSuch()
{
    TfrmListeMain window;
    window.FormCreate();
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TfrmSiparisBilgi::Hooks h;
    h.shippingTypes = [] { return shippingTypes(); };
    TfrmSiparisBilgi dialog(true, h, &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkTipi"))->setCurrentIndex(1);
    auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memSevkAciklama"));
    auto *detail = dialog.findChild<QLineEdit *>(QStringLiteral("edtSevkDetay"));
    QVERIFY(memo && detail);
    QVERIFY(memo->isReadOnly() && detail->isReadOnly());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Ertesi gün"));

    const QColor windowColour = dialog.palette().color(QPalette::Window);
    const QColor typingColour = QApplication::palette().color(QPalette::Base);
    QVERIFY(windowColour != typingColour);
    QCOMPARE(background(memo), windowColour);
    QCOMPARE(background(detail), windowColour);
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QCOMPARE(background(memo), windowColour);

    TfrmSiparisBilgi typed(false, {}, &window);
    typed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&typed));
    QLineEdit *typedBox = typed.findChild<QComboBox *>(QStringLiteral("cmbSevkTipi"))->lineEdit();
    QVERIFY(typedBox && !typedBox->isReadOnly());
    // Away from the box: a focused box has the focus colour.
    typed.findChild<QPushButton *>(QStringLiteral("btnIptal"))->setFocus();
    QTRY_VERIFY(!typedBox->hasFocus());
    QCOMPARE(background(typedBox), typingColour);
}

QTEST_MAIN(TestReadOnlyFields)
#include "tst_readonlyfields.moc"
