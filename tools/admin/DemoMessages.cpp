/*
 * Builds the demo's self-contained web pages and fills the message and notice tables. demoWebPage
 * assembles one HTML document from a title, a header colour, two column headers and pairs of
 * texts, and returns it base64-encoded inside a data: address. The three page functions only
 * supply fixed Turkish texts to it. loadDemoMessages writes four rows to TB_REKLAM through one
 * prepared statement and three rows to TB_PLASIYERBILDIRIM through another, then records both
 * counts in the caller's map; the seed only shapes the one picture message.
 */
#include "DemoMessages.h"

#include "DemoPicture.h"

#include "data/Database.h"

QString demoWebPage(const QString &title, const QString &colour, const QString &header1, const QString &header2,
                    const std::vector<std::pair<QString, QString>> &lines)
{
    // Every caller-supplied text is HTML-escaped before it goes into the page, so a title or cell
    // holding < or & shows as text; the colour is the one argument placed as it is, inside the CSS
    // rule.
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>")
                   + escaped(title)
                   + QStringLiteral("</title><style>body{font-family:sans-serif;margin:24px}h1{color:#fff;background:")
                   + colour
                   + QStringLiteral(";padding:12px}table{border-collapse:collapse}td,th{border:1px solid #999;"
                                    "padding:6px 12px;text-align:left}</style></head><body><h1>")
                   + escaped(title) + QStringLiteral("</h1><table><tr><th>") + escaped(header1)
                   + QStringLiteral("</th><th>") + escaped(header2) + QStringLiteral("</th></tr>");
    // One table row per pair, in the order given; an empty list leaves a table with only its
    // header row.
    for (const auto &[first, second] : lines)
        html += QStringLiteral("<tr><td>") + escaped(first) + QStringLiteral("</td><td>") + escaped(second)
                + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table></body></html>");
    // The page is encoded as UTF-8 and then base64, so Turkish letters and characters such as # or
    // % survive inside the address; base64 output is plain ASCII, so fromLatin1 converts it
    // without loss.
    return QStringLiteral("data:text/html;charset=utf-8;base64,") + QString::fromLatin1(html.toUtf8().toBase64());
}

QString demoAnnouncementPage()
{
    return demoWebPage(QStringLiteral("Duyurular"), QStringLiteral("#1e5b8b"), QStringLiteral("Tarih"),
                       QStringLiteral("Duyuru"),
                       {{QStringLiteral("Bu hafta"), QStringLiteral("Yeni fiyat listemiz yayında; fiyatlar sepete işlendi.")},
                        {QStringLiteral("Geçen hafta"), QStringLiteral("Ankara deposu Cumartesi günleri 13:00'e kadar açık.")},
                        {QStringLiteral("Bu ay"), QStringLiteral("Sanal pos ile ödemelerde 3 taksit imkânı.")}});
}

QString demoCampaignPage()
{
    return demoWebPage(QStringLiteral("Kampanyalar"), QStringLiteral("#8b1e1e"), QStringLiteral("Ürün grubu"),
                       QStringLiteral("Kampanya"),
                       {{QStringLiteral("Fren balataları"), QStringLiteral("Ay sonuna kadar %10 ek iskonto")},
                        {QStringLiteral("Filtre setleri"), QStringLiteral("4 al 3 öde")},
                        {QStringLiteral("Debriyaj setleri"), QStringLiteral("Kargo ücretsiz")}});
}

QString demoOnlineCataloguePage()
{
    return demoWebPage(QStringLiteral("E-Katalog"), QStringLiteral("#2e6b2e"), QStringLiteral("Bölüm"),
                       QStringLiteral("İçerik"),
                       {{QStringLiteral("Motor"), QStringLiteral("Conta, piston, segman, zincir setleri")},
                        {QStringLiteral("Süspansiyon"), QStringLiteral("Amortisör, salıncak, rotil")},
                        {QStringLiteral("Elektrik"), QStringLiteral("Marş motoru, alternatör, sensörler")}});
}

void loadDemoMessages(Database &db, quint64 seed, QMap<QString, qint64> &counts)
{
    // One prepared statement is reused for every message row; the seven values passed by add()
    // bind in the column order listed here.
    Database::Statement message(db, QStringLiteral(
        "INSERT INTO TB_REKLAM (TIP, ACIKLAMA, RESIM, YERI, HEDEF, TEKRAR_DAKIKA, SIRA) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // A null QVariant whose type is QByteArray, bound to RESIM for the three text-only messages.
    const QVariant noPicture(QMetaType::fromType<QByteArray>());
    int messages = 0;
    // add executes one row and then counts it, so the TB_REKLAM count equals the number of add
    // calls below, here four.
    const auto add = [&](const char *tip, const QString &text, const QVariant &picture, const char *yeri,
                         const char *hedef, int repeat, int order) {
        message.exec({QLatin1String(tip), text, picture, QLatin1String(yeri), QLatin1String(hedef), repeat, order});
        ++messages;
    };
    add("M", QStringLiteral("Dernova Satış Masası'na hoş geldiniz. Yeni fiyat listemiz yayındadır."), noPicture, "A", "T", 0, 0);
    add("M", QStringLiteral("Ay sonuna kadar verilen fren grubu siparişlerinde kargo ücretsiz!"), noPicture, "P", "M", 30, 1);
    // The only picture message: a 400×300 PNG drawn from the seed; demoEncodedPicture returns an
    // empty array if PNG cannot be written.
    add("R", QStringLiteral("Filtre kampanyası"), demoEncodedPicture(seed, "PNG", 400, 300), "P", "T", 0, 2);
    add("M", QStringLiteral("Bölge toplantısı Perşembe 10:00'da merkez ofiste yapılacaktır."), noPicture, "P", "P", 60, 3);
    // insert replaces any count already stored under this key rather than adding to it.
    counts.insert(QStringLiteral("TB_REKLAM"), messages);

    Database::Statement notice(db, QStringLiteral("INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA) VALUES (?, ?)"));
    // Salesman notices have only a title and a text; their count is taken from the array length
    // below, so adding an entry needs no other change.
    const std::pair<QString, QString> notices[] = {
        {QStringLiteral("Fiyat güncellemesi"), QStringLiteral("Fren ve filtre gruplarında fiyatlar %4 arttı.")},
        {QStringLiteral("Tahsilat hatırlatması"), QStringLiteral("Vadesi geçen cari hesapları ay sonuna kadar arayınız.")},
        {QStringLiteral("Yeni marka"), QStringLiteral("Debriyaj grubuna yeni tedarikçi eklendi; kataloğu inceleyiniz.")},
    };
    for (const auto &[title, text] : notices)
        notice.exec({title, text});
    counts.insert(QStringLiteral("TB_PLASIYERBILDIRIM"), qint64(std::size(notices)));
}
