// Search benchmark: a fixed mix of product searches through the real ap_Liste
// for one customer, on a demo store of one million products.
//
//   bench_search [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//                [--pg-database NAME]] [--products N] [--customer CODE]
//                [--searches N] [--rounds N] [--large-group | --small-only]
//
// A store that is not there yet is made with "dernova-admin create --demo";
// an existing one (by path or database name) is reused.  The mix is drawn
// with a fixed seed from the store's own products: quick-search texts of 3 to
// 12 characters taken from codes and OEM numbers, manufacturer codes typed
// with blanks and with dashes, a supplier brand, a vehicle brand and model, a
// main group and a combination.  For every kind it prints the median and the
// 95th percentile in milliseconds, and for the kinds with a text the same
// search done as a plain LIKE '%text%' scan of the product master.  Before the
// mixes it holds a 10,000-row result as a row set and prints the resident
// memory.  Last it searches the largest main group alone (some 150,000 priced
// rows) in a child process per store, so that each store's memory peak is its
// own: the time until the grid's model can show its first rows, the time
// until it holds every row, and the peak resident memory (VmHWM).

#include "common/MemoryTuning.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RowSet.h"
#include "data/RowSetModel.h"
#include "lookup/TurkishFold.h"
#include "search/SearchIndex.h"
#include "search/SearchKey.h"
#include "productinfo/EquivalentStock.h"
#include "search/SearchProcedures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <malloc.h>
#include <cmath>
#include <functional>
#include <list>
#include <optional>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// VmRSS / VmHWM of this process in MB.
double memoryMb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

struct Search
{
    SearchParameters params;
    QString likeText; // the raw quick-search text; empty: no LIKE comparison
};

struct Kind
{
    QString name;
    QList<Search> searches;
};

struct Figures
{
    QList<double> ms;
    QList<double> likeMs;
    QList<int> rows;
};

// Draws the mix from the store's products with a fixed seed.
class MixBuilder
{
public:
    MixBuilder(Database &db, QString customer, int perKind)
        : m_db(db)
        , m_customer(std::move(customer))
        , m_perKind(perKind)
        , m_random(20250601)
    {
    }

    QList<Kind> build()
    {
        QList<Kind> kinds;
        kinds << textKind(QStringLiteral("metin 3 karakter"), 3, 3) << textKind(QStringLiteral("metin 4-6 karakter"), 4, 6)
              << textKind(QStringLiteral("metin 7-12 karakter"), 7, 12)
              << codeKind(QStringLiteral("kod boşluklu"), u' ') << codeKind(QStringLiteral("kod tireli"), u'-');
        Kind brand{QStringLiteral("tedarikçi"), {}};
        Kind vehicle{QStringLiteral("araç marka+model"), {}};
        Kind group{QStringLiteral("ana grup"), {}};
        Kind combo{QStringLiteral("kombinasyon"), {}};
        for (int i = 0; i < m_perKind; ++i) {
            const RowSet p = product();
            Search s;
            s.params.CARIKOD = m_customer;
            s.params.MARKA = p.value(0, QStringLiteral("MARKA")).toString();
            brand.searches << s;

            Search v;
            v.params.CARIKOD = m_customer;
            v.params.ARACMARKA = p.value(0, QStringLiteral("ARAC_MARKA")).toString();
            v.params.ARACMODEL = p.value(0, QStringLiteral("ARAC_MODEL")).toString();
            vehicle.searches << v;

            Search g;
            g.params.CARIKOD = m_customer;
            g.params.ANAGRUP = p.value(0, QStringLiteral("GRUP_KODU")).toString() + u'%';
            group.searches << g;

            Search c = v;
            c.params.MARKA = s.params.MARKA;
            c.params.ANAGRUP = g.params.ANAGRUP;
            combo.searches << c;
        }
        kinds << brand << vehicle << group << combo;
        return kinds;
    }

private:
    // A product with a vehicle and OEM numbers, picked at a random place in
    // the code order (the names of its vehicle read apart, so that the pick
    // stays a walk along the primary key on both stores).
    RowSet product()
    {
        for (;;) {
            const QString from = QStringLiteral("%1").arg(m_random.bounded(Q_INT64_C(10000000000)), 10, 10, QLatin1Char('0'));
            const RowSet p = m_db.query(
                QStringLiteral("SELECT STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU, MARKA, GRUP_KODU, ARACMODEL_ID "
                               "FROM TBLSTSABIT WHERE STOK_KODU >= :k AND OEM_KODU IS NOT NULL "
                               "AND ARACMODEL_ID IS NOT NULL ORDER BY STOK_KODU LIMIT 1"),
                {{QStringLiteral("k"), from}});
            if (p.isEmpty())
                continue;
            const RowSet vehicle = m_db.query(QStringLiteral("SELECT b.ARAC_MARKA, m.ARAC_MODEL FROM TBLARACMODEL m "
                                                             "JOIN TBLARACMARKA b ON b.ARACMARKA_ID = m.ARACMARKA_ID "
                                                             "WHERE m.ARACMODEL_ID = :id"),
                                              {{QStringLiteral("id"), p.value(0, QStringLiteral("ARACMODEL_ID"))}});
            if (vehicle.isEmpty())
                continue;
            RowSet out(p.columns() + vehicle.columns());
            out.addRow(p.row(0) + vehicle.row(0));
            return out;
        }
    }

    // Texts typed from a product's codes: a piece of the stock code, the
    // manufacturer code or an OEM number, of a length in [min, max].  Kept
    // only when the search finds at most 500 rows (a selective text).
    Kind textKind(const QString &name, int min, int max)
    {
        Kind kind{name, {}};
        int tries = 0;
        while (kind.searches.size() < m_perKind && tries < m_perKind * 50) {
            ++tries;
            const RowSet p = product();
            QStringList sources{p.value(0, QStringLiteral("STOK_KODU")).toString(),
                                p.value(0, QStringLiteral("URETICI_KODU")).toString()};
            sources << p.value(0, QStringLiteral("OEM_KODU")).toString().split(QStringLiteral(", "));
            const QString source = sources.at(int(m_random.bounded(qint64(sources.size()))));
            const int length = min + int(m_random.bounded(max - min + 1));
            if (source.size() < length)
                continue;
            const QString text = source.mid(int(m_random.bounded(source.size() - length + 1)), length);
            if (!selective(text))
                continue;
            kind.searches << textSearch(text);
        }
        return kind;
    }

    // A quick search of the text, compared with a LIKE scan of it.
    Search textSearch(const QString &text) const
    {
        Search s;
        s.params.CARIKOD = m_customer;
        s.params.METIN = text;
        s.likeText = text;
        return s;
    }

    // Whether the text finds at most 500 products, counted on the text index
    // alone (far cheaper than a search of thousands of priced rows).
    bool selective(const QString &text)
    {
        const QString key = SearchKey::normalise(text);
        if (key.size() < SearchKey::MinimumInfixLength)
            return false;
        const RowSet n = m_db.backend() == Backend::Sqlite
            ? m_db.query(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM TB_STOKARAMA_FTS "
                                        "WHERE ANAHTAR MATCH :q LIMIT 501) t"),
                         {{QStringLiteral("q"), u'"' + key + u'"'}})
            : m_db.query(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM TB_STOKARAMA "
                                        "WHERE ANAHTAR LIKE :q LIMIT 501) t"),
                         {{QStringLiteral("q"), u'%' + key + u'%'}});
        return n.value(0, 0).toInt() <= 500;
    }

    // A product's ten digits typed like "0 986 452 041" or "0986-452-041".
    Kind codeKind(const QString &name, QChar separator)
    {
        Kind kind{name, {}};
        while (kind.searches.size() < m_perKind) {
            const RowSet p = product();
            QString digits = p.value(0, QStringLiteral("STOK_KODU")).toString();
            digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            if (digits.size() != 10)
                continue;
            const QString text = separator == u' '
                ? digits.left(1) + u' ' + digits.mid(1, 3) + u' ' + digits.mid(4, 3) + u' ' + digits.mid(7, 3)
                : digits.left(4) + u'-' + digits.mid(4, 3) + u'-' + digits.mid(7, 3);
            kind.searches << textSearch(text);
        }
        return kind;
    }

    Database &m_db;
    QString m_customer;
    int m_perKind;
    QRandomGenerator m_random;
};

// The same quick search as a plain scan: LIKE '%text%' over the codes, names,
// manufacturer codes and OEM numbers of the product master.
int likeScan(Database &db, const QString &text)
{
    QString pattern = text;
    pattern.replace(QStringLiteral("!"), QStringLiteral("!!")).replace(QStringLiteral("%"), QStringLiteral("!%")).replace(QStringLiteral("_"), QStringLiteral("!_"));
    pattern = u'%' + pattern + u'%';
    return db.query(QStringLiteral("SELECT s.STOK_KODU FROM TBLSTSABIT s WHERE s.STOK_KODU LIKE :a ESCAPE '!' "
                                   "OR s.STOK_ADI LIKE :b ESCAPE '!' OR s.URETICI_KODU LIKE :c ESCAPE '!' "
                                   "OR s.OEM_KODU LIKE :d ESCAPE '!'"),
                    {{QStringLiteral("a"), pattern}, {QStringLiteral("b"), pattern}, {QStringLiteral("c"), pattern},
                     {QStringLiteral("d"), pattern}})
        .rowCount();
}

struct Targets
{
    double median;
    double p95;
};

struct StoreReport
{
    QString name;
    QList<Kind> kinds;
    QList<Figures> figures;
    double indexSeconds = 0;
    double rssMb = 0;
    double peakMb = 0;
    double endPeakMb = 0; // after the mix, large results included
};

// The index (built when a store still lacks it) and the memory of a
// 10,000-row result, for every store before any mix runs.
void prepareStore(StoreReport &report, Database &db, const QString &customer)
{
    out() << "\n== " << report.name << ": index and memory (load average " << loadAverage() << ")" << Qt::endl;

    QElapsedTimer t;
    t.start();
    const SearchIndex::Result built = SearchIndex::update(db);
    report.indexSeconds = double(t.nsecsElapsed()) / 1e9;
    out() << QStringLiteral("  index: %1 (%2 products) in %3 s")
                 .arg(built.rebuilt ? QStringLiteral("rebuilt") : QStringLiteral("up to date"))
                 .arg(built.products)
                 .arg(report.indexSeconds, 0, 'f', 1)
          << Qt::endl;

    // A 10,000-row result held as a row set, measured before the mix (whose
    // large results would leave freed memory behind): the first 10,000 rows of
    // a supplier brand's result, the rest given back before the measurement.
    {
        SearchParameters p;
        p.CARIKOD = customer;
        p.MARKA = db.scalar(QStringLiteral("SELECT MARKA FROM TBLSTMARKA ORDER BY MARKA LIMIT 1")).toString();
        RowSet held;
        {
            const RowSet big = Procedures::ap_Liste(db, p);
            held = RowSet(big.columns());
            const int n = std::min(10000, big.rowCount());
            held.reserve(n);
            for (int r = 0; r < n; ++r)
                held.addRow(big.row(r));
        }
        malloc_trim(0);
        report.rssMb = memoryMb("VmRSS:");
        report.peakMb = memoryMb("VmHWM:");
        out() << QStringLiteral("  %1-row result held: resident %2 MB (peak so far %3 MB)")
                     .arg(held.rowCount())
                     .arg(report.rssMb, 0, 'f', 1)
                     .arg(report.peakMb, 0, 'f', 1)
              << Qt::endl;
    }

}

void runMix(StoreReport &report, Database &db, const QString &customer, int perKind, int rounds)
{
    out() << "\n== " << report.name << ": search mix (load average " << loadAverage() << ")" << Qt::endl;
    report.kinds = MixBuilder(db, customer, perKind).build();
    report.figures.resize(report.kinds.size());

    // One round to warm the caches, then the measured rounds, kinds
    // interleaved so that no kind profits from the one before.
    for (int round = 0; round <= rounds; ++round) {
        for (int k = 0; k < report.kinds.size(); ++k) {
            for (const Search &s : std::as_const(report.kinds[k].searches)) {
                QElapsedTimer timer;
                timer.start();
                const RowSet rows = Procedures::ap_Liste(db, s.params);
                const double ms = msSince(timer);
                if (round > 0) {
                    report.figures[k].ms << ms;
                    report.figures[k].rows << rows.rowCount();
                }
            }
        }
    }
    // The scans are slow: one round each.
    for (int k = 0; k < report.kinds.size(); ++k) {
        for (const Search &s : std::as_const(report.kinds[k].searches)) {
            if (s.likeText.isEmpty())
                continue;
            QElapsedTimer timer;
            timer.start();
            likeScan(db, s.likeText);
            report.figures[k].likeMs << msSince(timer);
        }
    }

    report.endPeakMb = memoryMb("VmHWM:");
    out() << "  load average after: " << loadAverage() << Qt::endl;
}

// A quick search through the word list (tb_robot) against the same search
// without it: a list of 300 entries, one of which corrects a word of a
// product name, then the wrong spelling searched; beside it the correct word
// searched with the list empty.  The word is the rarest of the candidates,
// so that the search's own time (pricing its rows) does not drown the
// difference, and the two searches take turns round by round, so that a
// slower spell of the machine falls on both.  The entries are removed
// afterwards.
void runCorrections(Database &db, const QString &customer, int rounds)
{
    const RowSet names = db.query(QStringLiteral("SELECT STOK_ADI FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT 50"));
    QStringList candidates;
    for (int r = 0; r < names.rowCount() && candidates.size() < 8; ++r) {
        for (const QString &w : names.value(r, 0).toString().split(u' ', Qt::SkipEmptyParts)) {
            if (w.size() >= 6 && SearchKey::normalise(w).size() == w.size() && !candidates.contains(w)) {
                candidates << w;
                break;
            }
        }
    }
    QString word;
    int fewest = -1;
    for (const QString &w : std::as_const(candidates)) {
        const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT WHERE STOK_ADI LIKE :w"),
                                {{QStringLiteral("w"), QString(u'%' + w + u'%')}})
                          .toInt();
        if (n > 0 && (fewest < 0 || n < fewest)) {
            fewest = n;
            word = w;
        }
    }
    if (word.isEmpty()) {
        out() << "  word list: no product word to correct" << Qt::endl;
        return;
    }
    const QString wrong = word.left(2) + word.mid(3); // one letter left out
    const auto timeSearch = [&](const QString &text, int &rows) {
        SearchParameters p;
        p.CARIKOD = customer;
        p.METIN = text;
        QElapsedTimer t;
        t.start();
        rows = Procedures::ap_Liste(db, p).rowCount();
        return msSince(t);
    };
    const auto fillList = [&] {
        Database::Transaction tx(db);
        Database::Statement add(db, QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (?, ?)"));
        for (int i = 0; i < 299; ++i)
            add.exec({QStringLiteral("KELIME%1").arg(i), QStringLiteral("KELME%1, KLIME%1;KELİM%1").arg(i)});
        add.exec({word, wrong});
        tx.commit();
    };
    int plainRows = 0;
    int correctedRows = 0;
    QList<double> plainMs;
    QList<double> correctedMs;
    for (int i = 0; i <= rounds * 10; ++i) {
        db.exec(QStringLiteral("DELETE FROM tb_robot"));
        const double plainOne = timeSearch(word, plainRows);
        fillList();
        const double correctedOne = timeSearch(wrong, correctedRows);
        if (i > 0) { // the first round warms the caches
            plainMs << plainOne;
            correctedMs << correctedOne;
        }
    }
    db.exec(QStringLiteral("DELETE FROM tb_robot"));
    const double plain = percentile(plainMs, 0.5);
    const double corrected = percentile(correctedMs, 0.5);
    out() << QStringLiteral("  word list: \"%1\" for \"%2\" with 300 entries %3 ms (%4 rows); \"%2\" without a list "
                            "%5 ms (%6 rows); difference %7 ms (target 2 ms: %8)")
                 .arg(wrong, word)
                 .arg(corrected, 0, 'f', 2)
                 .arg(correctedRows)
                 .arg(plain, 0, 'f', 2)
                 .arg(plainRows)
                 .arg(corrected - plain, 0, 'f', 2)
                 .arg(corrected - plain <= 2 ? QStringLiteral("kept") : QStringLiteral("MISSED"))
          << Qt::endl;
}

void printReport(const StoreReport &r, Targets targets)
{
    out() << "\n" << r.name << QStringLiteral(": ms per search (median / p95), rows (median, max); LIKE scan beside") << Qt::endl;
    out() << QStringLiteral("  %1 %2 %3 %4 %5")
                 .arg(QStringLiteral("kind"), -22)
                 .arg(QStringLiteral("n"), 4)
                 .arg(QStringLiteral("rows"), 12)
                 .arg(QStringLiteral("ap_Liste"), 18)
                 .arg(QStringLiteral("LIKE scan"), 20)
          << Qt::endl;
    for (int k = 0; k < r.kinds.size(); ++k) {
        const Figures &f = r.figures.at(k);
        QList<double> rows;
        for (int n : f.rows)
            rows << n;
        const double maxRows = rows.isEmpty() ? 0 : *std::max_element(rows.cbegin(), rows.cend());
        const double median = percentile(f.ms, 0.5);
        const double p95 = percentile(f.ms, 0.95);
        QString verdict;
        if (maxRows <= 500)
            verdict = (median <= targets.median && p95 <= targets.p95) ? QStringLiteral("meets target")
                                                                        : QStringLiteral("MISSES target");
        else
            verdict = QStringLiteral("(over 500 rows: no target)");
        const QString like = f.likeMs.isEmpty()
            ? QStringLiteral("-")
            : QStringLiteral("%1 / %2").arg(percentile(f.likeMs, 0.5), 0, 'f', 1).arg(percentile(f.likeMs, 0.95), 0, 'f', 1);
        out() << QStringLiteral("  %1 %2 %3 %4 %5  %6")
                     .arg(r.kinds.at(k).name, -22)
                     .arg(r.kinds.at(k).searches.size(), 4)
                     .arg(QStringLiteral("%1, %2").arg(percentile(rows, 0.5)).arg(maxRows), 12)
                     .arg(QStringLiteral("%1 / %2").arg(median, 0, 'f', 1).arg(p95, 0, 'f', 1), 18)
                     .arg(like, 20)
                     .arg(verdict)
              << Qt::endl;
    }
    out() << QStringLiteral("  index build %1 s; 10,000-row result held: resident %2 MB, peak until then %3 MB "
                            "(limit 300 MB: %4); peak after the whole mix %5 MB")
                 .arg(r.indexSeconds, 0, 'f', 1)
                 .arg(r.rssMb, 0, 'f', 1)
                 .arg(r.peakMb, 0, 'f', 1)
                 .arg(r.peakMb < 300 ? QStringLiteral("kept") : QStringLiteral("EXCEEDED"))
                 .arg(r.endPeakMb, 0, 'f', 1)
          << Qt::endl;
}

// ap_MuadilStok over an equivalence group of 20 products, made in the store
// under a key no demo group uses (again on every run, so a reused store
// keeps exactly these 20): median and p95 of 30 calls after 3 warm-ups.
void timeEquivalents(const QString &label, Database &db, const QString &customer)
{
    const int key = 999999;
    {
        Database::Transaction tx(db);
        db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE MUADILID = :k"), {{QStringLiteral("k"), key}});
        db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = :k WHERE STOK_KODU IN "
                               "(SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = 0 ORDER BY STOK_KODU LIMIT 20)"),
                {{QStringLiteral("k"), key}});
        tx.commit();
    }
    QList<double> ms;
    int rows = 0;
    for (int i = 0; i < 33; ++i) {
        QElapsedTimer t;
        t.start();
        rows = Procedures::ap_MuadilStok(db, customer, QString::number(key), false).rowCount();
        if (i >= 3)
            ms << double(t.nsecsElapsed()) / 1e6;
    }
    const double median = percentile(ms, 0.5);
    out() << "\n" << label << ": ap_MuadilStok, group of " << rows << ": median " << QString::number(median, 'f', 2)
          << " ms, p95 " << QString::number(percentile(ms, 0.95), 'f', 2) << " ms (target median <= 20 ms: "
          << (median <= 20 ? "meets target" : "misses target") << ")" << Qt::endl;
}

// The main group with the most products: its value as cmbAna gives it.
QString largestMainGroup(Database &db)
{
    return db
        .scalar(QStringLiteral("SELECT g.GRUP_KODU FROM TBLSTGRUP g JOIN TBLSTSABIT s ON s.GRUP_KODU = g.GRUP_KODU "
                               "GROUP BY g.GRUP_KODU ORDER BY COUNT(*) DESC, g.GRUP_KODU LIMIT 1"))
        .toString();
}

// One store, in a child process: the largest main group searched `runs`
// times into a row-set model as the search page fills its grid.  Prints one
// line the parent passes on.
void largeGroupChild(Database &db, const QString &label, const QString &customer, int runs)
{
    SearchParameters p;
    p.CARIKOD = customer;
    p.ANAGRUP = largestMainGroup(db) + u'%';
    const double startMb = memoryMb("VmRSS:");
    QList<double> firstScreenMs;
    QList<double> allMs;
    int rows = 0;
    RowSetModel model;
    for (int run = 0; run <= runs; ++run) {
        model.setRowSet(RowSet());
        malloc_trim(0);
        QElapsedTimer t;
        t.start();
        std::unique_ptr<RowFeed> feed = Procedures::ap_ListeFeed(db, p, false);
        RowSet first = feed->next(Procedures::ListeFirstRows);
        model.setRows(std::move(first), std::move(feed));
        const double firstMs = msSince(t);
        model.loadAll();
        const double all = msSince(t);
        rows = model.rowCount();
        if (run > 0) { // the first run warms the caches
            firstScreenMs << firstMs;
            allMs << all;
        }
    }
    out() << QStringLiteral("  %1: main group %2 (%3 rows): first screen %4 ms, all rows %5 ms (medians of %6); "
                            "resident at start %7 MB, peak %8 MB, with the rows held %9 MB")
                 .arg(label, p.ANAGRUP)
                 .arg(rows)
                 .arg(percentile(firstScreenMs, 0.5), 0, 'f', 0)
                 .arg(percentile(allMs, 0.5), 0, 'f', 0)
                 .arg(runs)
                 .arg(startMb, 0, 'f', 0)
                 .arg(memoryMb("VmHWM:"), 0, 'f', 0)
                 .arg(memoryMb("VmRSS:"), 0, 'f', 0)
          << Qt::endl;
}

// Runs largeGroupChild for every store in a process of its own.
void runLargeGroup(const QList<QStringList> &storeArgs, const QString &customer, int runs)
{
    out() << "\n== largest main group (load average " << loadAverage() << ")" << Qt::endl;
    for (const QStringList &args : storeArgs) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--large-group-child"), QStringLiteral("--customer"), customer,
                                QStringLiteral("--rounds"), QString::number(runs)}
                        + args);
        child.waitForFinished(-1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    tuneMemoryForLargeResults(); // as the program runs
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the product search on a demo store."));
    parser.addHelpOption();
    BenchStores stores(parser, QStringLiteral("bench_search"), QStringLiteral("1000000"));
    const QCommandLineOption customer(QStringLiteral("customer"), QStringLiteral("Customer of the prices (default 120.01.001)."),
                                      QStringLiteral("code"), QStringLiteral("120.01.001"));
    const QCommandLineOption searches(QStringLiteral("searches"), QStringLiteral("Searches per kind (default 20)."),
                                      QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Measured rounds (default 3)."), QStringLiteral("n"),
                                    QStringLiteral("3"));
    const QCommandLineOption largeOnly(QStringLiteral("large-group"), QStringLiteral("Only the largest main group."));
    const QCommandLineOption smallOnly(QStringLiteral("small-only"),
                                       QStringLiteral("Only the equivalents and the word list (no mix, no large group)."));
    const QCommandLineOption largeChild(QStringLiteral("large-group-child"),
                                        QStringLiteral("Internal: the largest main group on the stores given."));
    parser.addOptions({customer, searches, rounds, largeOnly, largeChild, smallOnly});
    parser.process(app);
    const int largeRuns = std::max(3, parser.value(rounds).toInt());
    if (parser.isSet(largeChild)) {
        TurkishFold::install();
        try {
            if (!stores.open())
                return 1;
            for (BenchStores::Store &store : stores.stores())
                largeGroupChild(*store.db, store.label, parser.value(customer), largeRuns);
        } catch (const DbError &e) {
            out() << "error: " << e.message() << Qt::endl;
            return 1;
        }
        return 0;
    }
    // The store options again, one list per store, for the children.
    QList<QStringList> storeArgs;
    if (parser.isSet(QStringLiteral("sqlite")))
        storeArgs << QStringList{QStringLiteral("--sqlite"), parser.value(QStringLiteral("sqlite")),
                                 QStringLiteral("--products"), parser.value(QStringLiteral("products"))};
    if (parser.isSet(QStringLiteral("pg-port"))) {
        QStringList args;
        for (const char *name : {"pg-port", "pg-host", "pg-user", "pg-database", "products"})
            args << QStringLiteral("--") + QLatin1String(name) << parser.value(QLatin1String(name));
        storeArgs << args;
    }
    if (parser.isSet(largeOnly)) {
        runLargeGroup(storeArgs, parser.value(customer), largeRuns);
        return 0;
    }

    TurkishFold::install();
    const int perKind = std::max(1, parser.value(searches).toInt());
    const int roundCount = std::max(1, parser.value(rounds).toInt());
    QList<StoreReport> reports;
    QList<Targets> targets;
    out() << "bench_search: load average at start " << loadAverage() << Qt::endl;
    // Both stores stay open: first the index and memory of each, then the mixes.
    try {
        if (!stores.open())
            return 1;
        for (BenchStores::Store &store : stores.stores()) {
            const bool lite = store.db->backend() == Backend::Sqlite;
            reports << StoreReport{store.label, {}, {}, 0, 0, 0, 0};
            targets << (lite ? Targets{10, 30} : Targets{20, 60});
        }
        for (size_t i = 0; i < stores.stores().size() && !parser.isSet(smallOnly); ++i)
            prepareStore(reports[qsizetype(i)], *stores.stores()[i].db, parser.value(customer));
        for (size_t i = 0; i < stores.stores().size() && !parser.isSet(smallOnly); ++i)
            runMix(reports[qsizetype(i)], *stores.stores()[i].db, parser.value(customer), perKind, roundCount);
        for (BenchStores::Store &store : stores.stores())
            timeEquivalents(store.label, *store.db, parser.value(customer));
        for (size_t i = 0; i < stores.stores().size(); ++i) {
            out() << "\n== " << stores.stores()[i].label << ": search with the word list" << Qt::endl;
            runCorrections(*stores.stores()[i].db, parser.value(customer), roundCount);
        }
    } catch (const DbError &e) {
        out() << "error: " << e.message() << Qt::endl;
        return 1;
    }
    if (parser.isSet(smallOnly))
        return 0;
    for (int i = 0; i < reports.size(); ++i)
        printReport(reports.at(i), targets.at(i));
    // The stores are closed first, so the children do not share their caches.
    stores.stores().clear();
    runLargeGroup(storeArgs, parser.value(customer), largeRuns);
    out() << "\nload average at end " << loadAverage() << Qt::endl;
    return 0;
}
