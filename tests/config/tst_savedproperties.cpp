/*
 * Tests SavedProperties, a QSettings-backed store of check-box states and grid layouts keyed by
 * name, along with storeSavedProperties and restoreSavedProperties, which copy that state between
 * a widget tree and the store. Page builds one fixed tree of three check boxes and two grids. A
 * test stores from one Page, destroys it, restores into a new Page, then checks the returned count
 * and each widget. Only the grids named in kGrids take part. A grid layout is saved as header
 * state plus column names. When the column names change, the saved layout is not applied.
 */
#include "common/ui/DataGrid.h"
#include "config/SavedProperties.h"
#include "config/ui/SavedPropertiesUi.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The order-approval options and two grids, in their designed state.
struct Page
{
    QWidget root;
    // Owned by root through the parent argument; the pointers are only for access.
    QCheckBox *chkKilit;
    QCheckBox *chkMesaj;
    QCheckBox *chkSes;
    DataGrid *grdAramaView;
    QTableView *grdOnayView;
    // Gives grdOnayView four columns and no rows.
    QStandardItemModel model{0, 4};

    // The default search columns; changedColumnsKeepTheirLayout passes a list that differs in the
    // middle column.
    explicit Page(const QStringList &searchColumns = {QStringLiteral("grdAramaViewStokKodu"),
                                                      QStringLiteral("grdAramaViewStokAdi"),
                                                      QStringLiteral("grdAramaViewBakiye")})
    {
        auto *layout = new QVBoxLayout(&root);
        chkKilit = new QCheckBox(QStringLiteral("Kilitli"), &root);
        // The object names are the same strings storeRoundTrip uses as keys.
        chkKilit->setObjectName(QStringLiteral("chkKilit"));
        chkMesaj = new QCheckBox(QStringLiteral("Mesaj"), &root);
        chkMesaj->setObjectName(QStringLiteral("chkMesaj"));
        // chkMesaj starts checked, so a restore that changes nothing can be told apart from one
        // that clears it.
        chkMesaj->setChecked(true);
        chkSes = new QCheckBox(QStringLiteral("Ses"), &root);
        chkSes->setObjectName(QStringLiteral("chkSes"));
        grdAramaView = new DataGrid(&root);
        grdAramaView->setObjectName(QStringLiteral("grdAramaView"));
        QList<GridColumn> columns;
        for (const QString &name : searchColumns)
            columns.append({.name = name, .caption = name, .width = 60});
        grdAramaView->setColumns(columns);
        grdOnayView = new QTableView(&root);
        grdOnayView->setObjectName(QStringLiteral("grdOnayView"));
        grdOnayView->setModel(&model);
        for (QWidget *w : {static_cast<QWidget *>(chkKilit), static_cast<QWidget *>(chkMesaj),
                           static_cast<QWidget *>(chkSes), static_cast<QWidget *>(grdAramaView),
                           static_cast<QWidget *>(grdOnayView)})
            layout->addWidget(w);
    }
};

// The grids passed to store and restore; grids not listed are left alone.
const QStringList kGrids = {QStringLiteral("grdAramaView"), QStringLiteral("grdOnayView")};

} // namespace

class TestSavedProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storeRoundTrip();
    void userScopeStoreIsNamedAfterTheBrand_data();
    void userScopeStoreIsNamedAfterTheBrand();
    void controlsRoundTrip();
    void nothingStoredChangesNothing();
    void changedColumnsKeepTheirLayout();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Each test gets a new temporary directory, so this file starts missing.
    QString file() const { return m_dir->filePath(QStringLiteral("props.ini")); }
};

void TestSavedProperties::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSavedProperties::storeRoundTrip()
{
    {
        // The inner scope destroys this QSettings before the file is opened again below.
        QSettings settings(file(), QSettings::IniFormat);
        SavedProperties store(settings);
        QVERIFY(!store.checked(QStringLiteral("chkKilit")));
        QVERIFY(!store.gridLayout(QStringLiteral("grdAramaView")));
        store.setChecked(QStringLiteral("chkKilit"), true);
        store.setChecked(QStringLiteral("chkSes"), false);
        store.setGridLayout(QStringLiteral("grdAramaView"),
                            {QByteArray("\x00\xff state", 8), {QStringLiteral("a"), QStringLiteral("b")}});
        QVERIFY(store.sync());
    }
    QSettings settings(file(), QSettings::IniFormat);
    SavedProperties store(settings);
    QCOMPARE(store.checked(QStringLiteral("chkKilit")), std::optional<bool>(true));
    QCOMPARE(store.checked(QStringLiteral("chkSes")), std::optional<bool>(false));
    // A key never set yields an empty optional, which is not the same as false.
    QVERIFY(!store.checked(QStringLiteral("chkMesaj")));
    const auto layout = store.gridLayout(QStringLiteral("grdAramaView"));
    QVERIFY(layout);
    QCOMPARE(layout->state, QByteArray("\x00\xff state", 8));
    QCOMPARE(layout->columns, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

void TestSavedProperties::userScopeStoreIsNamedAfterTheBrand_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Mirel") << "Mirel" << "Dernova/Mirel";
    // With an empty brand the file name falls back to the default name shown in the expected path.
    QTest::newRow("no brand") << "" << "Dernova/Dernova";
}

void TestSavedProperties::userScopeStoreIsNamedAfterTheBrand()
{
    QFETCH(QString, brand);
    QFETCH(QString, fileName);
    // Both formats are redirected to the temporary directory, so the user-scope store never
    // touches real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    {
        SavedProperties store(brand);
        QCOMPARE(store.settings().scope(), QSettings::UserScope);
        QVERIFY2(store.settings().fileName().startsWith(m_dir->path()), qPrintable(store.settings().fileName()));
        QVERIFY2(store.settings().fileName().contains(fileName), qPrintable(store.settings().fileName()));
        store.setChecked(QStringLiteral("chkMesaj"), true);
        QVERIFY(store.sync());
    }
    // A new store with the same brand must find the value the first one synced.
    SavedProperties again(brand);
    QCOMPARE(again.checked(QStringLiteral("chkMesaj")), std::optional<bool>(true));
}

void TestSavedProperties::controlsRoundTrip()
{
    QSettings settings(file(), QSettings::IniFormat);
    SavedProperties store(settings);
    {
        Page page;
        page.chkKilit->setChecked(true);
        page.chkMesaj->setChecked(false);
        page.chkSes->setChecked(true);
        page.grdAramaView->setColumnWidth(1, 123);
        page.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), false);
        page.grdOnayView->setColumnHidden(1, true);
        page.grdOnayView->setColumnWidth(3, 77);
        // 5 counts the three check boxes plus the two grids.
        QCOMPARE(storeSavedProperties(&page.root, store, kGrids), 5);
    }
    Page page;
    // What the switches decided in this run stays: the widths come back, the
    // shown columns do not.
    page.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewStokAdi"), false);
    QCOMPARE(restoreSavedProperties(&page.root, store, kGrids), 5);
    QVERIFY(page.chkKilit->isChecked());
    QVERIFY(!page.chkMesaj->isChecked());
    QVERIFY(page.chkSes->isChecked());
    // Column 0 was never resized, so it keeps 60.
    QCOMPARE(page.grdAramaView->columnWidth(0), 60);
    // The saved layout had hidden Bakiye, yet it stays visible because restored column visibility
    // is ignored.
    QVERIFY(page.grdAramaView->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    QVERIFY(!page.grdAramaView->isColumnVisible(QStringLiteral("grdAramaViewStokAdi")));
    // StokAdi is shown again, then its saved width of 123 is checked.
    page.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewStokAdi"), true);
    QCOMPARE(page.grdAramaView->columnWidth(1), 123);
    // For the plain QTableView, hidden columns and widths both come back from the stored header
    // state.
    QVERIFY(page.grdOnayView->isColumnHidden(1));
    QCOMPARE(page.grdOnayView->columnWidth(3), 77);
}

void TestSavedProperties::nothingStoredChangesNothing()
{
    QSettings settings(file(), QSettings::IniFormat);
    SavedProperties store(settings);
    Page page;
    // With nothing stored, restore reports 0 and every widget keeps its designed state.
    QCOMPARE(restoreSavedProperties(&page.root, store, kGrids), 0);
    QVERIFY(page.chkMesaj->isChecked());
    QVERIFY(!page.chkKilit->isChecked());
    QCOMPARE(page.grdAramaView->columnWidth(1), 60);
}

void TestSavedProperties::changedColumnsKeepTheirLayout()
{
    QSettings settings(file(), QSettings::IniFormat);
    SavedProperties store(settings);
    {
        Page page;
        page.grdAramaView->setColumnWidth(0, 150);
        storeSavedProperties(&page.root, store, kGrids);
    }
    Page page({QStringLiteral("grdAramaViewStokKodu"), QStringLiteral("grdAramaViewYeni"),
               QStringLiteral("grdAramaViewBakiye")});
    // The three check boxes only.
    QCOMPARE(restoreSavedProperties(&page.root, store, {QStringLiteral("grdAramaView")}), 3);
    // The width of 150 is not applied, because the saved column names no longer match.
    QCOMPARE(page.grdAramaView->columnWidth(0), 60);
}

QTEST_MAIN(TestSavedProperties)
#include "tst_savedproperties.moc"
