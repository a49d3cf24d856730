/*
 * Builds the search result grid: the column list, the small badge icons, the tooltip texts and the
 * cell colours. Icons are drawn once into 16×16 pixmaps and cached by key. columns() returns
 * GridColumn descriptions whose icon, hint and cellStyle lambdas read the row through RowSet only
 * when a cell is drawn or hovered. The optional Context callbacks fetch extra text (supply detail,
 * note, other-basket count, supplier stock) only for the rows that need it. applyGridValues later
 * shows or hides columns by the .name values set in columns(), so a renamed column must be renamed
 * in both places.
 */
#include "search/ui/SearchGrid.h"

#include "common/Format.h"
#include "common/Money.h"
#include "common/ui/DataGrid.h"
#include "search/StockStatus.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// A small round badge of one colour with a short text on it.
QIcon badge(const QString &key, const QColor &fill, const QString &text, bool square = false)
{
    // Looked up by the key alone, not by colour or text: a second call with the same key but a
    // different look returns the first icon. Each caller therefore prefixes its key ("status:",
    // "marker:") to keep its icons apart.
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    // Transparent fill so the pixels outside the circle or rounded square show the cell behind
    // them.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so painting is finished before the pixmap is wrapped
        // in a QIcon below.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The outline is a darker shade of the fill (darker(150)), so each badge gets an edge of
        // its own colour.
        p.setPen(fill.darker(150));
        p.setBrush(fill);
        // Both shapes sit 1 px inside the 16×16 pixmap; the square form has 3 px rounded corners.
        if (square)
            p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        else
            p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        // Font size shrinks with text length: one character is 9 px, two are 7 px, three or more
        // are 6 px. For example, marker "1234" is drawn at 6 px.
        font.setPixelSize(text.size() > 2 ? 6 : (text.size() > 1 ? 7 : 9));
        font.setBold(true);
        p.setFont(font);
        // Text colour follows the fill's lightness. The light yellow note fill (255,240,120) is
        // above 150 and gets black text; the dark grey camera fill gets white text.
        p.setPen(fill.lightness() > 150 ? Qt::black : Qt::white);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
    }
    const QIcon icon(pixmap);
    cache.insert(key, icon);
    return icon;
}

// Converts through the string, so a null or non-numeric value gives 0. Callers can compare with 0
// without checking validity first.
double number(const QVariant &v)
{
    return v.toString().toDouble();
}

// Trimmed text of one field. Used for stock codes passed to the Context callbacks and for marker
// codes.
QString text(const RowSet &rows, int row, const char *field)
{
    return rows.value(row, QLatin1String(field)).toString().trimmed();
}

} // namespace

namespace SearchGrid {

// Maps each StockStatus code to a colour and a letter. Codes are trimmed before the lookup. An
// unknown or empty code gives a null icon, so the cell shows nothing.
QIcon stockStatusIcon(const QString &code)
{
    static const QHash<QString, std::pair<QColor, QString>> looks = {
        {StockStatus::Var, {QColor(0, 170, 0), QStringLiteral("V")}},
        {StockStatus::Kritik, {QColor(255, 200, 0), QStringLiteral("K")}},
        {StockStatus::Yolda, {QColor(0, 120, 230), QStringLiteral("T")}},
        {StockStatus::Arayiniz, {QColor(150, 60, 200), QStringLiteral("A")}},
        {StockStatus::MalKabul, {QColor(0, 180, 180), QStringLiteral("M")}},
        {StockStatus::Fabrikada, {QColor(120, 80, 40), QStringLiteral("F")}},
        {StockStatus::SiparisIle, {QColor(255, 130, 0), QStringLiteral("S")}},
        {StockStatus::Yok, {QColor(220, 0, 0), QStringLiteral("Y")}},
    };
    // Trimmed so a padded code from the row still matches a table key.
    const auto it = looks.constFind(code.trimmed());
    if (it == looks.constEnd())
        return {};
    return badge(QStringLiteral("status:") + it.key(), it->first, it->second);
}

// Empty and "0" mean no marker. Any other code is drawn as a square badge carrying the code's own
// text, e.g. "13".
QIcon markerIcon(const QString &code)
{
    const QString c = code.trimmed();
    if (c.isEmpty() || c == QLatin1String("0"))
        return {};
    // The hue follows the code, so every code gets its own colour.
    const uint h = qHash(c) % 360;
    // Saturation and value are fixed, so only the hue differs between codes. The key includes the
    // code, so each distinct code is drawn only once.
    return badge(QStringLiteral("marker:") + c, QColor::fromHsv(int(h), 160, 230), c, true);
}

QIcon cameraIcon()
{
    return badge(QStringLiteral("camera"), QColor(90, 90, 90), QStringLiteral("R"), true);
}

QIcon noteIcon()
{
    return badge(QStringLiteral("note"), QColor(255, 240, 120), QStringLiteral("N"), true);
}

// 1 gives a green "M", 2 a red "M", and any other value a null icon.
QIcon equivalentIcon(int muadil)
{
    if (muadil == 1)
        return badge(QStringLiteral("muadil1"), QColor(0, 150, 70), QStringLiteral("M"), true);
    if (muadil == 2)
        return badge(QStringLiteral("muadil2"), QColor(200, 60, 60), QStringLiteral("M"), true);
    return {};
}

QIcon complementIcon()
{
    return badge(QStringLiteral("complement"), QColor(60, 60, 60), QStringLiteral("T"), true);
}

// Both kinds share one pink round badge and differ only by the letter, "N" or "%". Other values
// give no icon.
QIcon campaignIcon(int kind)
{
    if (kind == 1)
        return badge(QStringLiteral("kmp1"), QColor(230, 0, 120), QStringLiteral("N"));
    if (kind == 2)
        return badge(QStringLiteral("kmp2"), QColor(230, 0, 120), QStringLiteral("%"));
    return {};
}

QIcon factoryIcon()
{
    return badge(QStringLiteral("factory"), QColor(120, 80, 40), QStringLiteral("F"), true);
}

// Compares the trimmed code with each StockStatus constant in turn. The Fabrikada text is returned
// only for the main column (main true). An unknown code gives an empty string.
QString stockStatusHint(const QString &code, bool main)
{
    const QString c = code.trimmed();
    if (c == StockStatus::Var)
        return QStringLiteral("Stok Var");
    if (c == StockStatus::Yok)
        return QStringLiteral("Stok Yok");
    if (c == StockStatus::Kritik)
        return QStringLiteral("Stok Kritik Miktarda");
    if (c == StockStatus::Yolda)
        return QStringLiteral("Stok Tedarik Sürecinde");
    if (c == StockStatus::SiparisIle)
        return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (c == StockStatus::Arayiniz)
        return QStringLiteral("Arayınız..");
    if (c == StockStatus::MalKabul)
        return QStringLiteral("Mal Kabul Aşamasında.");
    if (c == StockStatus::Fabrikada && main)
        return QStringLiteral("Fabrikada var.");
    return {};
}

// Each digit of the code is one fact: 1 and 2 are purchases, 3 is this basket, 4 is other baskets.
// Combined codes such as "14" or "1234" join those texts. Only the texts with a 4 use n, the
// other-basket count. Codes not listed, e.g. "21", give an empty string.
QString markerHint(const QString &code, const QString &n)
{
    // Built up front. Only the combined codes ending in 4 append it; code "4" builds its own
    // capitalised form.
    const QString others = QStringLiteral("farklı sepetlerde ") + n + QStringLiteral(" adet  var");
    const QString c = code.trimmed();
    if (c == QLatin1String("1"))
        return QStringLiteral("Bu sene almış");
    if (c == QLatin1String("2"))
        return QStringLiteral("Geçen sene almış");
    if (c == QLatin1String("3"))
        return QStringLiteral("Sepette var");
    if (c == QLatin1String("4"))
        return QStringLiteral("Farklı sepetlerde ") + n + QStringLiteral(" adet  var");
    if (c == QLatin1String("12"))
        return QStringLiteral("Bu Sene ve geçen sene almış");
    if (c == QLatin1String("13"))
        return QStringLiteral("Bu Sene almış ve sepette var");
    if (c == QLatin1String("14"))
        return QStringLiteral("Bu Sene almış ve ") + others;
    if (c == QLatin1String("23"))
        return QStringLiteral("Geçen Sene almış ve sepette var");
    if (c == QLatin1String("24"))
        return QStringLiteral("Geçen Sene almış ve ") + others;
    if (c == QLatin1String("34"))
        return QStringLiteral("Sepette var ve ") + others;
    if (c == QLatin1String("123"))
        return QStringLiteral("Bu Sene, geçen sene almış ve sepette var");
    if (c == QLatin1String("124"))
        return QStringLiteral("Bu Sene, geçen sene almış ve ") + others;
    if (c == QLatin1String("1234"))
        return QStringLiteral("Bu Sene, geçen sene almış,sepette var ve ") + others;
    return {};
}

// Tooltip of the list price. It lists the positive discount rates, then the net price and the net
// price with VAT.
QString listPriceHint(const RowSet &rows, int row)
{
    QString rates = QStringLiteral("İskonto : %");
    static const char *const fields[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
    // Separators depend on position: rates 1–3 get a trailing '+', rate 4 none, and rates 5–7 a
    // leading '+'. For example, rates 10,5,0,3,2,0,0 give "%10+5+3+2". Zero, negative and
    // non-numeric rates are skipped.
    for (int i = 0; i < 7; ++i) {
        const double rate = number(rows.value(row, QLatin1String(fields[i])));
        if (rate <= 0)
            continue;
        const QString shown = Format::number(rate, QString());
        if (i < 3)
            rates += shown + QLatin1Char('+');
        else if (i == 3)
            rates += shown;
        else
            rates += QLatin1Char('+') + shown;
    }
    // "\r\r" leaves an empty line between the rates and the prices. Both prices are formatted as
    // ###,##0.00 and end in " TL".
    return rates + QStringLiteral("\r\r") + QStringLiteral("Net Fiyat : ")
        + Format::value(number(rows.value(row, QStringLiteral("netmaliyet"))), QStringLiteral("###,##0.00"))
        + QStringLiteral(" TL") + QLatin1Char('\r') + QStringLiteral("KDV'li Net Fiyat : ")
        + Format::value(number(rows.value(row, QStringLiteral("KDVNETMALIYET"))), QStringLiteral("###,##0.00"))
        + QStringLiteral(" TL");
}

// Colours a balance cell. A positive balance is green; otherwise red with white text. For the main
// column only, a zero balance with a non-zero TSTOKDURUM is blue instead of red. For example,
// balance 0 and TSTOKDURUM 1 gives blue in the main column and red in the others.
CellStyle balanceStyle(const RowSet &rows, int row, const QString &field, bool main)
{
    CellStyle look;
    if (number(rows.value(row, field)) > 0) {
        look.background = QColor(121, 255, 121);
        look.foreground = Qt::black;
    } else if (main && number(rows.value(row, QStringLiteral("TSTOKDURUM"))) != 0) {
        look.background = QColor(9, 154, 233);
        look.foreground = Qt::black;
    } else {
        look.background = QColor(255, 91, 91);
        look.foreground = Qt::white;
    }
    return look;
}

// Colours a whole row. A positive KAMPANYA gives the campaign colour in bold. A RENK1 of 1–3 then
// replaces that whole look, bold included, with classes[RENK1-1], so classes must hold three
// colours. Any exception while reading gives the default style.
CellStyle rowStyle(const RowSet &rows, int row, const QColor &campaign, const QColor classes[3])
{
    CellStyle look;
    try {
        if (rows.value(row, QStringLiteral("KAMPANYA")).toString().toDouble() > 0) {
            look.background = campaign;
            look.bold = true;
        }
        const int renk = rows.value(row, QStringLiteral("RENK1")).toInt();
        if (renk >= 1 && renk <= 3) {
            look = CellStyle{};
            look.background = classes[renk - 1];
        }
    } catch (...) {
        return CellStyle{};
    }
    return look;
}

// Each lambda copies context by value. Every Context callback is checked for being set before it
// is called, so a Context with empty callbacks still works.
QList<GridColumn> columns(const Context &context)
{
    using E = GridColumn::Editor;
    const QString qty = QStringLiteral(",0.;-,0.");
    const QString price = QStringLiteral(",0.00;-,0.00");
    const QString tl = QStringLiteral(",0.00 TL;-,0.00 TL");
    // Builds one stock-status icon column, 40 px wide. In the main column a Yolda code asks
    // supplyDetail for the stock code's text; every other case uses the fixed stockStatusHint
    // texts.
    const auto status = [context](const QString &name, const QString &field, bool main, bool visible) {
        GridColumn c{.name = name, .field = field, .width = 40, .visible = visible, .editor = GridColumn::Editor::Icon};
        c.icon = [](const QVariant &v) { return stockStatusIcon(v.toString()); };
        c.hint = [context, field, main](const RowSet &rows, int row) {
            const QString code = rows.value(row, field).toString().trimmed();
            if (main && code == StockStatus::Yolda && context.supplyDetail)
                return context.supplyDetail(text(rows, row, "stok_kodu"));
            return stockStatusHint(code, main);
        };
        return c;
    };
    // Builds one balance column using the quantity format. Its cellStyle wraps balanceStyle so a
    // failing read falls back to the default style.
    const auto balance = [qty](const QString &name, const QString &field, const QString &caption, bool main,
                               bool visible) {
        GridColumn c{.name = name, .field = field, .caption = caption, .width = 70, .format = qty, .visible = visible};
        c.cellStyle = [field, main](const RowSet &rows, int row) {
            try {
                return balanceStyle(rows, row, field, main);
            } catch (...) {
                return CellStyle{};
            }
        };
        return c;
    };
    QList<GridColumn> list;
    // Shows the camera badge only when IMG is exactly 1.
    list << GridColumn{.name = QStringLiteral("grdAramaViewResim"), .field = QStringLiteral("IMG"), .width = 42,
                       .editor = E::Icon,
                       .icon = [](const QVariant &v) { return v.toInt() == 1 ? cameraIcon() : QIcon(); }};
    list << GridColumn{.name = QStringLiteral("grdAramaViewstokkodu"), .field = QStringLiteral("stok_kodu"),
                       .caption = QStringLiteral("STOK KODU"), .width = 110};
    list << GridColumn{.name = QStringLiteral("grdAramaViewStokAdi"), .field = QStringLiteral("stok_adi"),
                       .caption = QStringLiteral("ÜRÜN ADI"), .width = 220};
    {
        // The hint calls noteText only when STOKNOT is 1 and the callback is set. An exception
        // from the callback gives an empty tooltip.
        GridColumn c{.name = QStringLiteral("grdAramaViewStokNot"), .field = QStringLiteral("STOKNOT"),
                     .caption = QStringLiteral("Not"), .width = 35, .editor = E::Icon};
        c.icon = [](const QVariant &v) { return v.toInt() == 1 ? noteIcon() : QIcon(); };
        c.hint = [context](const RowSet &rows, int row) -> QString {
            if (rows.value(row, QStringLiteral("STOKNOT")).toInt() != 1 || !context.noteText)
                return {};
            try {
                return context.noteText(text(rows, row, "stok_kodu"));
            } catch (...) {
                return {};
            }
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewUreticiKodu"), .field = QStringLiteral("uretici_kodu"),
                       .caption = QStringLiteral("ORJİNAL KODU"), .width = 110};
    list << GridColumn{.name = QStringLiteral("grdAramaViewMarka"), .field = QStringLiteral("Marka"),
                       .caption = QStringLiteral("TEDARİKÇİ"), .width = 90};
    list << GridColumn{.name = QStringLiteral("grdAramaViewAciklama"), .field = QStringLiteral("ACIKLAMA"),
                       .caption = QStringLiteral("AÇIKLAMA"), .visible = false};
    list << GridColumn{.name = QStringLiteral("grdAramaViewAciklama1"), .field = QStringLiteral("ACIKLAMA1"),
                       .visible = false};
    list << GridColumn{.name = QStringLiteral("grdAramaViewAciklama2"), .field = QStringLiteral("ACIKLAMA2"),
                       .visible = false};
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewStokIcon"), .field = QStringLiteral("STOKICON"),
                     .caption = QStringLiteral("Alım / Sepet"), .width = 45, .editor = E::Icon};
        c.icon = [](const QVariant &v) { return markerIcon(v.toString()); };
        // The other-basket count is fetched only when the code contains '4', since only those
        // texts use it; otherwise n stays empty.
        c.hint = [context](const RowSet &rows, int row) {
            const QString code = text(rows, row, "STOKICON");
            QString n;
            if (code.contains(QLatin1Char('4')) && context.otherBasketsQuantity)
                n = context.otherBasketsQuantity(text(rows, row, "stok_kodu"));
            return markerHint(code, n);
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewArac"), .field = QStringLiteral("arac_marka"),
                       .caption = QStringLiteral("ARAÇ"), .width = 110};
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewmuadil"), .field = QStringLiteral("muadil"),
                     .caption = QStringLiteral("MUADİL"), .width = 50, .editor = E::Icon,
                     .headerHint = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..")};
        // When muadilVarYok is set and returns false, any positive value shows the green badge and
        // the hint drops the in-stock detail. Otherwise 1 is green, 2 is red, and anything else
        // has no icon.
        c.icon = [context](const QVariant &v) {
            const int m = v.toInt();
            if (m > 0 && context.muadilVarYok && !context.muadilVarYok())
                return equivalentIcon(1);
            return equivalentIcon(m);
        };
        c.hint = [context](const RowSet &rows, int row) -> QString {
            const int m = rows.value(row, QStringLiteral("muadil")).toInt();
            if (m != 1 && m != 2)
                return {};
            if (context.muadilVarYok && !context.muadilVarYok())
                return QStringLiteral("Muadili var");
            return m == 1 ? QStringLiteral("Muadili var, stokta mevcut")
                          : QStringLiteral("Muadili var, stokta mevcut değil");
        };
        list << c;
    }
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewtamamlayici"), .field = QStringLiteral("tamamlayici"),
                     .caption = QStringLiteral("T"), .width = 30, .editor = E::Icon,
                     .headerHint = QStringLiteral("Tamamlayıcı Ürün")};
        // The icon needs exactly 1, while the hint below appears for any value above 0.
        c.icon = [](const QVariant &v) { return v.toInt() == 1 ? complementIcon() : QIcon(); };
        c.hint = [](const RowSet &rows, int row) {
            return rows.value(row, QStringLiteral("tamamlayici")).toInt() > 0 ? QStringLiteral("Tamamlayıcısı var")
                                                                              : QString();
        };
        list << c;
    }
    {
        // Hidden campaign-text column that shows only the kind-1 campaign badge.
        GridColumn c{.name = QStringLiteral("grdAramaViewKampanyaAciklama"), .field = QStringLiteral("KMP_ACIKLAMA"),
                     .caption = QStringLiteral("KMP"), .width = 35, .visible = false, .editor = E::Icon};
        c.icon = [](const QVariant &v) { return v.toInt() == 1 ? campaignIcon(1) : QIcon(); };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewBirim"), .field = QStringLiteral("olcu_br1"),
                       .caption = QStringLiteral("BİRİM"), .width = 50};
    list << GridColumn{.name = QStringLiteral("grdAramaViewMinSipAdet"), .field = QStringLiteral("br1_payda"),
                       .caption = QStringLiteral("MİN. SİP. ADET"), .width = 70, .format = qty};
    list << GridColumn{.name = QStringLiteral("grdAramaViewKoliAdet"), .field = QStringLiteral("br2_payda"),
                       .caption = QStringLiteral("KOLİ ADET"), .width = 70, .format = qty};
    // The four status columns share a base name. The suffixes "", "1" and "2" are the ones
    // applyWarehouseColumns builds to show or hide warehouse columns. Only the main column is
    // visible at first.
    list << status(QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("stok_durum"), true, true);
    list << status(QStringLiteral("grdAramaViewStokDurumu1"), QStringLiteral("stok_durum1"), false, false);
    list << status(QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("stok_durum2"), false, false);
    list << status(QStringLiteral("grdAramaViewStokDurumu3"), QString(), false, false);
    {
        // Icon and supplierStockText tooltip appear only when TSTOKDURUM is exactly 1.
        // balanceStyle reads the same field for its blue case.
        GridColumn c{.name = QStringLiteral("grdAramaViewFabrikaStok"), .field = QStringLiteral("TSTOKDURUM"),
                     .caption = QStringLiteral("Fabrika Stok"), .width = 50,
                     .alignment = Qt::AlignRight | Qt::AlignVCenter, .editor = E::Icon};
        c.icon = [](const QVariant &v) { return v.toInt() == 1 ? factoryIcon() : QIcon(); };
        c.hint = [context](const RowSet &rows, int row) -> QString {
            if (rows.value(row, QStringLiteral("TSTOKDURUM")).toInt() != 1 || !context.supplierStockText)
                return {};
            return context.supplierStockText(text(rows, row, "stok_kodu"));
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewGiris"), .field = QStringLiteral("GIRISMIK"),
                       .caption = QStringLiteral("GİRİŞ"), .format = qty, .visible = false};
    list << GridColumn{.name = QStringLiteral("grdAramaViewCikis"), .field = QStringLiteral("CIKISMIK"),
                       .caption = QStringLiteral("ÇIKIŞ"), .format = qty, .visible = false};
    // Only the main balance column gets the blue case and starts visible; the warehouse balances
    // start hidden.
    list << balance(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("stok_bakiye"), QStringLiteral("BAKIYE"),
                    true, true);
    list << balance(QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("stok_bakiye1"), QStringLiteral("DEPO"),
                    false, false);
    list << balance(QStringLiteral("grdAramaViewBakiye2"), QStringLiteral("stok_bakiye2"), QStringLiteral("DEPO 3"),
                    false, false);
    list << balance(QStringLiteral("grdAramaViewBakiye3"), QStringLiteral("stok_bakiye3"), QString(), false, false);
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewKampanya"), .field = QStringLiteral("KAMPANYA"),
                     .caption = QStringLiteral("KMP"), .width = 35, .editor = E::Icon};
        // KAMPANYA 1 and 2 pick both the badge and the tooltip; other values show neither.
        c.icon = [](const QVariant &v) { return campaignIcon(v.toInt()); };
        c.hint = [](const RowSet &rows, int row) -> QString {
            const int k = rows.value(row, QStringLiteral("KAMPANYA")).toInt();
            if (k == 1)
                return QStringLiteral("Net Fiyat Kampanyası");
            if (k == 2)
                return QStringLiteral("Yüzde Kampanyası");
            return {};
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewDovizFiat"), .field = QStringLiteral("DOV_FIAT"),
                       .caption = QStringLiteral("DÖVİZ FİYATI"), .width = 80, .format = price};
    list << GridColumn{.name = QStringLiteral("grdAramaViewDovizTipi"), .field = QStringLiteral("DOVIZ_ACIKLAMA"),
                       .caption = QStringLiteral("DÖVİZ TİPİ"), .width = 70};
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewListeFiyati"), .field = QStringLiteral("LISTE_FIAT"),
                     .caption = QStringLiteral("LİSTE FİYATI"), .width = 90, .format = price};
        // The tooltip reads the discount and net-price fields of the same row, whether or not
        // their columns are visible.
        c.hint = [](const RowSet &rows, int row) { return listPriceHint(rows, row); };
        list << c;
    }
    // No field is set on this column.
    list << GridColumn{.name = QStringLiteral("grdAramaViewKampanyaFiyati"),
                       .caption = QStringLiteral("KAMPANYA FIYATI"), .width = 90, .format = price};
    list << GridColumn{.name = QStringLiteral("grdAramaViewPuan"), .field = QStringLiteral("STOKPUAN"),
                       .caption = QStringLiteral("Puan"), .visible = false};
    list << GridColumn{.name = QStringLiteral("grdAramaViewPuanDeger"), .field = QStringLiteral("STOKPUANDEGER"),
                       .caption = QStringLiteral("Stok puan Değeri"), .visible = false};
    // Same field names and order as listPriceHint. The columns are named grdAramaViewIsk1..7,
    // which applyGridValues pairs with the switches kl_isk1..7.
    static const char *const rateFields[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
    for (int i = 0; i < 7; ++i)
        list << GridColumn{.name = QStringLiteral("grdAramaViewIsk%1").arg(i + 1),
                           .field = QLatin1String(rateFields[i]), .caption = QStringLiteral("İSK %1").arg(i + 1),
                           .width = 50, .format = qty};
    list << GridColumn{.name = QStringLiteral("grdAramaViewNetMaliyet"), .field = QStringLiteral("netmaliyet"),
                       .caption = QStringLiteral("NET MALİYET"), .width = 100, .format = tl};
    list << GridColumn{.name = QStringLiteral("grdAramaViewKDVDahilMaliyet"), .field = QStringLiteral("KDVNETMALIYET"),
                       .caption = QStringLiteral("KDV DAHİL NET MALİYET"), .width = 110, .format = tl,
                       .style = CellStyle{.bold = true}};
    {
        GridColumn c{.name = QStringLiteral("grdAramaViewSizinFiat"), .field = QStringLiteral("sizin_fiat"),
                     .caption = QStringLiteral("SATIŞ FİYATINIZ"), .width = 100, .format = tl};
        // The value of the column before it in the view: by default the net
        // price with VAT.
        c.hint = [](const RowSet &rows, int row) {
            // Formatted the same way as the prices in the list-price tooltip.
            return Format::value(number(rows.value(row, QStringLiteral("KDVNETMALIYET"))), QStringLiteral("###,##0.00"));
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdAramaViewIskFiat"), .field = QStringLiteral("ISKFIAT"),
                       .caption = QStringLiteral("İsk. Fiyat"), .width = 90, .format = tl};
    list << GridColumn{.name = QStringLiteral("grdAramaViewRafKodu"), .field = QStringLiteral("raf_kodu"),
                       .caption = QStringLiteral("Raf Kodu"), .width = 70};
    // Hidden column of RENK1, the field rowStyle uses for the row colour.
    list << GridColumn{.name = QStringLiteral("grdAramaViewRenk1"), .field = QStringLiteral("RENK1"), .visible = false};
    return list;
}

// Warehouse 0 (no suffix) is always in use; warehouse 1 when stokDurum > 1; warehouse 2 only when
// stokDurum is 3. A warehouse's status and balance columns show only if it is in use and their
// switch is on. For example, stokDurum 2 with both switches on shows the base and "1" columns and
// hides "2".
void applyWarehouseColumns(DataGrid &grid, const GridValues &values, int stokDurum, const QString &status,
                           const QString &balance)
{
    const bool statusShown = values.shows(QStringLiteral("kl_stok_durumu"));
    const bool balanceShown = values.shows(QStringLiteral("kl_bakiye"));
    for (int w = 0; w < 3; ++w) {
        const QString suffix = w == 0 ? QString() : QString::number(w);
        const bool inUse = w == 0 || (w == 1 && stokDurum > 1) || (w == 2 && stokDurum == 3);
        grid.setColumnVisible(status + suffix, statusShown && inUse);
        grid.setColumnVisible(balance + suffix, balanceShown && inUse);
    }
}

// Sets each listed column's visibility from its switch. Columns not named here (descriptions,
// GİRİŞ/ÇIKIŞ, points, RENK1 and others) keep the visibility columns() gave them.
void applyGridValues(DataGrid &grid, const GridValues &values, int stokDurum)
{
    // Sets one column's visibility from one switch, both names given as Latin-1 literals.
    const auto set = [&grid, &values](const char *name, const char *sw) {
        grid.setColumnVisible(QLatin1String(name), values.shows(QLatin1String(sw)));
    };
    set("grdAramaViewResim", "kl_resim");
    set("grdAramaViewstokkodu", "kl_stok_kodu");
    set("grdAramaViewStokAdi", "kl_stok_adi");
    set("grdAramaViewMarka", "kl_marka");
    set("grdAramaViewArac", "kl_arac");
    set("grdAramaViewBirim", "kl_birim");
    set("grdAramaViewMinSipAdet", "kl_min_siparisadet");
    set("grdAramaViewKoliAdet", "KL_KOLIADEDI");
    set("grdAramaViewFabrikaStok", "kl_TedarikciDurum");
    set("grdAramaViewListeFiyati", "kl_liste_fiyati");
    set("grdAramaViewKampanyaFiyati", "kl_kampanya_fiyati");
    // The discount columns and their switches share the numbers 1–7, so they are paired in a loop.
    for (int i = 1; i <= 7; ++i)
        grid.setColumnVisible(QStringLiteral("grdAramaViewIsk%1").arg(i), values.shows(QStringLiteral("kl_isk%1").arg(i)));
    set("grdAramaViewNetMaliyet", "kl_net_maliyet");
    set("grdAramaViewKDVDahilMaliyet", "kl_kdv_dahil_net_maliyet");
    set("grdAramaViewSizinFiat", "kl_sizin_fiyatiniz");
    set("grdAramaViewIskFiat", "kl_isk_fiat");
    set("grdAramaViewmuadil", "kl_muadil");
    set("grdAramaViewtamamlayici", "kl_tamamlayici");
    set("grdAramaViewUreticiKodu", "kl_ureticikodu");
    set("grdAramaViewRafKodu", "kl_rafkodu");
    set("grdAramaViewKampanya", "kl_kampanya");
    set("grdAramaViewStokNot", "kl_stoknot");
    set("grdAramaViewDovizFiat", "kl_dovizfiat");
    set("grdAramaViewDovizTipi", "kl_doviztipi");
    // The warehouse status and balance columns take both their switch and the stokDurum rule.
    applyWarehouseColumns(grid, values, stokDurum, QStringLiteral("grdAramaViewStokDurumu"),
                          QStringLiteral("grdAramaViewBakiye"));
    // An empty kl_baslik leaves the "SATIŞ FİYATINIZ" caption unchanged.
    if (!values.kl_baslik.isEmpty())
        grid.setColumnCaption(QStringLiteral("grdAramaViewSizinFiat"), values.kl_baslik);
}

} // namespace SearchGrid
