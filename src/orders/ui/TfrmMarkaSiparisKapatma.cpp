/*
 * Fills in OrderClosingDialog with a single "Marka" lookup field. The base class calls loadRows
 * for the rows, emptyListField for the field to focus and reset to clear it, and this class
 * answers with the brand's open order lines in the chosen branch, ordered by document. Leaving the
 * field checks its text against the brand list.
 */
#include "orders/ui/TfrmMarkaSiparisKapatma.h"

#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "netsis/NetsisError.h"
#include "orders/OpenOrderLines.h"
#include "orders/OrderDeskLookups.h"

#include <QLineEdit>

const QString TfrmMarkaSiparisKapatma::Caption = QStringLiteral("Sipariş Kapatma");
const QString TfrmMarkaSiparisKapatma::NoSelection = QStringLiteral("Kapatılacak satırları seçmelisiniz...");

TfrmMarkaSiparisKapatma::TfrmMarkaSiparisKapatma(ErpDesk desk, OrderDeskOptions options, QWidget *parent)
    : OrderClosingDialog(std::move(desk), std::move(options), parent)
{
    setObjectName(QStringLiteral("TfrmMarkaSiparisKapatma"));
    setWindowTitle(Caption);
    resize(1000, 560);
    edtMarka = addLookupField("edtMarka", QStringLiteral("Marka"), TRehberListType::rbMarka, 50);
    addClosingParts();
    closeListOnTyping(edtMarka);
    setLeaveCheck(edtMarka, [this] { return edtMarkaExit(); });
}

bool TfrmMarkaSiparisKapatma::edtMarkaExit()
{
    const auto brand = OrderDeskLookups::brand(*desk().app, edtMarka->text());
    // An unknown brand blocks leaving the field only when something was typed, so an empty field
    // can always be left.
    if (!brand)
        return edtMarka->text().trimmed().isEmpty();
    // The brand list's form of the name replaces the typed text, and the text is set only when the
    // two differ.
    if (edtMarka->text() != *brand)
        edtMarka->setText(*brand);
    return true;
}

void TfrmMarkaSiparisKapatma::stoklariGetir()
{
    // An empty brand loads nothing and puts the focus back on the field.
    if (edtMarka->text().trimmed().isEmpty()) {
        edtMarka->setFocus();
        return;
    }
    const auto brand = OrderDeskLookups::brand(*desk().app, edtMarka->text());
    try {
        // A brand that is not in the list has no lines.
        showRows(OpenOrderLines::byBrand(erp(), branch(), brand.value_or(edtMarka->text().trimmed()),
                                         OpenOrderLines::Order::ByDocument));
    } catch (const NetsisError &e) {
        // ERP errors show their own message, while database errors are shown behind the prefix
        // "Hata : ".
        MesajGoster(e.message(), 1);
    } catch (const DbError &e) {
        MesajGoster(QStringLiteral("Hata : ") + e.message(), 1);
    }
}

QWidget *TfrmMarkaSiparisKapatma::emptyListField() const
{
    return edtMarka;
}

void TfrmMarkaSiparisKapatma::reset()
{
    edtMarka->clear();
    closeList();
}
