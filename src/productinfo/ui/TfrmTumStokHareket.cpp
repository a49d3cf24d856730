/*
 * Builds the window that lists every stock movement of one product on top of StockMovementWindow.
 * The constructor sets the title and the shared header, lays out the grid columns with their
 * formats and footer sums, and installs a rule that colours each row by its STHAR_GCKOD value;
 * start() is called last, once all of that is in place. The query override fetches the rows
 * through Procedures::ap_GetStokHareket.
 */
#include "productinfo/ui/TfrmTumStokHareket.h"

#include "common/ui/DataGrid.h"

TfrmTumStokHareket::TfrmTumStokHareket(Database &db, MovementSession session, const QString &fStokKodu,
                                       const QString &fStokAdi, QWidget *parent)
    : StockMovementWindow(db, std::move(session), fStokKodu, fStokAdi, parent)
{
    setObjectName(QStringLiteral("TfrmTumStokHareket"));
    setWindowTitle(QStringLiteral("Stok Hareket"));
    addCommonHeader();

    // Patterns in the program's own number format: a positive and a negative section separated by
    // ';', ',' for grouping and '0' for the required digits.
    const QString price = QStringLiteral(",0.00;-,0.00");
    const QString quantity = QStringLiteral(",0;-,0");
    using F = GridColumn::FooterKind;
    // STHAR_GCKOD closes the list as a hidden column; the row rule below reads it from the row set
    // by name, not from the grid column.
    grid()->setColumns({
        {.name = "grdTumStokHareketTarih", .field = "STHAR_TARIH", .caption = "Tarih", .width = 80},
        {.name = "grdTumStokHareketFisNo", .field = "FISNO", .caption = QStringLiteral("Fiş No"), .width = 100},
        {.name = "grdTumStokHareketTipi", .field = "STHAR_HTUR", .caption = "Tipi", .width = 40},
        {.name = "grdTumStokHareketFiyat", .field = "STHAR_NF", .caption = "Fiyat", .width = 80,
         .format = ",0.0000;-,0.0000"},
        {.name = "grdTumStokHareketKdvliFiyat", .field = "KDVLI", .caption = QStringLiteral("Kdv'li Fiyat"),
         .width = 80, .format = price},
        {.name = "grdTumStokHareketDovizTipi", .field = "STHAR_DOVTIP", .caption = "Doviz Tipi", .width = 60},
        {.name = "grdTumStokHareketDovizFiyat", .field = "STHAR_DOVFIAT", .caption = QStringLiteral("Döviz Fiyat"),
         .width = 80, .format = price},
        {.name = "grdTumStokHareketSubeKodu", .field = "SUBE_KODU", .caption = QStringLiteral("Şube Kodu"),
         .width = 60},
        {.name = "grdTumStokHareketDepoKodu", .field = "DEPO_KODU", .caption = "Depo Kodu", .width = 60},
        {.name = "grdTumStokHareketGiris", .field = "CLC_GIRIS_MIK", .caption = QStringLiteral("Giriş Miktarı"),
         .width = 80, .format = quantity, .footer = F::Sum, .footerFormat = quantity},
        {.name = "grdTumStokHareketCikis", .field = "CLC_CIKIS_MIK", .caption = QStringLiteral("Çıkış Miktarı"),
         .width = 80, .format = quantity, .footer = F::Sum, .footerFormat = quantity},
        {.name = "grdTumStokHareketYBakiye", .field = "YBAKIYE", .caption = "Y. Bakiye", .width = 80,
         .format = quantity},
        // The year's change, summed under the list.
        {.name = "grdTumStokHareketBakiye", .field = "BAKIYE", .caption = "Bakiye", .width = 70, .format = quantity,
         .footer = F::Sum, .footerFormat = quantity},
        {.name = "grdTumStokHareketAciklama", .field = "ACIKLAMA", .caption = QStringLiteral("Açıklama"), .width = 220},
        {.name = "grdTumStokHareketGcKod", .field = "STHAR_GCKOD", .visible = false},
    });
    // Called with the row set and a row index and returns that row's look; the rule does not
    // depend on which columns the grid shows.
    grid()->setRowStyleRule([](const RowSet &rows, int row) {
        CellStyle look;
        try {
            // Only an exact "G" counts as incoming; any other text, including the empty text of a
            // null value, gets the other colour.
            const bool in = rows.value(row, QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G");
            look.background = in ? incomingColour() : otherColour();
        } catch (const std::exception &) {
            // A list without the direction keeps the default look.
        }
        // When the lookup throws, the CellStyle is returned as it was default-constructed.
        return look;
    });
    start();
}

RowSet TfrmTumStokHareket::query(const QString &stokKodu, const QString &sirket,
                                 const std::optional<QString> &plasiyerKodu)
{
    // The product code, the company and the optional salesperson code are passed through as given,
    // with 0 as the second argument.
    return Procedures::ap_GetStokHareket(m_db, stokKodu, 0, sirket, plasiyerKodu);
}
