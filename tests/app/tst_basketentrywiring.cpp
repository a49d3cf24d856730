#include "../common/ModalDriver.h"
#include "../orders/BasketFixture.h"

#include "app/ui/BasketWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "orders/ui/BasketPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace BasketFixture;

namespace {

// Answers every message window that opens while it lives, keeping the texts.
class MessageCloser
{
public:
    MessageCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *message = qobject_cast<TfrmUyari *>(QApplication::activeModalWidget())) {
                texts << message->message();
                message->accept();
            }
        });
        m_timer.start(0);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

QLineEdit *edit(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Types into a box as a user does: the old text selected and replaced.
void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// The basket page in the main window with the order-line entry behind its
// "Miktar Değiştir": a salesman with the pocket-discount and special-price
// rights changes one line of the customer's basket.
class TestBasketEntryWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        BasketWiring *wiring;

        explicit Window(Database &db)
        {
            user.KullaniciKodu = QStringLiteral("P01");
            user.KullaniciTipi = 1;
            user.Plasiyermi = QStringLiteral("E");
            user.PlasiyerKodu = QStringLiteral("P01");
            user.CariKodu = Customer;
            user.TerninalNo = 1;
            user.CepIsk = true;
            user.IsOzelFiyat = true;
            wiring = new BasketWiring(window, db, user, {});
            wiring->install(nullptr);
            window.show();
            appState().SignedIn = true;
            // The basket's tool button brings the page up with the basket read.
            window.toolAction(QStringLiteral("btnSepet"))->trigger();
        }
        ~Window() { appState().SignedIn = false; }

        // "Miktar Değiştir" on the basket row of the product.
        void changeLine(const QString &code)
        {
            DataGrid *grid = wiring->page()->grid();
            const int row = rowOfCode(grid->rowSet(), code);
            QVERIFY(row >= 0);
            grid->setCurrentRow(row);
            auto *action = wiring->page()->findChild<QAction *>(QStringLiteral("mnMiktarDegistir"));
            QVERIFY(action);
            action->trigger();
        }
    };

    // The line B of the fixture as another program left it: more decimals
    // than the dialog's boxes show.
    static void fillWithFineValues(Database &db)
    {
        BasketFixture::fill(db);
        db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET CEPISK_KISIT = 15 WHERE STOK_KODU = 'OC1234'"));
        QCOMPARE(db.exec(QStringLiteral("UPDATE TB_SEPET SET miktar = :m, cep_isk = :c, OZELFIYAT = :o, sp_not = :n "
                                        "WHERE cari_kodu = :cari AND stok_kodu = 'OC1234'"),
                         {{QStringLiteral("m"), QStringLiteral("2.5")},
                          {QStringLiteral("c"), QStringLiteral("2.125")},
                          {QStringLiteral("o"), QStringLiteral("12.3456")},
                          {QStringLiteral("n"), QStringLiteral("ACİL")},
                          {QStringLiteral("cari"), Customer}}),
                 1);
    }

    static RowSet lineB(Database &db)
    {
        return db.query(QStringLiteral("SELECT miktar, cep_isk, OZELFIYAT, sp_not FROM TB_SEPET "
                                       "WHERE cari_kodu = :c AND stok_kodu = 'OC1234'"),
                        {{QStringLiteral("c"), Customer}});
    }

private slots:
    void updateKeepsWhatWasNotChanged_data();
    void updateKeepsWhatWasNotChanged();
    void outOfRangePriceIsRefused_data();
    void outOfRangePriceIsRefused();
};

void TestBasketEntryWiring::updateKeepsWhatWasNotChanged_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("box");   // the box the user types into; empty: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("cepIsk");
    QTest::addColumn<QString>("ozelFiyat");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s: nothing typed", b) << backend << QString() << QString() << "2.5" << "2.125" << "12.3456";
        QTest::addRow("%s: quantity", b) << backend << "edtMiktar" << "4" << "4" << "2.125" << "12.3456";
        QTest::addRow("%s: pocket discount", b) << backend << "edtCepIskonto" << "5" << "2.5" << "5" << "12.3456";
        QTest::addRow("%s: special price", b) << backend << "edtOzelFiyat" << "15,5" << "2.5" << "2.125" << "15.5";
        QTest::addRow("%s: price", b) << backend << "edtFiyat" << "200" << "2.5" << "8.55" << "12.3456";
    }
}

// "Sepeti Güncelle" writes what the user changed and leaves the rest of the
// row as it was stored, decimals included.
void TestBasketEntryWiring::updateKeepsWhatWasNotChanged()
{
    DERNOVA_STORE(store);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, miktar);
    QFETCH(QString, cepIsk);
    QFETCH(QString, ozelFiyat);
    Database &db = store.db();
    fillWithFineValues(db);
    Window w(db);

    QString shownQuantity, shownDiscount, shownSpecial, action;
    whenModalNamed(QStringLiteral("frmSiparisEkle"), [&](QWidget *dialog) {
        shownQuantity = edit(dialog, "edtMiktar")->text();
        shownDiscount = edit(dialog, "edtCepIskonto")->text();
        shownSpecial = edit(dialog, "edtOzelFiyat")->text();
        action = button(dialog, "btnSepeteEkle")->text();
        if (!box.isEmpty())
            retype(edit(dialog, box.toLatin1().constData()), typed);
        QTest::mouseClick(button(dialog, "btnSepeteEkle"), Qt::LeftButton);
    });
    w.changeLine(QStringLiteral("OC1234"));
    QCOMPARE(action, QStringLiteral("Sepeti Güncelle"));
    QVERIFY(!QApplication::activeModalWidget());
    // The boxes show what is stored.
    QCOMPARE(shownQuantity, QStringLiteral("2,5"));
    QCOMPARE(shownDiscount, QStringLiteral("2,125"));
    QCOMPARE(shownSpecial, QStringLiteral("12,3456"));

    const RowSet row = lineB(db);
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(Money::fromVariant(row.value(0, 0)), Money::parse(miktar));
    QCOMPARE(Money::fromVariant(row.value(0, 1)), Money::parse(cepIsk));
    QCOMPARE(Money::fromVariant(row.value(0, 2)), Money::parse(ozelFiyat));
    QCOMPARE(row.value(0, 3).toString(), QStringLiteral("ACİL"));
    // The basket page shows the row again.
    const RowSet shown = w.wiring->page()->grid()->rowSet();
    QCOMPARE(Money::fromVariant(shown.value(rowOfCode(shown, QStringLiteral("OC1234")), QStringLiteral("miktar"))),
             Money::parse(miktar));
}

void TestBasketEntryWiring::outOfRangePriceIsRefused_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const QString price = QStringLiteral("Fiyat 0 ile net fiyat (218,69 TL) arasında olmalı.");
    const QString discount = QStringLiteral("İskonto 0 ile 100 arasında olmalı.");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s: price beyond any amount", b) << backend << "edtFiyat" << "9999999999999999" << price;
        QTest::addRow("%s: huge price", b) << backend << "edtFiyat" << "99999999999999" << price;
        QTest::addRow("%s: large price", b) << backend << "edtFiyat" << "9999999999" << price;
        QTest::addRow("%s: price above net", b) << backend << "edtFiyat" << "218,70" << price;
        QTest::addRow("%s: huge discount", b) << backend << "edtCepIskonto" << "99999999999999" << discount;
        QTest::addRow("%s: discount above 100", b) << backend << "edtCepIskonto" << "100,01" << discount;
    }
}

// A price or discount out of range typed into the order-line dialog is
// refused with a message before anything is worked out from it; the dialog
// stays open and writes nothing until the user cancels.
void TestBasketEntryWiring::outOfRangePriceIsRefused()
{
    DERNOVA_STORE(store);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    Database &db = store.db();
    fillWithFineValues(db);
    Window w(db);

    MessageCloser messages;
    bool openAfterEnter = false;
    bool openAfterClick = false;
    qsizetype told1 = 0;
    whenModalNamed(QStringLiteral("frmSiparisEkle"), [&](QWidget *dialog) {
        QLineEdit *field = edit(dialog, box.toLatin1().constData());
        QVERIFY(field->isVisible());
        // Enter in the box: told once, the dialog stays.
        retype(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        told1 = messages.texts.size();
        openAfterEnter = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        // "Sepeti Güncelle" with the value still there: told again.
        QTest::mouseClick(button(dialog, "btnSepeteEkle"), Qt::LeftButton);
        openAfterClick = dialog->isVisible();
        QTest::mouseClick(button(dialog, "btnIptal"), Qt::LeftButton);
    });
    w.changeLine(QStringLiteral("OC1234"));
    QVERIFY(openAfterEnter);
    QVERIFY(openAfterClick);
    QCOMPARE(told1, 1);
    QVERIFY(messages.texts.size() >= 2);
    for (const QString &text : std::as_const(messages.texts))
        QCOMPARE(text, told);
    QVERIFY(!QApplication::activeModalWidget());

    const RowSet row = lineB(db);
    QCOMPARE(Money::fromVariant(row.value(0, 0)), Money::parse(u"2.5"));
    QCOMPARE(Money::fromVariant(row.value(0, 1)), Money::parse(u"2.125"));
    QCOMPARE(Money::fromVariant(row.value(0, 2)), Money::parse(u"12.3456"));
}

QTEST_MAIN(TestBasketEntryWiring)
#include "tst_basketentrywiring.moc"
