/*
 * Tests the product picture window `TfrmResim` and the parts it is built on.
 * `PictureDecoding::decode` turns a file name and its bytes into a still image, an animation, an
 * empty result or a broken one. `loadPictures` reads the TBLEVRAK rows of a code and adds one tab
 * page per picture. `PictureView` switches between a fitted size and the natural size when
 * clicked. A `ModelRowCursor` lets the window step through a search result. The store-backed tests
 * get their stores through `m_stores`, and those stores are filled by `fill`.
 */
#include "TestStore.h"

#include "DemoPicture.h"
#include "data/Migrations.h"
#include "data/RowSetModel.h"
#include "productinfo/ui/PictureDecoding.h"
#include "productinfo/ui/PictureView.h"
#include "productinfo/ui/ResultCursor.h"
#include "productinfo/ui/TfrmResim.h"

#include <QMovie>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>

using ProductPictures::Picture;
using ProductPictures::Type;
using PictureDecoding::Outcome;

namespace {

// Pictures built once at start-up. The decode table shows their sizes: BMP and PNG 64x48, JPG
// 320x240, and the GIF 48x36 with 3 frames.
const QByteArray Bmp = demoPicture(1);
const QByteArray Jpg = demoEncodedPicture(2, "JPG", 320, 240);
const QByteArray Png = demoEncodedPicture(3, "PNG");
const QByteArray Gif = demoAnimation(4, 48, 36, 3);
// 25 bytes that must fail to decode when read as JPG.
const QByteArray Broken = QByteArray("\xff\xd8\xff\xe0 not a picture at all", 25);

// BMP, JPG, GIF.   B-2: none.   C-3: PNG and a TIF.
// D-4: PNG, a broken JPG, a BMP after it.
void fill(Database &db)
{
    // The migrations create TBLEVRAK before the inserts. All rows are committed together at the
    // end.
    Migrations(db).apply();
    Database::Transaction tx(db);
    Database::Statement st(db, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?, ?, ?)"));
    // Insert order gives page order. A-1 gets BMP, JPG, GIF as pages 1 to 3, and D-4's broken JPG
    // is its second picture, which is why the expected error names "2. resmi".
    st.exec({QStringLiteral("A-1"), QStringLiteral("a1.BMP"), Bmp});
    st.exec({QStringLiteral("A-1"), QStringLiteral("a1.jpg"), Jpg});
    st.exec({QStringLiteral("A-1"), QStringLiteral("a1.GIF"), Gif});
    st.exec({QStringLiteral("C-3"), QStringLiteral("c3.PNG"), Png});
    // BMP bytes under a .tif name. The type comes from the name, so this page decodes to Empty.
    st.exec({QStringLiteral("C-3"), QStringLiteral("c3.tif"), Bmp});
    st.exec({QStringLiteral("D-4"), QStringLiteral("d4.PNG"), Png});
    st.exec({QStringLiteral("D-4"), QStringLiteral("d4.JPG"), Broken});
    st.exec({QStringLiteral("D-4"), QStringLiteral("d4.BMP"), Bmp});
    tx.commit();
}

// Tab captions of the window in page order.
QStringList captions(const TfrmResim &window)
{
    QStringList out;
    for (int i = 0; i < window.pages()->count(); ++i)
        out << window.pages()->tabText(i);
    return out;
}

// The search result as the grid holds it.
RowSet result()
{
    // B-2 is marked with IMG 0 and has no TBLEVRAK rows, so stepping onto it must leave zero
    // pages.
    RowSet rows(QStringList{QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("IMG")});
    rows.addRow({QStringLiteral("A-1"), QStringLiteral("BİRİNCİ"), 1});
    rows.addRow({QStringLiteral("B-2"), QStringLiteral("İKİNCİ"), 0});
    rows.addRow({QStringLiteral("C-3"), QStringLiteral("ÜÇÜNCÜ"), 1});
    return rows;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void threePicturesOneAnimated_data() { TestStore::addBackends(); }
    void threePicturesOneAnimated();
    void unknownTypeGivesEmptyPage_data() { TestStore::addBackends(); }
    void unknownTypeGivesEmptyPage();
    void brokenPictureKeepsPagesSoFar_data() { TestStore::addBackends(); }
    void brokenPictureKeepsPagesSoFar();
    void clickSwitchesFitAndNaturalSize();
    void walksTheResult_data();
    void walksTheResult();
    void withoutResultSetStaysPut_data() { TestStore::addBackends(); }
    void withoutResultSetStaysPut();

private:
    // Stores kept per backend name, so they outlive a single test function.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;
};

void TestPictures::decode_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::newRow("bmp") << "x.BMP" << Bmp << Outcome::Still << QSize(64, 48) << 1;
    QTest::newRow("jpg") << "x.JPG" << Jpg << Outcome::Still << QSize(320, 240) << 1;
    QTest::newRow("png") << "x.png" << Png << Outcome::Still << QSize(64, 48) << 1;
    QTest::newRow("animated gif") << "x.GIF" << Gif << Outcome::Animation << QSize(48, 36) << 3;
    QTest::newRow("tif: not shown") << "x.tif" << Bmp << Outcome::Empty << QSize(0, 0) << 0;
    QTest::newRow("broken jpg") << "x.JPG" << Broken << Outcome::Broken << QSize(0, 0) << 0;
    QTest::newRow("no bytes") << "x.PNG" << QByteArray() << Outcome::Broken << QSize(0, 0) << 0;
    // Read as the type says, never as what the bytes might be.
    QTest::newRow("png bytes named bmp") << "x.BMP" << Png << Outcome::Broken << QSize(0, 0) << 0;
}

void TestPictures::decode()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    // Guards the static JPG. If it had not been produced, the "jpg" row would silently test empty
    // input.
    QVERIFY(!Jpg.isEmpty());
    // The type is derived from the file name by `typeOf`, never sniffed from the bytes.
    const PictureDecoding::Result r = PictureDecoding::decode({fileName, ProductPictures::typeOf(fileName), bytes});
    QCOMPARE(int(r.outcome), int(outcome));
    QCOMPARE(r.image.size(), size);
    QCOMPARE(r.frames, frames);
    // A problem text is set exactly when the outcome is Broken.
    QCOMPARE(r.problem.isEmpty(), outcome != Outcome::Broken);
}

void TestPictures::threePicturesOneAnimated()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    TfrmResim window(db, QStringLiteral("A-1"), QStringLiteral("BİRİNCİ"));
    // Pages are built only by this call, not by the constructor.
    window.loadPictures();
    QCOMPARE(captions(window), (QStringList{QStringLiteral("Resim 1"), QStringLiteral("Resim 2"), QStringLiteral("Resim 3")}));
    QCOMPARE(window.pages()->currentIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(window.pages()->widget(i)->objectName(), QStringLiteral("Page%1").arg(i + 1));
        QCOMPARE(window.picture(i)->objectName(), QStringLiteral("Image%1").arg(i + 1));
        QCOMPARE(window.picture(i)->contextMenuPolicy(), Qt::NoContextMenu);
    }
    // Only the GIF page holds a QMovie. QTRY_VERIFY waits until the movie has moved past frame 0,
    // which shows it actually plays.
    QVERIFY(!window.picture(0)->movie());
    QVERIFY(!window.picture(1)->movie());
    QMovie *movie = window.picture(2)->movie();
    QVERIFY(movie);
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movie->frameCount(), 3);
    QTRY_VERIFY(movie->currentFrameNumber() > 0);
}

void TestPictures::unknownTypeGivesEmptyPage()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    TfrmResim window(db, QStringLiteral("C-3"), QStringLiteral("ÜÇÜNCÜ"));
    window.loadPictures();
    QCOMPARE(captions(window), (QStringList{QStringLiteral("Resim 1"), QStringLiteral("Resim 2")}));
    QVERIFY(!window.picture(0)->shownSize().isEmpty());
    // The TIF page exists but shows nothing.
    QVERIFY(window.picture(1)->shownSize().isEmpty());
}

void TestPictures::brokenPictureKeepsPagesSoFar()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    TfrmResim window(db, QStringLiteral("D-4"), QStringLiteral("DÖRDÜNCÜ"));
    // `loadPictures` throws at the first broken picture. Pages built before it remain, and the BMP
    // after it is never added, so one page is left.
    try {
        window.loadPictures();
        QFAIL("a broken picture must be reported");
    } catch (const PictureError &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("D-4 kodlu ürünün 2. resmi (d4.JPG) açılamadı: resim bozuk ya da JPG biçiminde değil."));
    }
    QCOMPARE(captions(window), QStringList{QStringLiteral("Resim 1")});
    QCOMPARE(window.pages()->currentIndex(), 0);
    QVERIFY(!window.picture(0)->shownSize().isEmpty());
}

void TestPictures::clickSwitchesFitAndNaturalSize()
{
    PictureView view;
    // The 160x120 view is smaller than the 320x240 JPG, so fitting must shrink the picture.
    view.resize(160, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage big = QImage::fromData(Jpg);
    view.showStill(big);
    QVERIFY(view.isFitted());
    QVERIFY(view.shownSize().width() <= view.viewport()->width());
    QVERIFY(view.shownSize().height() <= view.viewport()->height());
    // A click on the picture switches to natural size, and the picture widget is resized to the
    // image size.
    QTest::mouseClick(view.widget(), Qt::LeftButton);
    QVERIFY(!view.isFitted());
    QCOMPARE(view.shownSize(), big.size());
    QCOMPARE(view.widget()->size(), big.size());
    // A click on the viewport switches back to the fitted size.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(view.isFitted());
}

void TestPictures::walksTheResult_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    // Each case is added for sqlite and postgres. Example: starting on row 2 (C-3), the last of
    // three rows, a step of 1 stays on C-3 and reloads its 2 pages.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s forward to a product without pictures", backend) << b << 0 << 1 << "B-2" << "İKİNCİ" << 0;
        QTest::addRow("%s back", backend) << b << 2 << -1 << "B-2" << "İKİNCİ" << 0;
        QTest::addRow("%s forward on the last row stays and reloads", backend) << b << 2 << 1 << "C-3" << "ÜÇÜNCÜ" << 2;
        QTest::addRow("%s back on the first row stays and reloads", backend) << b << 0 << -1 << "A-1" << "BİRİNCİ" << 3;
    }
}

void TestPictures::walksTheResult()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, pages);
    RowSetModel model;
    model.setRowSet(result());
    QList<int> landed;
    // The callback records every row the cursor lands on.
    ModelRowCursor cursor(&model, start, [&](int row) { landed << row; });
    TfrmResim window(db, cursor.text(QStringLiteral("stok_kodu")), cursor.text(QStringLiteral("stok_adi")), &cursor);
    window.loadPictures();
    // A page to tell a reload from pages left standing.
    window.pages()->addTab(new QWidget, QStringLiteral("eski"));
    auto *button = window.findChild<QPushButton *>(QLatin1String(step > 0 ? "btnIleri" : "btnGeri"));
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window.stockCode(), code);
    QCOMPARE(window.stockName(), name);
    QCOMPARE(window.pages()->count(), pages);
    // Exactly one landing, clamped to rows 0..2. Example: start 0 with step -1 gives qBound(0, -1,
    // 2) = 0, so even at an edge the cursor reports its row.
    QCOMPARE(landed, QList<int>{qBound(0, start + step, 2)});
}

void TestPictures::withoutResultSetStaysPut()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    TfrmResim window(db, QStringLiteral("A-1"), QStringLiteral("BİRİNCİ"));
    // Without a cursor both step buttons are disabled. Calling `stepForward` directly also leaves
    // the code and its 3 pages as they were.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btnGeri"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btnIleri"))->isEnabled());
    window.loadPictures();
    window.stepForward();
    QCOMPARE(window.stockCode(), QStringLiteral("A-1"));
    QCOMPARE(window.pages()->count(), 3);
}

// A full application object is needed because widgets are shown and clicked.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
