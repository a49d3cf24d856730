// Banner benchmarks.
//
// Loading: on each store, 200 banner rows (100 left, 100 right) of about
// 200 KB JPEG each; the two banner areas load them at once in their own
// threads while a 10 ms timer ticks on the main thread, and the strip shows
// them (a change every 100 ms after the load).  Prints the load time and the
// longest gap between two ticks, from the start of the loads to one second
// after both ended.  The banner rows are removed again afterwards.
//
//   bench_banners [--sqlite PATH] [--pg-port PORT ...] [--rows N] [--kb N]
//
// Idle processor time: the real program signs in as a customer on the store
// of AYARLAR_INI (banners, footer and scrolling line switched on, as in the
// demo), waits five seconds and then measures its own processor time (user
// and system, /proc/self/stat) over the given seconds.
//
//   bench_banners --idle-ini AYARLAR_INI [--seconds 60] [--customer CODE] [--grab PNG]
//
// Runs offscreen.

#include "app/ui/DernovaApplication.h"
#include "app/ui/ProgramWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "data/TDataListeModul.h"
#include "lookup/TurkishFold.h"
#include "messaging/BannerArea.h"
#include "messaging/ui/BannerPicture.h"
#include "messaging/ui/BannerStrip.h"
#include "messaging/ui/MarqueeStatus.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <unistd.h>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

// A JPEG of noise of at least `bytes` bytes (noise hardly compresses).
QByteArray bigJpeg(int bytes, quint32 seed)
{
    // The generator keeps running across attempts, so a seed always yields the same picture. The
    // width grows by 40 from 320 until the encoded size reaches `bytes`; the height is width * 44
    // / 100, e.g. 320 x 140.
    QRandomGenerator random(seed);
    for (int width = 320;; width += 40) {
        QImage image(width, width * 44 / 100, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = random.generate() | 0xFF000000u;
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // Encoded at quality 85 into the in-memory buffer; its size decides whether the next,
        // wider attempt is needed.
        image.save(&buffer, "JPG", 85);
        if (out.size() >= bytes)
            return out;
    }
}

void fill(Database &db, int rows, int kb)
{
    // All banner rows are cleared first, so rows already on the store do not add to the count.
    db.exec(QStringLiteral("DELETE FROM TB_BANNER"));
    // Valid from midnight yesterday to five days ahead, so the rows are current whenever the
    // benchmark runs.
    const QString start = QDate::currentDate().addDays(-1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    const QString end = QDate::currentDate().addDays(5).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    // SQLite gets the ISO text; PostgreSQL gets a QDateTime parsed from the same text.
    const QVariant from = db.backend() == Backend::Sqlite ? QVariant(start) : QVariant(QDateTime::fromString(start, Qt::ISODate));
    const QVariant until = db.backend() == Backend::Sqlite ? QVariant(end) : QVariant(QDateTime::fromString(end, Qt::ISODate));
    Database::Transaction tx(db);
    Database::Statement add(db, QStringLiteral(
        "INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) VALUES (?, ?, ?, 'A', ?, ?, ?)"));
    for (int i = 0; i < rows; ++i)
        add.exec({i % 2 ? QStringLiteral("R") : QStringLiteral("L"), bigJpeg(kb * 1024, quint32(i + 1)),
                  QStringLiteral("T%1").arg(i), from, until, i});
    tx.commit();
}

void loading(BenchStores::Store &store, int rows, int kb)
{
    Database &db = *store.db;
    fill(db, rows, kb);
    // The total of stored picture bytes, printed in MB.
    const qint64 stored = db.scalar(QStringLiteral("SELECT SUM(LENGTH(RESIM)) FROM TB_BANNER")).toLongLong();

    BannerStrip strip;
    strip.resize(1600, BannerStrip::PictureHeight);
    strip.show();
    QTimer left, right;
    left.setInterval(100);
    right.setInterval(100);
    const ConnectionSettings settings = db.settings();
    BannerArea leftArea(BannerPlace::Left, &left, [settings] { return settings; });
    BannerArea rightArea(BannerPlace::Right, &right, [settings] { return settings; });
    // When an area's current entry changes, its side of the strip shows that picture, or an empty
    // one when there is none.
    QObject::connect(&leftArea, &BannerArea::currentChanged, [&] {
        strip.left()->setPicture(leftArea.current() ? leftArea.current()->picture : QByteArray());
    });
    QObject::connect(&rightArea, &BannerArea::currentChanged, [&] {
        strip.right()->setPicture(rightArea.current() ? rightArea.current()->picture : QByteArray());
    });

    QElapsedTimer clock;
    QTimer ticker;
    // A precise 10 ms timer on the main thread. longest keeps the largest interval between two
    // timeouts, so any stall of the event loop during the loads shows as a gap far above 10 ms.
    // The first gap is measured from the clock start.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    double last = 0;
    double longest = 0;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double now = msSince(clock);
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });
    int ended = 0;
    double loadMs = 0;
    QEventLoop loop;
    // Counts loadEnded from both areas. On the second, the load time is taken and the loop quits
    // one second later, so ticks after the load still count toward the longest gap.
    const auto done = [&] {
        if (++ended == 2) {
            loadMs = msSince(clock);
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        }
    };
    QObject::connect(&leftArea, &BannerArea::loadEnded, done);
    QObject::connect(&rightArea, &BannerArea::loadEnded, done);
    // The clock and ticker start before the areas' tick() calls, so the load time and the gaps
    // share one origin.
    clock.start();
    ticker.start();
    leftArea.tick();
    rightArea.tick();
    loop.exec();
    ticker.stop();
    out() << QStringLiteral("%1: %2 rows, %3 MB of pictures; loaded %4 + %5 entries in %6 ms; %7 ticks, "
                            "longest gap between two ticks of the 10 ms timer %8 ms")
                 .arg(store.label)
                 .arg(rows)
                 .arg(stored / 1048576.0, 0, 'f', 1)
                 .arg(leftArea.rotation().size())
                 .arg(rightArea.rotation().size())
                 .arg(loadMs, 0, 'f', 0)
                 .arg(ticks)
                 .arg(longest, 0, 'f', 1)
          << Qt::endl;
    // The rows are removed again, so the store is left without banners.
    db.exec(QStringLiteral("DELETE FROM TB_BANNER"));
}

// Processor time of this process so far, in seconds.
double processorSeconds()
{
    // Returns 0 when the file cannot be opened.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the program name in parentheses; utime and stime are
    // the 14th and 15th of the whole line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Cutting after the last ')' skips the program name, which may itself hold spaces or
    // parentheses. The list then starts at the 3rd field, so the 14th and 15th sit at indexes 11
    // and 12. Their sum of clock ticks is divided by ticks per second, e.g. 250 ticks at 100 per
    // second give 2.5 s.
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

int idle(DernovaApplication &app, const QString &ini, const QString &customer, int seconds, const QString &grab)
{
    // The config directory is set to the INI's folder before the data module and window are built.
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(QFileInfo(ini).absolutePath()));
    TurkishFold::install();
    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, app);
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);
    {
        QTimer helper;
        // Every 10 ms the active modal widget is checked. The sign-in form gets the customer code
        // and a fixed password, then a click; any other dialog is accepted, so prompts during
        // start-up do not hold FormShow().
        QObject::connect(&helper, &QTimer::timeout, [customer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("TfrmGirisEkrani")) {
                modal->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(customer);
                modal->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
                modal->findChild<QPushButton *>(QStringLiteral("btnGiris"))->click();
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->accept();
            }
        });
        // helper lives only in this block, so after FormShow() returns no more dialogs are
        // answered.
        helper.start(10);
        if (!window.FormShow()) {
            out() << "the sign-in failed" << Qt::endl;
            return 1;
        }
    }
    window.resize(1920, 1080);
    window.show();
    QEventLoop loop;
    // A five-second warm-up before measuring; the same loop object is reused for the measured
    // period.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!grab.isEmpty())
        window.grab().save(grab);
    auto *strip = window.findChild<BannerStrip *>();
    auto *marquee = window.findChild<MarqueeStatus *>();
    // Processor time is the difference of two readings around the measured period. The percentage
    // is used / wall * 100, e.g. 0.6 s over 60 s gives 1.00 % of one core.
    const double before = processorSeconds();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double used = processorSeconds() - before;
    const double wall = clock.elapsed() / 1000.0;
    out() << QStringLiteral("idle program, banners %1 (left picture %2), scrolling line \"%3\" running %4: "
                            "%5 s of processor time in %6 s = %7 % of one core")
                 .arg(strip && strip->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                 .arg(strip && strip->left()->hasPicture() ? QStringLiteral("loaded") : QStringLiteral("empty"))
                 .arg(marquee ? marquee->caption().left(30) : QString())
                 .arg(marquee && marquee->isRunning() ? QStringLiteral("yes") : QStringLiteral("no"))
                 .arg(used, 0, 'f', 2)
                 .arg(wall, 0, 'f', 1)
                 .arg(100.0 * used / wall, 0, 'f', 2)
          << Qt::endl;
    window.ProgramClose();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application object exists, so the offscreen platform is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DernovaApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // This program's defaults: database dernova_bench_banners and 200 products for a new store.
    BenchStores stores(parser, QStringLiteral("dernova_bench_banners"), QStringLiteral("200"));
    const QCommandLineOption rows(QStringLiteral("rows"), QStringLiteral("Banner rows."), QStringLiteral("n"),
                                  QStringLiteral("200"));
    const QCommandLineOption kb(QStringLiteral("kb"), QStringLiteral("Size of a picture in KB."), QStringLiteral("n"),
                                QStringLiteral("200"));
    const QCommandLineOption idleIni(QStringLiteral("idle-ini"), QStringLiteral("Ayarlar.ini of the idle run."),
                                     QStringLiteral("path"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Seconds measured idle."),
                                     QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption customer(QStringLiteral("customer"), QStringLiteral("Customer of the idle run."),
                                      QStringLiteral("code"), QStringLiteral("120.01.001"));
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("PNG of the main window after the warm-up."),
                                  QStringLiteral("path"));
    parser.addOptions({rows, kb, idleIni, seconds, customer, grab});
    parser.process(app);
    // --idle-ini switches to the idle measure only; the store options are not used then.
    if (parser.isSet(idleIni))
        return idle(app, parser.value(idleIni), parser.value(customer), parser.value(seconds).toInt(),
                    parser.value(grab));
    try {
        if (!stores.open())
            return 1;
        // Every store gets the same row count and picture size. Anything thrown as std::exception
        // ends the run with exit code 1.
        for (BenchStores::Store &store : stores.stores())
            loading(store, parser.value(rows).toInt(), parser.value(kb).toInt());
    } catch (const std::exception &e) {
        out() << "error: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
