/*
 * Tests TfrmUyari and MesajGoster. The kind chooses at most one picture: 0 gives imgOlumlu, 1
 * gives imgDikkat, 2 gives imgUyari, and any other value gives none. The whenModal callback runs
 * while MesajGoster is blocked, so it copies what it sees into a Shown value for checking
 * afterwards. layout and copyButton build the dialog directly, to check its label and picture
 * placement and that the copy button fills the clipboard.
 */
#include "ModalDriver.h"

#include "common/ui/TfrmUyari.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// A snapshot of the modal window, filled inside the callback and compared only after MesajGoster
// has returned.
struct Shown {
    QString className;
    QString text;
    QStringList visiblePictures;
    bool stayOnTop = false;
    bool tool = false;
    QSize size;
};

} // namespace

class tst_TfrmUyari : public QObject
{
    Q_OBJECT

private slots:
    void mesajGoster_data();
    void mesajGoster();
    void layout();
    void copyButton();
};

void tst_TfrmUyari::mesajGoster_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("pictures");

    QTest::newRow("positive") << 0 << QStringList{QStringLiteral("imgOlumlu")};
    QTest::newRow("attention") << 1 << QStringList{QStringLiteral("imgDikkat")};
    QTest::newRow("warning") << 2 << QStringList{QStringLiteral("imgUyari")};
    QTest::newRow("other kind") << 3 << QStringList{};
    QTest::newRow("negative kind") << -1 << QStringList{};
}

void tst_TfrmUyari::mesajGoster()
{
    QFETCH(int, kind);
    QFETCH(QStringList, pictures);
    // The markup and the ampersand check that the label text comes back exactly as it was given.
    const QString text = QString::fromUtf8("Sipariş kaydedildi: <b>İĞŞ</b> & ok");

    Shown shown;
    whenModal([&shown](QWidget *modal) {
        shown.className = QString::fromLatin1(modal->metaObject()->className());
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("lblMesaj")))
            shown.text = label->text();
        for (const char *name : {"imgOlumlu", "imgDikkat", "imgUyari"}) {
            auto *picture = modal->findChild<QLabel *>(QString::fromLatin1(name));
            if (picture && picture->isVisible())
                shown.visiblePictures << QString::fromLatin1(name);
        }
        shown.stayOnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Masking with WindowType_Mask isolates the window type from the hint flags, so only a
        // Tool window passes.
        shown.tool = (modal->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
        shown.size = modal->size();
        // The button is clicked only when its text is "Tamam". Otherwise the window is closed so
        // MesajGoster still returns.
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("btnOk"));
        if (ok && ok->text() == QStringLiteral("Tamam"))
            ok->click();
        else
            modal->close();
    });
    MesajGoster(text, kind);

    QCOMPARE(shown.className, QStringLiteral("TfrmUyari"));
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.visiblePictures, pictures);
    QVERIFY(shown.stayOnTop);
    QVERIFY(shown.tool);
    QCOMPARE(shown.size, QSize(360, 257));
    // No modal window may remain once MesajGoster has returned.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TfrmUyari::layout()
{
    TfrmUyari dialog;
    dialog.setMessage(QStringLiteral("x"));
    dialog.setKind(TfrmUyari::Attention);
    dialog.show();
    // Waiting until the window is exposed makes the layout settle, so the geometry checks below
    // see real positions.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblMesaj"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pixelSize(), 13);

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
    QVERIFY(ok);
    QVERIFY(ok->isDefault());
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("imgDikkat"));
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    // The picture must sit inside the left 72 pixels, with the message label starting at or to the
    // right of that boundary.
    QVERIFY(picture->geometry().right() < 72);
    QVERIFY(label->geometry().left() >= 72);
}

void tst_TfrmUyari::copyButton()
{
    // The clipboard is seeded with other text, so a match afterwards proves that the button copied
    // the message.
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    TfrmUyari dialog;
    const QString text = QString::fromUtf8("Kopyalanacak mesaj: ŞĞİ");
    dialog.setMessage(text);
    dialog.show();
    auto *copy = dialog.findChild<QToolButton *>(QStringLiteral("btnCopy"));
    QVERIFY(copy);
    QVERIFY(copy->isVisible());
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // Copying must leave the dialog open.
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(tst_TfrmUyari)
#include "tst_tfrmuyari.moc"
