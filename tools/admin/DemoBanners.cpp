/*
 * Writes the demo's banner, footer and scrolling-text rows, one statement execution per row. Each
 * entry of kEntries gets a generated JPEG and a start and end time computed from the current day.
 * An entry goes to TB_BANNER when its konum is set and to TB_FOOTER when it is empty. The same
 * seed always yields the same pictures. The row counts are stored in the caller's map under the
 * table names, replacing any value already there.
 */
#include "DemoBanners.h"

#include "DemoPicture.h"

#include "data/Database.h"

#include <QDateTime>

namespace {

// SQLite receives the time as text in the "yyyy-MM-dd HH:mm:ss" form; any other backend gets the
// QDateTime itself.
QVariant stamp(Database &db, const QDateTime &t)
{
    return db.backend() == Backend::Sqlite ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(t);
}

// The loop turns this into a validity window. Now runs from 08:00 three days ago to midnight
// thirty days ahead. Expired keeps that start but ends at 00:00 yesterday. Tomorrow keeps that end
// but starts at 08:00 tomorrow.
enum class When { Now, Expired, Tomorrow };

// The text fields are written exactly as given, so an empty string is stored as an empty string,
// not as null.
struct DemoEntry
{
    const char *konum; // "L", "R"; empty for the footer
    When when;
    const char *isLink;
    const char *searchText;
    const char *brand;
    const char *link;
};

// The array order sets SIRA: each entry takes the next number, counted across banners and footers
// alike, so the footer entries are numbered after all the banners.
const DemoEntry kEntries[] = {
    {"L", When::Now, "A", "BALATA", "", ""},
    {"L", When::Now, "A", "", "MANNOS", ""},
    {"L", When::Now, "A", "FİLTRE", "KNECHTA", ""},
    {"L", When::Now, "W", "", "", "https://www.dernova.test/kampanyalar"},
    {"L", When::Now, "A", "AMORTİSÖR", "", ""},
    {"L", When::Now, "", "", "", ""},
    {"L", When::Expired, "A", "BUJİ", "", ""},
    {"L", When::Tomorrow, "A", "KAYIŞ", "", ""},
    {"R", When::Now, "A", "", "BREMBOS", ""},
    {"R", When::Now, "W", "", "", "https://www.dernova.test/yeni-urunler"},
    {"R", When::Now, "A", "DEBRİYAJ", "VALEOS", ""},
    {"R", When::Expired, "A", "RULMAN", "", ""},
    {"R", When::Tomorrow, "A", "AMPUL", "", ""},
    {"", When::Now, "A", "FİLTRE", "", ""},
    {"", When::Now, "W", "", "", "https://www.dernova.test"},
    {"", When::Now, "A", "", "TEXTARO", ""},
    {"", When::Expired, "A", "BALATA", "", ""},
    {"", When::Tomorrow, "A", "AMORTİSÖR", "", ""},
};

} // namespace

void loadDemoBanners(Database &db, quint64 seed, QMap<QString, qint64> &counts)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    Database::Statement banner(db, QStringLiteral(
        "INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Database::Statement footer(db, QStringLiteral(
        "INSERT INTO TB_FOOTER (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    qint64 banners = 0;
    qint64 footers = 0;
    int order = 0;
    for (const DemoEntry &e : kEntries) {
        QDateTime start(today.addDays(-3), QTime(8, 0));
        QDateTime end(today.addDays(30), QTime(0, 0));
        if (e.when == When::Expired)
            end = QDateTime(today.addDays(-1), QTime(0, 0));
        else if (e.when == When::Tomorrow)
            start = QDateTime(today.addDays(1), QTime(8, 0));
        const bool isFooter = *e.konum == '\0';
        // Mixes the entry's position into the seed. For example, seed 1 and the third entry give
        // 1*131 + 3*7919 = 23888.
        const quint64 pictureSeed = seed * 131 + quint64(++order) * 7919;
        // Footer pictures are 1200×54 and banner pictures 690×304.
        const QByteArray picture = isFooter ? demoEncodedPicture(pictureSeed, "JPG", 1200, 54)
                                            : demoEncodedPicture(pictureSeed, "JPG", 690, 304);
        // The columns after KONUM and RESIM are the same in both tables, so one list serves both
        // statements.
        const QVariantList tail = {QString::fromUtf8(e.searchText), QString::fromUtf8(e.brand),
                                   QString::fromUtf8(e.link), QString::fromUtf8(e.isLink),
                                   stamp(db, start), stamp(db, end), order};
        if (isFooter) {
            footer.exec(QVariantList{picture} + tail);
            ++footers;
        } else {
            banner.exec(QVariantList{QLatin1String(e.konum), picture} + tail);
            ++banners;
        }
    }
    counts.insert(QStringLiteral("TB_BANNER"), banners);
    counts.insert(QStringLiteral("TB_FOOTER"), footers);

    Database::Statement text(db, QStringLiteral(
        "INSERT INTO TB_YURUYENYAZI (YAZI, SURE, HEDEF, SIRA) VALUES (?, ?, ?, ?)"));
    const struct
    {
        const char *text;
        int seconds;
        const char *hedef;
    } texts[] = {
        {"Yeni fiyat listemiz yayında: fren ve filtre gruplarında güncel fiyatlar sepete işlendi.", 20, "T"},
        {"Ay sonuna kadar verilen fren grubu siparişlerinde kargo ücretsiz!", 15, "M"},
        {"Ankara deposu Cumartesi günleri 13:00'e kadar açıktır.", 15, "T"},
        {"Bölge toplantısı Perşembe 10:00'da merkez ofiste yapılacaktır.", 20, "P"},
    };
    // SIRA runs from 1 to 4 in array order.
    int sira = 0;
    for (const auto &t : texts)
        text.exec({QString::fromUtf8(t.text), t.seconds, QLatin1String(t.hedef), ++sira});
    // Counted from the array size, because the loop executes once per text.
    counts.insert(QStringLiteral("TB_YURUYENYAZI"), qint64(std::size(texts)));
}
