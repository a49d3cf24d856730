#include "../common/ModalDriver.h"
#include "TestStore.h"

#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/OperationsPanel.h"
#include "data/Migrations.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// The sales-support page: its tool button, its "İşlemler" tab and the staff
// windows its buttons open.
class TestSalesSupport : public QObject
{
    Q_OBJECT

private slots:
    void pageAndButtons();
    void wordListOpensFromItsButton_data() { TestStore::addBackends(); }
    void wordListOpensFromItsButton();
};

void TestSalesSupport::pageAndButtons()
{
    TfrmListeMain window;
    Database db;
    SalesSupportWiring wiring(window, db);
    wiring.install();
    wiring.install();
    QCOMPARE(window.page(QStringLiteral("tabSatisDestek")), wiring.page());
    QCOMPARE(wiring.tabs()->count(), 1);
    QCOMPARE(wiring.tabs()->tabText(0), QStringLiteral("İşlemler"));
    QCOMPARE(wiring.operations()->buttonNames(),
             (QStringList{"btnMuadil", "btnTamamlayici", "btnRobot"}));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnMuadil"))->text(), QStringLiteral("Muadil Ürün Tanımlama"));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnTamamlayici"))->text(),
             QStringLiteral("Tamamlayıcı Ürün Tanımlama"));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnRobot"))->text(), QStringLiteral("Robot Kelime Kayıtları"));
    // A later tab and button join the same page.
    wiring.tabs()->addTab(new QWidget, QStringLiteral("Sipariş Onay"));
    int pressed = 0;
    wiring.operations()->addButton(QStringLiteral("btnOther"), QStringLiteral("Başka"), [&] { ++pressed; });
    QTest::mouseClick(wiring.operations()->button(QStringLiteral("btnOther")), Qt::LeftButton);
    QCOMPARE(pressed, 1);
    QCOMPARE(wiring.tabs()->count(), 2);

    window.showPage(QStringLiteral("tabArama"));
    window.toolAction(QStringLiteral("btnSatisDestek"))->trigger();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSatisDestek"));
}

void TestSalesSupport::wordListOpensFromItsButton()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    TfrmListeMain window;
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    QString opened;
    bool inserting = false;
    whenModal([&](QWidget *modal) {
        opened = modal->objectName();
        inserting = modal->findChild<QPushButton *>(QStringLiteral("btnSave"))
            && modal->findChild<QPushButton *>(QStringLiteral("btnSave"))->isEnabled();
        modal->close();
    });
    QTest::mouseClick(wiring.operations()->button(QStringLiteral("btnRobot")), Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("TfrmRobot"));
    QVERIFY(inserting);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestSalesSupport)
#include "tst_salessupport.moc"
