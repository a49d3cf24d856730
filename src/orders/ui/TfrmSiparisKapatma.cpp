/*
 * Builds the order-closing dialog on OrderClosingDialog with two lookup fields, for an order
 * number and a customer code, and a check box, then fills the base's line list from
 * OpenOrderLines. stoklariGetir picks one query. It reads by order number when one is typed;
 * otherwise it reads by customer, from the balance log with "IPTAL" when the box is ticked, or all
 * open lines when it is not. Every list is ordered by document. The leave checks let an empty
 * field pass and otherwise need the lookup to find the order or customer. openForLog and reset set
 * the three controls together, and the protected overrides answer the base's hooks from the same
 * controls.
 */
#include "orders/ui/TfrmSiparisKapatma.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "netsis/NetsisError.h"
#include "orders/OpenOrderLines.h"
#include "orders/OrderDeskLookups.h"

#include <QCheckBox>
#include <QLineEdit>

const QString TfrmSiparisKapatma::Caption = QStringLiteral("Sipariş Kapatma");
const QString TfrmSiparisKapatma::NoSelection = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");

TfrmSiparisKapatma::TfrmSiparisKapatma(ErpDesk desk, OrderDeskOptions options, QWidget *parent)
    : OrderClosingDialog(std::move(desk), std::move(options), parent)
{
    setObjectName(QStringLiteral("TfrmSiparisKapatma"));
    setWindowTitle(Caption);
    resize(1000, 560);
    edtSiparisNo = addLookupField("edtSiparisNo", QStringLiteral("Sipariş No"), TRehberListType::rbMusteriSiparis, 15);
    edtCariKodu = addLookupField("edtCariKodu", QStringLiteral("Cari Kodu"), TRehberListType::rbCari);
    chkBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkBakiyeIslem->setObjectName(QStringLiteral("chkBakiyeIslem"));
    addClosingParts(chkBakiyeIslem);
    closeListOnTyping(edtSiparisNo);
    closeListOnTyping(edtCariKodu);
    setLeaveCheck(edtSiparisNo, [this] { return edtSiparisNoExit(); });
    setLeaveCheck(edtCariKodu, [this] { return edtCariKoduExit(); });
}

void TfrmSiparisKapatma::openForLog(const QString &cariKod)
{
    edtCariKodu->setText(cariKod);
    // Ticking the box makes stoklariGetir read the customer's lines from the balance log, unless
    // an order number is still typed, which takes precedence.
    chkBakiyeIslem->setChecked(true);
    stoklariGetir();
}

bool TfrmSiparisKapatma::edtSiparisNoExit()
{
    const QString number = edtSiparisNo->text().trimmed();
    // An empty number passes, so the field can be left blank.
    if (number.isEmpty())
        return true;
    try {
        // Any lookup error below counts as not found, like a missing order.
        return OrderDeskLookups::orderCustomer(erp(), number).has_value();
    } catch (const NetsisError &) {
        return false;
    } catch (const DbError &) {
        return false;
    }
}

bool TfrmSiparisKapatma::edtCariKoduExit()
{
    const QString code = edtCariKodu->text().trimmed();
    // Unlike the order number check, errors from the customer lookup are not caught here and reach
    // the caller.
    return code.isEmpty() || OrderDeskLookups::customer(*desk().app, code).has_value();
}

void TfrmSiparisKapatma::stoklariGetir()
{
    const QString number = edtSiparisNo->text().trimmed();
    const QString code = edtCariKodu->text().trimmed();
    // With neither field filled nothing is queried and the focus goes to the customer field.
    if (number.isEmpty() && code.isEmpty()) {
        edtCariKodu->setFocus();
        return;
    }
    try {
        const auto order = OpenOrderLines::Order::ByDocument;
        // The order number takes precedence: with number "123" and a customer code both typed,
        // only order 123's lines are listed and the box is not looked at.
        if (!number.isEmpty())
            showRows(OpenOrderLines::byNumber(erp(), branch(), number, order));
        else if (chkBakiyeIslem->isChecked())
            showRows(OpenOrderLines::byCustomerInLog(erp(), *desk().app, branch(), code, QStringLiteral("IPTAL"), order));
        else
            showRows(OpenOrderLines::byCustomer(erp(), branch(), code, order));
    } catch (const NetsisError &e) {
        // On an error showRows is not reached, so the list keeps what it showed before; the
        // message is shown with kind 1.
        MesajGoster(e.message(), 1);
    } catch (const DbError &e) {
        MesajGoster(QStringLiteral("Hata : ") + e.message(), 1);
    }
}

QWidget *TfrmSiparisKapatma::emptyListField() const
{
    return edtSiparisNo;
}

bool TfrmSiparisKapatma::closesLog() const
{
    // Follows the check box alone, even when the list was loaded by order number, a path on which
    // the box is not read.
    return chkBakiyeIslem->isChecked();
}

void TfrmSiparisKapatma::reset()
{
    edtSiparisNo->clear();
    edtCariKodu->clear();
    chkBakiyeIslem->setChecked(false);
    // After the fields are cleared, the list is closed as well, so no rows from the previous
    // search remain.
    closeList();
}
