/*
 * Runs the order-merge dialog, built on OpenLinesDialog. It has lookup fields for order number and
 * customer, a checkbox to take lines from the balance-operations log, a grid of open order lines,
 * and a delivery-note form with number, series, date and print option. Leaving the order number
 * resolves its customer into the customer field; leaving the customer code loads m_customer.
 * stoklariGetir fills the grid and m_extras, and the total follows the grid selection.
 * irsaliyeOlustur validates the input, asks for confirmation, builds a DeliveryNoteMerge request
 * from the form, m_customer and m_extras, creates the note, may print it, then resets the form.
 */
#include "orders/ui/TfrmSiparisBirlestirme.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "netsis/NetsisPrint.h"
#include "orders/DeliveryNoteReport.h"
#include "orders/OpenOrderLines.h"
#include "reports/ui/ReportPreview.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const QString TfrmSiparisBirlestirme::Caption = QStringLiteral("Sipariş Birleştirme");
// Prefix of the total label's text.
const QString TfrmSiparisBirlestirme::TotalCaption = QStringLiteral("Seçilenlerin Tutarı : ");

namespace {

// The column name is the field name. A hidden column, with width 0 and visible off, still keeps
// its field in the grid's rows.
GridColumn column(const char *field, const char *caption, int width, const QString &format = {}, bool visible = true)
{
    return {.name = QString::fromLatin1(field), .field = QString::fromLatin1(field), .caption = QString::fromUtf8(caption),
            .width = width, .format = format, .visible = visible};
}

} // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(ErpDesk desk, OrderDeskOptions options, QWidget *parent)
    : OpenLinesDialog(std::move(desk), std::move(options), parent)
{
    setObjectName(QStringLiteral("TfrmSiparisBirlestirme"));
    setWindowTitle(Caption);
    resize(1100, 620);
    // The order-number field opens the customer-order lookup and the customer field opens the
    // customer lookup.
    edtSiparisNo = addLookupField("edtSiparisNo", QStringLiteral("Sipariş No"), TRehberListType::rbMusteriSiparis, 15);
    edtCariKodu = addLookupField("edtCariKodu", QStringLiteral("Cari Kodu"), TRehberListType::rbCari);
    chkBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkBakiyeIslem->setObjectName(QStringLiteral("chkBakiyeIslem"));
    // This checkbox chooses the log-based query in stoklariGetir and becomes request.fromLog.
    addListPart(chkBakiyeIslem);

    const QString quantity = QStringLiteral(",0.##;-,0.##");
    const QString price = QStringLiteral(",0.00;-,0.00");
    const QString rate = QStringLiteral(",0.##;-,0.##");
    const QString date = QStringLiteral("dd/mm/yyyy");
    // The hidden STHAR_NF, DEPO_KODU, INC_KEY_NO and NETTUTAR columns carry data that is not
    // shown; showTotal sums NETTUTAR.
    grid()->setColumns({column("STHAR_TARIH", "Belge Tarihi", 80, date), column("FISNO", "Belge No", 125),
                        column("STRA_SIPKONT", "KN", 35), column("STHAR_TESTAR", "Teslim Tarihi", 80, date),
                        column("STOK_KODU", "Stok Kodu", 110), column("STOK_ADI", "Stok Adı", 180),
                        column("STHAR_GCMIK", "Miktar", 60, quantity), column("TESLIMMIK", "Teslim Miktar", 60, quantity),
                        column("KALANMIK", "Kalan Miktar", 60, quantity), column("BAKIYE", "Stok Bakiye", 60, quantity),
                        column("KESILECEKMIK", "Kesilecek Miktar", 70, quantity),
                        column("STHAR_BF", "Brüt Fiyat", 80, price), column("INCKEYNO", "Sıra", 50),
                        column("STHAR_CARIKOD", "Tes.Cari Kodu", 90), column("KOSULKODU", "Koşul Kodu", 70),
                        column("ACIKLAMA", "Açıklama", 80), column("STHAR_SATISK1", "İsk 1", 45, rate),
                        column("STHAR_SATISK2", "İsk 2", 45, rate), column("STRA_SATISK3", "İsk 3", 45, rate),
                        column("STRA_SATISK4", "İsk 4", 45, rate), column("STRA_SATISK5", "İsk 5", 45, rate),
                        column("STRA_SATISK6", "İsk 6", 45, rate), column("STHAR_NF", "", 0, price, false),
                        column("DEPO_KODU", "", 0, {}, false), column("INC_KEY_NO", "", 0, {}, false),
                        column("NETTUTAR", "", 0, price, false), column("EKALAN1", "Ek Alan1", 100),
                        column("VADE_TARIHI", "Vade Tarih", 80, date), column("STHAR_ODEGUN", "Vade Gün", 50)});
    // Only selected rows count toward the total, and it is recomputed on every selection change.
    connect(grid()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { showTotal(); });

    lblSecilenTutar = new QLabel(this);
    lblSecilenTutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    edtIrsaliyeNo = new QLineEdit(this);
    edtIrsaliyeNo->setObjectName(QStringLiteral("edtIrsaliyeNo"));
    edtIrsaliyeNo->setMaxLength(DeliveryNoteMerge::NumberLength);
    edtSeri = new QLineEdit(this);
    edtSeri->setObjectName(QStringLiteral("edtSeri"));
    edtSeri->setMaxLength(1);
    // The series holds one character, prefilled from the first character of options().seriNo, so
    // "A12" gives "A". An empty seriNo gives an empty series.
    edtSeri->setText(this->options().seriNo.left(1));
    dteTarih = new QDateEdit(QDate::currentDate(), this);
    dteTarih->setObjectName(QStringLiteral("dteTarih"));
    dteTarih->setCalendarPopup(true);
    dteTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    chkBasim->setChecked(this->options().printCheck);
    auto *noteForm = new QFormLayout;
    noteForm->addRow(lblSecilenTutar);
    noteForm->addRow(QStringLiteral("İrsaliye No"), edtIrsaliyeNo);
    noteForm->addRow(QStringLiteral("Seri"), edtSeri);
    noteForm->addRow(QStringLiteral("Tarih"), dteTarih);
    noteForm->addRow(chkBasim);
    // Appends the form under the grid. This relies on the base dialog's layout being a box layout.
    static_cast<QBoxLayout *>(layout())->addLayout(noteForm);
    for (QWidget *w : {static_cast<QWidget *>(edtIrsaliyeNo), static_cast<QWidget *>(edtSeri),
                       static_cast<QWidget *>(dteTarih), static_cast<QWidget *>(chkBasim)})
        w->installEventFilter(this);
    QPushButton *create = addActionButton("btnIrsaliyeOlustur", QStringLiteral("İrsaliye Oluştur"));
    connect(create, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::irsaliyeOlustur);

    closeListOnTyping(edtSiparisNo);
    closeListOnTyping(edtCariKodu);
    // Leaving each lookup field runs its exit handler, and the handler's bool is the result of the
    // leave check.
    setLeaveCheck(edtSiparisNo, [this] { return edtSiparisNoExit(); });
    setLeaveCheck(edtCariKodu, [this] { return edtCariKoduExit(); });
    showTotal();
}

// Fills the customer and the log choice. An empty code stops there. Otherwise lines load only when
// the customer resolves.
void TfrmSiparisBirlestirme::openFor(const QString &cariKod, bool fromLog)
{
    edtCariKodu->setText(cariKod);
    chkBakiyeIslem->setChecked(fromLog);
    if (cariKod.isEmpty())
        return;
    if (edtCariKoduExit())
        stoklariGetir();
}

// An empty number passes. Lookup errors are swallowed, so a failed lookup and an unknown number
// both return false. A found customer is copied into the customer field and resolved, with its
// result ignored, and focus goes back to the customer field.
bool TfrmSiparisBirlestirme::edtSiparisNoExit()
{
    const QString number = edtSiparisNo->text().trimmed();
    if (number.isEmpty())
        return true;
    std::optional<QString> customer;
    try {
        customer = OrderDeskLookups::orderCustomer(erp(), number);
    } catch (const NetsisError &) {
    } catch (const DbError &) {
    }
    if (!customer)
        return false;
    edtCariKodu->setText(*customer);
    edtCariKoduExit();
    backTo(edtCariKodu);
    return true;
}

bool TfrmSiparisBirlestirme::edtCariKoduExit()
{
    const QString code = edtCariKodu->text().trimmed();
    // m_customer is cleared first so that a customer from an earlier code never survives a change.
    // An empty code passes with no customer.
    m_customer.reset();
    if (code.isEmpty())
        return true;
    m_customer = OrderDeskLookups::customer(*desk().app, code);
    return m_customer.has_value();
}

void TfrmSiparisBirlestirme::stoklariGetir()
{
    const QString number = edtSiparisNo->text().trimmed();
    const QString code = edtCariKodu->text().trimmed();
    // With neither field filled, nothing is queried. The order number takes precedence over the
    // customer code.
    if (number.isEmpty() && code.isEmpty()) {
        edtCariKodu->setFocus();
        return;
    }
    // m_extras is cleared before querying, so a failed query leaves no extras from an earlier
    // order.
    m_extras.reset();
    try {
        const auto order = OpenOrderLines::Order::NewestFirst;
        RowSet rows;
        if (!number.isEmpty())
            rows = OpenOrderLines::byNumber(erp(), branch(), number, order);
        else if (chkBakiyeIslem->isChecked())
            rows = OpenOrderLines::byCustomerInLog(erp(), *desk().app, branch(), code, QStringLiteral("SEVK"), order);
        else
            rows = OpenOrderLines::byCustomer(erp(), branch(), code, order);
        // Extras come from the first row's FATIRS_NO and CARI_KODU; an empty result leaves none.
        if (!rows.isEmpty())
            m_extras = OrderDeskLookups::orderExtras(erp(), rows.value(0, QStringLiteral("FATIRS_NO")).toString(),
                                                     rows.value(0, QStringLiteral("CARI_KODU")).toString());
        showRows(std::move(rows));
    } catch (const NetsisError &e) {
        // A Netsis error is shown as is, and a database error with the prefix "Hata : ". The total
        // is refreshed after either.
        MesajGoster(e.message(), 1);
    } catch (const DbError &e) {
        MesajGoster(QStringLiteral("Hata : ") + e.message(), 1);
    }
    showTotal();
}

void TfrmSiparisBirlestirme::showTotal()
{
    const RowSet chosen = selectedRows();
    Money sum;
    // Sums NETTUTAR of the selected rows, so two selected rows of 100.50 and 20 give 120.50.
    for (int r = 0; r < chosen.rowCount(); ++r)
        sum += Money::orZero(chosen.value(r, QStringLiteral("NETTUTAR")));
    lblSecilenTutar->setText(TotalCaption + Format::number(sum, QStringLiteral("0.00")));
}

void TfrmSiparisBirlestirme::irsaliyeOlustur()
{
    // Guards run in order: an open but empty list, an empty customer code, the DeliveryNoteMerge
    // rules, confirmation, and then the customer record.
    if (isListOpen() && grid()->rowSet().isEmpty()) {
        edtSiparisNo->setFocus();
        return;
    }
    if (edtCariKodu->text().trimmed().isEmpty()) {
        edtCariKodu->setFocus();
        return;
    }
    const RowSet chosen = selectedRows();
    switch (DeliveryNoteMerge::check(edtIrsaliyeNo->text(), chosen)) {
    case DeliveryNoteMerge::Refusal::BadNumber:
        edtIrsaliyeNo->setFocus();
        return;
    case DeliveryNoteMerge::Refusal::NoSelection:
        MesajGoster(DeliveryNoteMerge::NoSelection, 1);
        return;
    case DeliveryNoteMerge::Refusal::NothingToDeliver:
        MesajGoster(DeliveryNoteMerge::NothingToDeliver, 1);
        return;
    case DeliveryNoteMerge::Refusal::None:
        break;
    }
    if (!SoruSor(DeliveryNoteMerge::Question))
        return;
    // Resolves the customer if no exit handler has loaded it yet. If it still fails, focus returns
    // to the customer field.
    if (!m_customer && !edtCariKoduExit()) {
        edtCariKodu->setFocus();
        return;
    }
    DeliveryNoteMerge::Request request;
    request.number = edtIrsaliyeNo->text();
    // With seriOtomatik set, the request asks for the series' next number.
    request.nextNumberOfSeries = options().seriOtomatik;
    request.series = edtSeri->text();
    request.date = dteTarih->date();
    request.branch = branch();
    request.cariKod = m_customer->cariKod;
    request.isKosul = m_customer->isKosul;
    request.plasiyerKodu = m_customer->plasiyerKodu;
    request.fromLog = chkBakiyeIslem->isChecked();
    request.rows = chosen;
    request.extras = m_extras;
    const DeliveryNoteMerge::Result result = DeliveryNoteMerge(desk()).create(request);
    // A failed sign-in only shows its message.
    if (result.status == DeliveryNoteMerge::Result::Status::SignInFailed) {
        MesajGoster(result.message, 1);
        return;
    }
    if (!result.ok()) {
        // On other failures the number from the result goes back into the field, and the form
        // keeps its state.
        edtIrsaliyeNo->setText(result.number);
        MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1").arg(result.message), 2);
        return;
    }
    MesajGoster(DeliveryNoteMerge::Done, 0);
    if (chkBasim->isChecked())
        print(result.number, request.cariKod);
    reset();
}

void TfrmSiparisBirlestirme::print(const QString &number, const QString &cariKod)
{
    // The note is written whatever happens here.
    const auto failed = [](const QString &why) {
        MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1")
                        .arg(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(why)),
                    2);
    };
    try {
        Report report;
        // With ozelDizayn on, the report is built locally and a missing note stops with NotFound.
        // Otherwise it comes from Netsis through a company opened for the branch and login.
        if (options().ozelDizayn) {
            const std::optional<Report> own =
                DeliveryNoteReport::build(erp(), number, cariKod, desk().userCode, desk().firmaUnvan);
            if (!own) {
                MesajGoster(DeliveryNoteReport::NotFound, 1);
                return;
            }
            report = *own;
        } else {
            NetsisKernel kernel(erp());
            NetsisCompany company(kernel, branch(), desk().login);
            report = NetsisPrint::IrsaliyeBas(company, cariKod, number, desk().firmaUnvan);
        }
        // The printer is checked only after the report is built, just before the preview.
        if (!printerInstalled()) {
            failed(QStringLiteral("Yazıcı bulunamadı."));
            return;
        }
        ReportPreview::preview(report, this);
    } catch (const NetsisError &e) {
        failed(e.message());
    } catch (const DbError &e) {
        failed(e.message());
    }
}

void TfrmSiparisBirlestirme::reset()
{
    // The series and the print option keep their values for the next note. The date goes back to
    // today and the cached customer and extras are cleared.
    edtSiparisNo->clear();
    edtCariKodu->clear();
    edtIrsaliyeNo->clear();
    dteTarih->setDate(QDate::currentDate());
    m_customer.reset();
    m_extras.reset();
    closeList();
    showTotal();
    edtCariKodu->setFocus();
}
