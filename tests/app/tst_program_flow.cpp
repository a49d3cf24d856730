// The program's windows driven together, offscreen: a salesman signs in,
// chooses a customer in the lookup, the main window shows that customer, a
// code typed into the search finds its product with the status icon, and
// Enter on it puts a quantity into the basket, where the line and its total
// show.

#include "../common/ModalDriver.h"
#include "app/ui/DernovaApplication.h"
#include "app/ui/ProgramWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/Format.h"
#include "common/Money.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "config/SavedProperties.h"
#include "config/TProperties.h"
#include "data/Database.h"
#include "data/TDataListeModul.h"
#include "lookup/TurkishFold.h"
#include "reports/ui/SaveToExcel.h"
#include "search/ui/SearchGrid.h"
#include "search/ui/SearchPage.h"

#include <QAction>
#include <QComboBox>
#include <QTableWidget>

#include <QLineEdit>
#include <QProcess>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QtTest>

namespace {

// The client brand: the storage name of the saved control properties.
const QString kBrand = QStringLiteral("Mirel");

// Answers every message dialog that opens while it lives (the demo store's
// overdue and due-today warnings about a chosen customer) and keeps their
// texts; closes the message windows of the start (the demo store's start
// message) and keeps theirs.
class MessageCloser
{
public:
    MessageCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *message = qobject_cast<TfrmUyari *>(modal)) {
                texts << message->message();
                message->accept();
            } else if (modal && modal->objectName() == QLatin1String("TfrmBildirim")) {
                if (auto *text = modal->findChild<QLabel *>(QStringLiteral("lblMesaj")))
                    messageWindows << text->text();
                qobject_cast<QDialog *>(modal)->accept();
            }
        });
        m_timer.start(0);
    }
    QStringList texts;
    QStringList messageWindows;

private:
    QTimer m_timer;
};

bool runAdmin(const QStringList &args)
{
    QProcess admin;
    admin.start(qEnvironmentVariable("DERNOVA_BIN_DIR") + QStringLiteral("/dernova-admin"), args);
    return admin.waitForFinished(120000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
}

} // namespace

class TestProgramFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void salesmanSignsInAndChoosesACustomer();
    void customerTerminalQuantities_data();
    void customerTerminalQuantities();

private:
    QTemporaryDir m_dir;
    QString m_store;
};

void TestProgramFlow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString store = m_dir.filePath(QStringLiteral("demo.db"));
    m_store = store;
    QVERIFY(runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), store, QStringLiteral("--demo"),
                      QStringLiteral("--products"), QStringLiteral("200")}));
    {
        // P01 is kept in tb_plasiyer with user type 3: whether a user chooses
        // customers follows Plasiyermi, not the type.
        Database db;
        ConnectionSettings settings;
        settings.database = store;
        db.open(settings);
        QCOMPARE(db.exec(QStringLiteral("UPDATE tb_plasiyer SET KULLANICITIPI = 3 WHERE plasiyer_giris_kodu = :code"),
                         {{QStringLiteral("code"), QStringLiteral("P01")}}),
                 1);
    }
    QVERIFY(runAdmin({QStringLiteral("write-ini"), QStringLiteral("--ini"), m_dir.filePath(QStringLiteral("Ayarlar.ini")),
                      QStringLiteral("--sqlite"), store, QStringLiteral("--login-kind"), QStringLiteral("0")}));
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    // The saved control properties live in the test's folder; a width of the
    // search grid was left there by an earlier run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QStringList columns;
    for (const GridColumn &c : SearchGrid::columns({}))
        columns << c.name;
    SavedProperties saved(kBrand);
    saved.setGridLayout(QStringLiteral("grdAramaView"), {QByteArrayLiteral("grdAramaViewStokAdi=333"), columns});
    QVERIFY(saved.sync());
    TurkishFold::install();
}

void TestProgramFlow::salesmanSignsInAndChoosesACustomer()
{
    auto *app = qobject_cast<DernovaApplication *>(qApp);
    QVERIFY(app);
    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, *app);
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);

    bool signInSeen = false;
    whenModalNamed(QStringLiteral("TfrmGirisEkrani"), [&](QWidget *dialog) {
        signInSeen = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(QStringLiteral("P01"));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGiris")), Qt::LeftButton);
    });
    QString chosen;
    whenModalNamed(QStringLiteral("TBaseRehberForm"), [&](QWidget *lookup) {
        // The salesman's own customers, filtered by a piece of the name typed
        // in lower case without Turkish letters.
        QTest::keyClicks(lookup->findChild<QLineEdit *>(QStringLiteral("cari_isim")), QStringLiteral("oto"));
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
        auto *grid = lookup->findChild<DataGrid *>(QStringLiteral("grdRehber"));
        if (!grid || grid->model()->rowCount() < 2)
            return; // the checks below then fail
        // "Excel'e Aktar" of the lookup grid saves it through the program's export.
        setSaveDialogExcelHook([this](QWidget *) { return m_dir.filePath(QStringLiteral("cariler.xls")); });
        grid->exportAction()->trigger();
        setSaveDialogExcelHook({});
        grid->setCurrentRow(1);
        chosen = grid->model()->index(1, 0).data().toString();
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });

    {
        MessageCloser warnings; // the start's due-date warnings and its message
        QVERIFY(window.FormShow());
        QCOMPARE(warnings.messageWindows.size(), 1);
        QVERIFY(warnings.messageWindows.first().contains(QStringLiteral("hoş geldiniz")));
    }
    QVERIFY(signInSeen);
    QVERIFY(appState().SignedIn);
    QVERIFY(!chosen.isEmpty());
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("cariler.xlsx"))).size() > 0);
    QCOMPARE(wiring.user().KullaniciKodu, QStringLiteral("P01"));
    QCOMPARE(wiring.user().CariKodu, chosen);
    QCOMPARE(window.panelText(0), QStringLiteral("Kodu : ") + chosen);
    QVERIFY(window.panelText(1).startsWith(QStringLiteral("Ünvanı : ")));
    QVERIFY(window.toolAction(QStringLiteral("btnCariRehber"))->isEnabled());
    // The order tab's balances open on last year and this one, not on today.
    auto *from = window.findChild<QDateEdit *>(QStringLiteral("dtBaslangic"));
    auto *to = window.findChild<QDateEdit *>(QStringLiteral("dtBitis"));
    QVERIFY(from && to);
    QCOMPARE(from->date(), QDate(QDate::currentDate().year() - 1, 1, 1));
    QCOMPARE(to->date(), QDate(QDate::currentDate().year(), 12, 31));

    // The saved width came back once the search grid existed.
    QCOMPARE(window.properties()->CompanyBr(), kBrand);
    auto *searchGrid = window.findChild<DataGrid *>(QStringLiteral("grdAramaView"));
    QVERIFY(searchGrid);
    QCOMPARE(searchGrid->columns().at(searchGrid->columnIndex(QStringLiteral("grdAramaViewStokAdi"))).width, 333);

    // A product code typed with its blanks and Enter: the row and its icon.
    const QString code = data.dbSirket.scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TBLSTSABIT")).toString();
    QVERIFY(!code.isEmpty());
    window.show();
    window.toolAction(QStringLiteral("btnArama"))->trigger();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
    QVERIFY(edit && edit->isVisible());
    QTest::keyClicks(edit, code.left(4) + u' ' + code.mid(4));
    QTest::keyClick(edit, Qt::Key_Return);
    auto *grid = window.findChild<DataGrid *>(QStringLiteral("grdAramaView"));
    QVERIFY(grid);
    // Every grid offers "Excel'e Aktar", the search grid only to staff.
    QCOMPARE(grid->exportAction()->objectName(), QStringLiteral("mnItemArama_Excel"));
    QVERIFY(!grid->exportAction()->isVisible());
    QVERIFY(DataGrid().exportAction()->isVisible());
    QVERIFY(grid->rowSet().rowCount() >= 1); // rows come in code order: the smallest code first
    QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), code);
    const QString status = grid->rowSet().value(0, QStringLiteral("stok_durum")).toString();
    const QModelIndex cell = grid->model()->index(0, grid->columnIndex(QStringLiteral("grdAramaViewStokDurumu")));
    QVERIFY(!status.isEmpty());
    QCOMPARE(qvariant_cast<QIcon>(cell.data(Qt::DecorationRole)).cacheKey(), SearchGrid::stockStatusIcon(status).cacheKey());
    QCOMPARE(data.dbSirket.scalar(QStringLiteral("SELECT KULLID FROM TB_ARAMA")).toString(), wiring.user().PlasiyerKodu);

    // A product with a price, sold by the piece, without a warning and not yet
    // in the basket: Enter, quantity 3, "Sepete Ekle".
    const QString product = data.dbSirket
                                .scalar(QStringLiteral(
                                            "SELECT MIN(s.STOK_KODU) FROM TBLSTSABIT s "
                                            "LEFT JOIN TB_STOKSABIT o ON o.STOK_KODU = s.STOK_KODU "
                                            "WHERE s.LISTE_FIAT > 0 AND s.BR1_PAYDA = 1 AND s.BR2_PAYDA <= 1 "
                                            "AND COALESCE(o.UYARI, '') = '' AND NOT EXISTS (SELECT 1 FROM TB_SEPET b "
                                            "WHERE b.stok_kodu = s.STOK_KODU AND b.cari_kodu = :c)"),
                                        {{QStringLiteral("c"), chosen}})
                                .toString();
    QVERIFY(!product.isEmpty());
    edit->clear();
    QTest::keyClicks(edit, product);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), product);
    bool entered = false;
    // An open earlier order of the product asks first.
    whenModalNamed(QStringLiteral("TfrmSorgu"), [](QWidget *question) {
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("btnYes")), Qt::LeftButton);
    }, 200);
    whenModalNamed(QStringLiteral("frmSiparisEkle"), [&](QWidget *dialog) {
        auto *quantity = dialog->findChild<QLineEdit *>(QStringLiteral("edtMiktar"));
        if (!quantity)
            return;
        entered = true;
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("3"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
    });
    grid->setFocus();
    grid->setCurrentRow(0);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(entered);

    window.toolAction(QStringLiteral("btnSepet"))->trigger();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSepet"));
    auto *basket = window.findChild<DataGrid *>(QStringLiteral("GridSepet"));
    QVERIFY(basket);
    // The client brand's captions reach all four price columns of the basket,
    // as they reach those of the search grid.
    const auto header = [](DataGrid *g, const char *column) {
        const int c = g->columnIndex(QLatin1String(column));
        return c < 0 ? QString() : g->model()->headerData(c, Qt::Horizontal).toString();
    };
    QCOMPARE(header(grid, "grdAramaViewNetMaliyet"), QStringLiteral("Maliyet"));
    QCOMPARE(header(grid, "grdAramaViewKDVDahilMaliyet"), QStringLiteral("Net Maliyet"));
    QCOMPARE(header(basket, "Grdv_Spt_NetFiyat"), QStringLiteral("Maliyet"));
    QCOMPARE(header(basket, "grdv_Spt_KDVNetFiyat"), QStringLiteral("Net Maliyet"));
    QCOMPARE(header(basket, "Grdv_Spt_NetToplam"), QStringLiteral("Toplam"));
    QCOMPARE(header(basket, "Grdv_Spt_KDVNetToplam"), QStringLiteral("Net Toplam"));
    int line = -1;
    for (int r = 0; r < basket->rowSet().rowCount(); ++r) {
        if (basket->rowSet().value(r, QStringLiteral("stok_kodu")).toString() == product)
            line = r;
    }
    QVERIFY(line >= 0);
    const auto amount = [&](const char *column) {
        return Money::fromVariant(basket->rowSet().value(line, QLatin1String(column))).value();
    };
    QCOMPARE(amount("miktar"), Money::fromInteger(3));
    QCOMPARE(amount("NETTOPLAM"), amount("NETMALIYET").multiplied(3).roundTo(2));
    const QModelIndex total = basket->model()->index(line, basket->columnIndex(QStringLiteral("Grdv_Spt_NetToplam")));
    QCOMPARE(total.data().toString(), Format::number(amount("NETTOPLAM"), QStringLiteral(",0.00;-,0.00")));
    auto *grand = window.findChild<QLineEdit *>(QStringLiteral("edtGenelToplam"));
    QVERIFY(grand);
    QVERIFY(grand->text() != QStringLiteral("0,00"));

    // Ctrl+M: the open baskets this salesman filled; choosing another
    // customer there shows that customer's basket at once.
    auto *ackSepetSecim = window.findChild<QAction *>(QStringLiteral("ackSepetSecim"));
    QVERIFY(ackSepetSecim);
    QCOMPARE(ackSepetSecim->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QString openBasket;
    whenModalNamed(QStringLiteral("TBaseRehberForm"), [&](QWidget *lookup) {
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
        auto *baskets = lookup->findChild<DataGrid *>(QStringLiteral("grdRehber"));
        for (int row = 0; baskets && row < baskets->model()->rowCount(); ++row) {
            const QString candidate = baskets->rowSet().value(row, QStringLiteral("cari_kodu")).toString();
            if (candidate != chosen) {
                baskets->setCurrentRow(row);
                openBasket = candidate;
                break;
            }
        }
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    ackSepetSecim->trigger();
    QVERIFY(!openBasket.isEmpty());
    QCOMPARE(wiring.user().CariKodu, openBasket);
    QCOMPARE(basket->rowSet().rowCount(),
             data.dbSirket.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"),
                                  {{QStringLiteral("c"), openBasket}})
                 .toInt());
    QVERIFY(basket->rowSet().rowCount() > 0);

    // "Alan Ayarları": unchecking "Bakiye" hides the balance columns of both
    // grids at once and stays on the salesman's row.
    auto *searchPage = window.findChild<SearchPage *>();
    QVERIFY(searchPage);
    QVERIFY(grid->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    QVERIFY(basket->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    // Multipliers with more decimals than the boxes' two show as they are
    // kept and stay untouched when only a column changes.
    QCOMPARE(data.dbSirket.exec(QStringLiteral("UPDATE tb_plasiyer SET kl_carpan = :c, kl_iskcarpan = :i "
                                               "WHERE plasiyer_giris_kodu = 'P01'"),
                                {{QStringLiteral("c"), QStringLiteral("1.125")}, {QStringLiteral("i"), QStringLiteral("0.8755")}}),
             1);
    bool saved = false;
    QString shownCarpan, shownIskCarpan;
    whenModalNamed(QStringLiteral("TfrmKolonAyar"), [&](QWidget *dialog) {
        shownCarpan = dialog->findChild<QLineEdit *>(QStringLiteral("edtCarpan"))->text();
        shownIskCarpan = dialog->findChild<QLineEdit *>(QStringLiteral("edtIskCarpan"))->text();
        auto *rows = dialog->findChild<QTableWidget *>(QStringLiteral("grdAyarlar"));
        for (int r = 0; rows && r < rows->rowCount(); ++r) {
            if (rows->verticalHeaderItem(r)->text() == QStringLiteral("Bakiye"))
                rows->item(r, 0)->setCheckState(Qt::Unchecked);
        }
        saved = true;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnKaydet")), Qt::LeftButton);
    });
    searchPage->menuAction(SearchPage::RowAction::FieldSettings)->trigger();
    QVERIFY(saved);
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    QVERIFY(!basket->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    QCOMPARE(data.dbSirket.scalar(QStringLiteral("SELECT kl_bakiye FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'"))
                 .toInt(),
             0);
    QCOMPARE(shownCarpan, QStringLiteral("1,125"));
    QCOMPARE(shownIskCarpan, QStringLiteral("0,8755"));
    const RowSet multipliers = data.dbSirket.query(
        QStringLiteral("SELECT kl_carpan, kl_iskcarpan FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'"));
    QCOMPARE(Money::fromVariant(multipliers.value(0, 0)), Money::parse(u"1.125"));
    QCOMPARE(Money::fromVariant(multipliers.value(0, 1)), Money::parse(u"0.8755"));

    // F3 is the main window's: it clears the search from another page and
    // brings the search page back.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.addPage(QStringLiteral("tabFinans"), new QWidget);
    QVERIFY(window.showPage(QStringLiteral("tabFinans")));
    QTest::keyClick(&window, Qt::Key_F3);
    QCOMPARE(window.currentPageName(), QStringLiteral("tabArama"));
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(grid->rowSet().rowCount(), 0);

    // Choosing another customer through the customer selection starts from
    // an empty search page.
    edit->setText(code);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(grid->rowSet().rowCount(), 1);

    // The product windows of the grid's menu are all there; "Cari Bazda Stok
    // Hareket" opens for the row's product with the newest fiscal year, and
    // "Tamam" brings the search back as it was.
    QVERIFY(searchPage->menuAction(SearchPage::RowAction::CustomerMovements)->isEnabled());
    // The hidden entries are usable where the client customisation shows them.
    for (const auto action : {SearchPage::RowAction::Complements, SearchPage::RowAction::StockMovements})
        QCOMPARE(searchPage->menuAction(action)->isEnabled(), searchPage->menuAction(action)->isVisible());
    QString movementCode;
    QString movementYear;
    whenModalNamed(QStringLiteral("TfrmStokHareket"), [&](QWidget *movements) {
        movementCode = movements->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text();
        movementYear = movements->findChild<QComboBox *>(QStringLiteral("cmbYil"))->currentText();
        QTest::mouseClick(movements->findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    });
    grid->setCurrentRow(0);
    searchPage->menuAction(SearchPage::RowAction::CustomerMovements)->trigger();
    QCOMPARE(movementCode, code);
    QCOMPARE(movementYear, QString::number(QDate::currentDate().year()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), code);
    QString other;
    whenModalNamed(QStringLiteral("TBaseRehberForm"), [&](QWidget *lookup) {
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
        auto *customers = lookup->findChild<DataGrid *>(QStringLiteral("grdRehber"));
        for (int row = 0; customers && row < customers->model()->rowCount(); ++row) {
            const QString candidate = customers->model()->index(row, 0).data().toString();
            if (candidate != chosen) {
                customers->setCurrentRow(row);
                other = candidate;
                break;
            }
        }
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    {
        MessageCloser warnings;
        window.toolAction(QStringLiteral("btnCariRehber"))->trigger();
    }
    QVERIFY(!other.isEmpty());
    QCOMPARE(wiring.user().CariKodu, other);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(grid->rowSet().rowCount(), 0);
    window.ProgramClose();
}

void TestProgramFlow::customerTerminalQuantities_data()
{
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<bool>("quantities");
    QTest::newRow("terminal 1, every right") << QStringLiteral("1") << true;
    QTest::newRow("terminal 2, no quantities") << QStringLiteral("2") << false;
}

// A customer's terminal rights reach the search grid: terminal 2 of
// 120.01.001 sees no quantity column, of any warehouse.
void TestProgramFlow::customerTerminalQuantities()
{
    QFETCH(QString, terminal);
    QFETCH(bool, quantities);
    QVERIFY(runAdmin({QStringLiteral("write-ini"), QStringLiteral("--ini"), m_dir.filePath(QStringLiteral("Ayarlar.ini")),
                      QStringLiteral("--sqlite"), m_store, QStringLiteral("--login-kind"), QStringLiteral("1"),
                      QStringLiteral("--terminal"), terminal}));
    appState() = AppState();
    auto *app = qobject_cast<DernovaApplication *>(qApp);
    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, *app);
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);
    whenModalNamed(QStringLiteral("TfrmGirisEkrani"), [&](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(QStringLiteral("120.01.001"));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGiris")), Qt::LeftButton);
    });
    {
        MessageCloser warnings; // the start's due-date warnings
        QVERIFY(window.FormShow());
    }
    QVERIFY(appState().SignedIn);
    QCOMPARE(wiring.user().TerninalNo, terminal.toInt());
    auto *grid = window.findChild<DataGrid *>(QStringLiteral("grdAramaView"));
    QVERIFY(grid);
    for (const char *name : {"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"})
        QVERIFY2(grid->isColumnVisible(QLatin1String(name)) == quantities, name);
    QVERIFY(grid->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu")));
    window.ProgramClose();
}

int main(int argc, char **argv)
{
    DernovaApplication app(argc, argv);
    TestProgramFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_flow.moc"
