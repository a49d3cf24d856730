/*
 * Shared closing behaviour for the order closing windows. addClosingParts builds the list part,
 * fixes the grid's columns and adds "Siparişleri Kapat". siparisleriKapat checks the listing and
 * the selection, asks for confirmation, then closes the chosen lines through OrderLineClosing for
 * the chosen branch. Subclasses supply the no-selection text, the field that takes the focus, the
 * log flag, reset and loadRows.
 */
#include "orders/ui/OrderClosingDialog.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/OrderLineClosing.h"

#include <QPushButton>

const QString OrderClosingDialog::Question = QStringLiteral("Siparişler Kapatılacak. Eminmisiniz");
const QString OrderClosingDialog::Closed = QStringLiteral("Siparişler Kapatıldı");

namespace {

// Here the object name is just the field name, without a grid prefix.
GridColumn column(const char *field, const char *caption, int width, const QString &format = {}, bool visible = true)
{
    return {.name = QString::fromLatin1(field), .field = QString::fromLatin1(field), .caption = QString::fromUtf8(caption),
            .width = width, .format = format, .visible = visible};
}

} // namespace

OrderClosingDialog::OrderClosingDialog(ErpDesk desk, OrderDeskOptions options, QWidget *parent)
    : OpenLinesDialog(std::move(desk), std::move(options), parent)
{
}

void OrderClosingDialog::addClosingParts(QWidget *beforeList)
{
    // addListPart must run first: it creates the grid that grid() returns and the layout the
    // button goes under.
    addListPart(beforeList);
    const QString quantity = QStringLiteral(",0.##;-,0.##");
    const QString price = QStringLiteral(",0.00;-,0.00");
    const QString date = QStringLiteral("dd/mm/yyyy");
    // INC_KEY_NO has no caption, zero width and is hidden, so it stays out of sight on screen.
    grid()->setColumns({column("STHAR_TARIH", "Belge Tarihi", 80, date), column("FISNO", "Belge No", 125),
                        column("SIPDURUM", "Sipariş Türü", 70), column("STRA_SIPKONT", "KN", 35),
                        column("STHAR_TESTAR", "Teslim Tarihi", 80, date), column("STOK_KODU", "Stok Kodu", 110),
                        column("STOK_ADI", "Stok Adı", 200), column("STHAR_GCMIK", "Miktar", 60, quantity),
                        column("TESLIMMIK", "Teslim Miktar", 60, quantity),
                        column("KALANMIK", "Kalan Miktar", 60, quantity), column("STHAR_BF", "Brüt Fiyat", 80, price),
                        column("INCKEYNO", "Sıra", 50), column("STHAR_NF", "Net Fiyat", 80, price),
                        column("DEPO_KODU", "Depo Kodu", 50), column("INC_KEY_NO", "", 0, {}, false),
                        column("STHAR_ACIKLAMA", "Cari Kod", 100)});
    QPushButton *close = addActionButton("btnSiparisleriKapat", QStringLiteral("Siparişleri Kapat"));
    connect(close, &QPushButton::clicked, this, &OrderClosingDialog::siparisleriKapat);
}

void OrderClosingDialog::siparisleriKapat()
{
    // An open but empty listing sends the focus to a field instead of showing the no-selection
    // caution.
    if (isListOpen() && grid()->rowSet().isEmpty()) {
        emptyListField()->setFocus();
        return;
    }
    const RowSet chosen = selectedRows();
    if (chosen.isEmpty()) {
        MesajGoster(noSelectionMessage(), 1);
        return;
    }
    // Declining the question leaves everything as it was.
    if (!SoruSor(Question))
        return;
    // The branch is read from the combo at click time, and the subclass decides whether the log
    // operations are closed too.
    const OrderLineClosing::Result result = OrderLineClosing(desk()).close(branch(), chosen, closesLog());
    // A sign-in failure shows the component's message as it is and does not reload, since nothing
    // was closed.
    if (result.status == OrderLineClosing::Result::Status::SignInFailed) {
        MesajGoster(result.message, 1);
        return;
    }
    // Other failures show the message with a prefix as kind 2 and then reload the rows.
    if (!result.ok()) {
        MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1").arg(result.message), 2);
        // What was closed stays closed: the list shows what is still open.
        loadRows();
        return;
    }
    // On success the message is kind 0, and the subclass clears the window through reset.
    MesajGoster(Closed, 0);
    reset();
}
