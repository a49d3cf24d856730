/*
 * Runs the checks before an order line can be written, in this order: a blank stock code, no
 * customer, an unknown product, the product's warning, open orders and a zero price. Each failed
 * check returns false. Then the order-line dialog runs, and its save hook writes the line and
 * records that it did. message and question go through the hooks when set, or else to the standard
 * dialogs.
 */
#include "orders/ui/OrderEntry.h"

#include "common/Format.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "search/TStokBilgi.h"

OrderEntry::OrderEntry(Database &db, TStokBilgi &info, Hooks hooks)
    : m_db(db)
    , m_info(info)
    , m_hooks(std::move(hooks))
{
}

bool OrderEntry::SiparisEkle(const QString &stokKodu, const QString &origin)
{
    // The setup is read fresh at each call, so the current customer and settings are the ones
    // used.
    const OrderLineSetup setup = m_hooks.setup ? m_hooks.setup() : OrderLineSetup();
    const QString cariKodu = setup.writer.cariKodu;
    // A blank code is refused without any message.
    if (stokKodu.trimmed().isEmpty())
        return false;
    if (cariKodu.trimmed().isEmpty()) {
        message(QStringLiteral("Önce müşteri seçiniz."), 1);
        return false;
    }

    // m_info is shared, so each call overwrites the product fields the previous call left.
    m_info.StokKodu = stokKodu;
    m_info.GonderimYeri = origin;
    if (!m_info.BilgiGetir(m_db, cariKodu)) {
        message(QStringLiteral("Ürün bulunamadı: ") + stokKodu, 1);
        return false;
    }
    if (!m_info.Uyari.trimmed().isEmpty() && !question(m_info.Uyari))
        return false;
    // The open-quantity question is asked only when the hook exists and returns true, and only for
    // an open quantity above zero.
    if (m_hooks.openOrderQuestion && m_hooks.openOrderQuestion()) {
        const Money open = m_info.SiparisKontrol(m_db, cariKodu);
        if (open > Money()
            && !question(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ")
                         + Format::number(open, QString())
                         + QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }
    if (m_info.ListeFiat.isZero()) {
        message(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."), 1);
        return false;
    }

    bool written = false;
    TfrmSiparisEkle::Hooks h;
    // written is captured by reference; this is sound because the dialog ends inside this call,
    // and it is set only when the dialog actually saves.
    h.save = [this, &written](const BasketLine &line) {
        Basket::saveLine(m_db, line);
        written = true;
    };
    h.basketCheck = [this, cariKodu] { return m_info.SepetKotrol(m_db, cariKodu); };
    h.message = m_hooks.message;
    h.question = m_hooks.question;
    h.showPicture = m_hooks.showPicture;
    TfrmSiparisEkle dialog(m_info, setup, h, m_hooks.parent);
    if (m_hooks.run)
        m_hooks.run(dialog);
    else
        dialog.exec();
    // The saved hook runs only after the dialog has closed and a line was written.
    if (written && m_hooks.saved)
        m_hooks.saved(stokKodu);
    return written;
}

void OrderEntry::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

bool OrderEntry::question(const QString &text)
{
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}
