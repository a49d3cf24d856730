#pragma once

#include "common/Money.h"
#include "netsis/Netsis.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A header of an ERP document.
struct NetsisHeader
{
    // Set before saving (empty: the next number of the empty series); the
    // number the document was saved under afterwards.
    QString fatirsNo;
    QString cariKod;
    QDate tarih;
    // The four further dates.
    QDate teslimTarihi;
    QDate odemeTarihi;
    QDate fiyatTarihi;
    QDate vadeTarihi;
    bool kdvDahil = false;
    QString plasiyerKodu;
    // Order reference text: a customer order carrying one is unique.
    QString siparisReferansi;
    // Extra texts 1 to 14 (index 0 is extra text 1), 100 characters each.
    std::array<QString, 14> ekAciklama;
    void setEkAciklama(int number, const QString &text) { ekAciklama.at(std::size_t(number - 1)) = text; }
    Money nakliyeTutar;
    QString projeKodu;
    // Set by applyConditions: the customer's trade condition.
    QString kosulKodu;
};

// A line of an ERP document.
struct NetsisLine
{
    QString stokKodu;
    Money miktar;
    int depoKodu = 1;
    Money brutFiyat;
    // The net price; empty: the gross price less the six discounts.
    std::optional<Money> netFiyat;
    // The price the ERP prices the line at (its list price when the line is
    // added), which a caller may replace.
    Money fiyat;
    Money kdvOrani;
    std::array<Money, 6> iskonto{};   // discount rates 1 to 6, percent
    QString aciklama;                 // line note
    QDate vadeTarihi;
    int odemeGunu = 0;
    // Delivery notes: the customer order and its line the line delivers.
    QString siparisNo;
    int siparisSira = 0;
    QString projeKodu;

    // The net price as saved.
    Money net() const;

    // What the line comes to, each amount rounded once to two decimals (half
    // away from zero) as the order it came from rounded it:
    //   gross = brutFiyat x miktar, total = net() x miktar;
    //   prices without VAT: vat = total x VAT rate / 100 (so total + vat is
    //   the line's total with VAT rounded once);
    //   prices with VAT: the VAT is the part of total above
    //   total x 100 / (100 + VAT rate).
    struct Amounts
    {
        Money gross, total, vat;
    };
    Amounts amounts(bool pricesIncludeVat) const;
};

// A new ERP document of one kind (customer order or delivery note), built in
// memory and written by save() in one transaction: the header, the lines and
// the extra texts, all or nothing.
class NetsisDocument
{
public:
    NetsisDocument(NetsisCompany &company, Netsis::DocumentKind kind);

    Netsis::DocumentKind kind() const { return m_kind; }
    NetsisHeader &header() { return m_header; }
    const NetsisHeader &header() const { return m_header; }

    // The first option: lines take the ERP's list price as their gross price
    // when they are added (on by default).  Off: the caller prices them.
    void setListPricing(bool on) { m_listPricing = on; }
    // The second option: the document is priced without the customer's
    // trade condition (off by default).
    void setWithoutConditions(bool on) { m_withoutConditions = on; }

    // Applies the customer's trade condition (the ERP customer card's
    // KOSULKODU) to the document: the header takes its code, the lines
    // (also those added later) its payment days and the due date they give.
    // Throws NetsisError for an unknown customer.
    void applyConditions();

    // Adds a line for the product (known to the ERP, else NetsisError) with
    // the ERP's list price and VAT rate; returns it to be filled.
    NetsisLine &addLine(const QString &stokKodu);
    int lineCount() const { return int(m_lines.size()); }
    // The line by index from 0 as the ERP filled it: plain, or with the
    // trade condition's payment days and due date (conditioned).  Throws
    // NetsisError for an index out of range.
    NetsisLine &line(int index);
    NetsisLine &conditionedLine(int index);

    // Writes the document in one transaction (a savepoint inside an open
    // one).  An empty number takes the next of the empty series.  Throws
    // NetsisError (nothing written): an unknown customer, no lines, a number
    // that is not 15 characters or is in use, an order reference already
    // used, a quantity not above 0, a discount above 100, a store error.
    // A delivery note takes its quantities out of the stock of the lines'
    // warehouses and adds what its lines deliver to their customer order
    // lines; it fails as a whole when a warehouse does not hold the
    // quantity, or an order line is closed or would be delivered beyond its
    // quantity (also when another note or a closing came first).
    void save();

private:
    // The document's sums, added up from the lines' amounts: gross, line
    // discounts, VAT, the total (VAT added unless the prices include it) and
    // the quantity.
    struct Totals
    {
        Money gross, discount, vat, total, quantity;
    };
    Totals totals() const;
    void checkBeforeSave() const;
    void writeOrder();
    void writeDeliveryNote();
    void deliverOrderLines();
    void takeStock();
    void writeExtraTexts(const QString &fkod);

    NetsisCompany &m_company;
    Netsis::DocumentKind m_kind;
    NetsisHeader m_header;
    QList<NetsisLine> m_lines;
    bool m_listPricing = true;
    bool m_withoutConditions = false;
    bool m_conditions = false;
    int m_conditionDays = 0;
    bool m_saved = false;
};
