/*
 * Loads one customer card into the session and shows it through optional callbacks. MusteriYukle
 * copies the card fields into TProgramUser and then calls showCustomer, which is the only part
 * that touches the display.
 */
#include "session/MusteriYukle.h"

#include "session/SessionQueries.h"
#include "session/TProgramUser.h"

bool MusteriYukle(Database &db, TProgramUser &user, const QString &code, const CustomerDisplay &display)
{
    const std::optional<CustomerCard> card = SessionQueries::loadCustomer(db, code);
    // An unknown code gives a default card, so every customer field is cleared rather than kept
    // from the previous customer, while CariKodu still takes the new code.
    const CustomerCard shown = card.value_or(CustomerCard());
    user.CariKodu = code;
    user.Cariisim = shown.cariIsim;
    user.CariAdres = shown.adres1;
    user.CariIl = shown.il;
    user.CariIlce = shown.ilce;
    user.CariTel = shown.tel1;
    user.Durumu = shown.cariDurumu;
    user.AyniCari = shown.ayniCari;
    user.KargoLimitAktif = shown.kargoLimit;
    user.KosulKodu = shown.kosulKodu;
    showCustomer(user, display);
    // The display is updated even when no card was found; only the return value tells the caller
    // whether the customer exists.
    return card.has_value();
}

void showCustomer(const TProgramUser &user, const CustomerDisplay &display)
{
    if (display.setCustomerName)
        display.setCustomerName(user.Cariisim);
    if (display.setPanelText) {
        display.setPanelText(0, QStringLiteral("Kodu : ") + user.CariKodu);
        display.setPanelText(1, QStringLiteral("Ünvanı : ") + user.Cariisim);
        display.setPanelText(2, QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo));
        display.setPanelText(3, QStringLiteral("K1 : ") + user.KosulKodu);
        display.setPanelText(4, QStringLiteral("Tel: ") + user.CariTel);
    }
    if (display.refresh)
        display.refresh();
}
