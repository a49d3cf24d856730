/*
 * Moves the chosen basket items, given by their keys, from the caller's customer to another
 * customer code. The top group shows the current customer read-only. The new code is checked when
 * the field is left or after the optional chooser hook, and the new name appears only when
 * BasketMove::findCustomer finds the card among the caller's customers. "Değiştir" refuses an
 * empty or unchanged code, asks for confirmation, calls ap_SepetCariDegisim and keeps its result
 * in m_result; messages and questions go to the hooks when set, otherwise to MesajGoster and
 * SoruSor.
 */
#include "orders/ui/TfrmSepetCariDegistirme.h"

#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only boxes also take no focus, so Tab skips them.
QLineEdit *box(const char *name, QWidget *parent, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    if (readOnly)
        e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(Database &db, BasketMoveCaller caller, const QString &cariIsim,
                                                 QList<qint64> keys, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_caller(std::move(caller))
    , m_keys(std::move(keys))
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmSepetCariDegistirme"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    // A height of 0 leaves the height to the layout's minimum.
    resize(520, 0);
    auto *layout = new QVBoxLayout(this);

    auto *current = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    auto *currentForm = new QFormLayout(current);
    edtCariKod = box("edtCariKod", current, true);
    edtCariIsim = box("edtCariIsim", current, true);
    edtCariKod->setText(m_caller.view.cariKodu);
    edtCariIsim->setText(cariIsim);
    currentForm->addRow(QStringLiteral("Cari Kod"), edtCariKod);
    currentForm->addRow(QStringLiteral("Cari İsim"), edtCariIsim);
    layout->addWidget(current);

    auto *target = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    auto *targetForm = new QFormLayout(target);
    auto *codeRow = new QHBoxLayout;
    edtYeniCariKod = box("edtYeniCariKod", target, false);
    edtYeniCariKod->setMaxLength(35);
    btnCariSec = new QPushButton(QStringLiteral("..."), target);
    btnCariSec->setObjectName(QStringLiteral("btnCariSec"));
    btnCariSec->setAutoDefault(false);
    btnCariSec->setFixedWidth(30);
    // The "..." button is shown only when a chooseCustomer hook exists, and chooseCustomer checks
    // the hook again as well.
    btnCariSec->setVisible(bool(m_hooks.chooseCustomer));
    codeRow->addWidget(edtYeniCariKod, 1);
    codeRow->addWidget(btnCariSec);
    edtYeniCariIsim = box("edtYeniCariIsim", target, true);
    targetForm->addRow(QStringLiteral("Cari Kod"), codeRow);
    targetForm->addRow(QStringLiteral("Cari İsim"), edtYeniCariIsim);
    layout->addWidget(target);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnDegistir = new QPushButton(QStringLiteral("Değiştir"), this);
    btnDegistir->setObjectName(QStringLiteral("btnDegistir"));
    // Neither button is auto-default, so Enter in the code box does not press "Değiştir" or
    // "İptal" by itself.
    btnDegistir->setAutoDefault(false);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    buttons->addWidget(btnDegistir);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);

    connect(edtYeniCariKod, &QLineEdit::editingFinished, this, &TfrmSepetCariDegistirme::newCodeLeft);
    connect(btnCariSec, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::chooseCustomer);
    connect(btnDegistir, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::move);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    edtYeniCariKod->setFocus();
}

void TfrmSepetCariDegistirme::newCodeLeft()
{
    const QString code = edtYeniCariKod->text().trimmed();
    // The old name is cleared first, so a code that is not found leaves the name box empty and the
    // focus back on the code.
    edtYeniCariIsim->clear();
    if (code.isEmpty()) {
        edtYeniCariKod->setFocus();
        return;
    }
    if (const auto card = BasketMove::findCustomer(m_db, code, m_caller.customers))
        edtYeniCariIsim->setText(card->name);
    else
        edtYeniCariKod->setFocus();
}

void TfrmSepetCariDegistirme::chooseCustomer()
{
    if (!m_hooks.chooseCustomer)
        return;
    // An empty answer from the hook means nothing was chosen and leaves the field as it was; a
    // code is checked as if it had been typed and the field left.
    const QString code = m_hooks.chooseCustomer();
    if (code.isEmpty())
        return;
    edtYeniCariKod->setText(code);
    newCodeLeft();
}

bool TfrmSepetCariDegistirme::move()
{
    const QString code = edtYeniCariKod->text().trimmed();
    // The comparison is trimmed, so " C01 " counts as the same customer as "C01", and an empty
    // code gets the same SameCustomer message.
    if (code.isEmpty() || code == m_caller.view.cariKodu.trimmed()) {
        message(BasketMove::message(BasketMoveResult::SameCustomer), 1);
        edtYeniCariKod->setFocus();
        return false;
    }
    if (!question(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
        return false;
    // The move runs even when the name box is empty; its outcome is read only from the returned
    // status.
    m_result = Procedures::ap_SepetCariDegisim(m_db, m_caller.view.cariKodu, code, m_caller, m_keys);
    if (m_result.status == BasketMoveResult::Moved) {
        accept();
        return true;
    }
    message(BasketMove::message(m_result.status), 1);
    // NothingToMove closes the dialog as rejected after its message, while other failures keep it
    // open with the focus on the new code.
    if (m_result.status == BasketMoveResult::NothingToMove)
        reject();
    else
        edtYeniCariKod->setFocus();
    return false;
}

// Sends the message to the message hook when it is set, otherwise to MesajGoster with the same
// kind.
void TfrmSepetCariDegistirme::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

bool TfrmSepetCariDegistirme::question(const QString &text)
{
    // Asks the question through the question hook when it is set, otherwise through SoruSor.
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}
