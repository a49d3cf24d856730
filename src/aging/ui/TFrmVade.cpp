/*
 * Drives a DueDateCalculator from the dialog's boxes, with entry happening through focus moves.
 * Leaving the amount box (amountExit) adds a line from the due date and amount. Leaving the base
 * date after "Baz Tarih Değiştir" (baseDateExit) re-evaluates every line from the new base.
 * showLines pushes the calculator's rows into the grid and copies the last line's total, average
 * days and average due date into the read-only result boxes. The base date is locked after the
 * first amount exit and reopened only by changeBaseDate or clear.
 */
#include "aging/ui/TFrmVade.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString amountFormat = QStringLiteral(",0.00;-,0.00");
const QString daysFormat = QStringLiteral(",0;-,0");

// Date boxes open on today and accept years 1900 to 2099 only.
QDateEdit *dateBox(const QString &name, QWidget *parent)
{
    auto *box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(name);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    box->setDateRange(QDate(1900, 1, 1), QDate(2099, 12, 31));
    box->setCalendarPopup(true);
    return box;
}

QLineEdit *numberBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// A result box: shows, takes no focus and no typing.
template<typename Box>
Box *resultBox(Box *box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    // Keeps the button from acting as the dialog's default, so Enter is left to the event filter,
    // which moves the focus on.
    result->setAutoDefault(false);
    return result;
}

} // namespace

TFrmVade::TFrmVade(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));

    dtBAZ = dateBox(QStringLiteral("dtBAZ"), this);
    dtVade = dateBox(QStringLiteral("dtVade"), this);
    numTutar = numberBox(QStringLiteral("numTutar"), this);
    // Turkish digits as typed: thousands points, a decimal comma and two decimals.
    numTutar->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]{0,15}(,[0-9]{0,2})?")), numTutar));
    numOrtGun = resultBox(numberBox(QStringLiteral("numOrtGun"), this));
    dtOrtVade = resultBox(dateBox(QStringLiteral("dtOrtVade"), this));
    // Without the popup and the spin buttons the average due date cannot be changed by mouse
    // either.
    dtOrtVade->setCalendarPopup(false);
    dtOrtVade->setButtonSymbols(QAbstractSpinBox::NoButtons);
    numToplam = resultBox(numberBox(QStringLiteral("numToplam"), this));
    btnAdatDegistir = button(QStringLiteral("btnAdatDegistir"), QStringLiteral("Baz Tarih Değiştir"), this);
    btnTemizle = button(QStringLiteral("btnTemizle"), QStringLiteral("Temizle"), this);
    btnKapat = button(QStringLiteral("btnKapat"), QStringLiteral("Kapat"), this);

    grdVadeView = new DataGrid(this);
    grdVadeView->setObjectName(QStringLiteral("grdVadeView"));
    grdVadeView->setColumns({
        {.name = "grdVadeViewINC_KEYNO", .field = "INC_KEYNO", .visible = false},
        {.name = "grdVadeViewVD_VADE", .field = "VD_VADE", .caption = "Vade Tarihi", .width = 90,
         .format = "dd/mm/yyyy"},
        {.name = "grdVadeViewVD_TUTAR", .field = "VD_TUTAR", .caption = "Tutar", .width = 110, .format = amountFormat},
        {.name = "grdVadeViewVD_TOPLAM", .field = "VD_TOPLAM", .caption = "Toplam", .width = 110,
         .format = amountFormat},
        {.name = "grdVadeViewVD_GUN", .field = "VD_GUN", .caption = QStringLiteral("Gün"), .width = 60},
        {.name = "grdVadeViewVD_ORTVADE", .field = "VD_ORTVADE", .caption = "Adat Tarihi", .width = 90,
         .format = "dd/mm/yyyy"},
    });
    // Hiding the export entry leaves "Satır Sil" as the menu's only visible addition.
    grdVadeView->exportAction()->setVisible(false);
    mnuSatirSil = grdVadeView->contextMenu()->addAction(QStringLiteral("Satır Sil"));
    mnuSatirSil->setObjectName(QStringLiteral("mnuSatirSil"));

    auto *entry = new QGridLayout;
    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *result = new QLabel(text, this);
        result->setBuddy(buddy);
        return result;
    };
    entry->addWidget(label(QStringLiteral("Baz Tarihi"), dtBAZ), 0, 0);
    entry->addWidget(dtBAZ, 0, 1);
    entry->addWidget(btnAdatDegistir, 0, 2, 1, 2);
    entry->addWidget(label(QStringLiteral("Vade Tarihi"), dtVade), 1, 0);
    entry->addWidget(dtVade, 1, 1);
    entry->addWidget(label(QStringLiteral("Tutar"), numTutar), 1, 2);
    entry->addWidget(numTutar, 1, 3);

    auto *results = new QHBoxLayout;
    results->addWidget(label(QStringLiteral("Ort. Gün"), numOrtGun));
    results->addWidget(numOrtGun);
    results->addWidget(label(QStringLiteral("Ort Vade"), dtOrtVade));
    results->addWidget(dtOrtVade);
    results->addWidget(label(QStringLiteral("Toplam"), numToplam));
    results->addWidget(numToplam);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTemizle);
    buttons->addWidget(btnKapat);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(grdVadeView, 1);
    layout->addLayout(results);
    layout->addLayout(buttons);
    resize(560, 420);

    // Enter follows this same order, because the event filter turns it into focusNextChild.
    setTabOrder(dtBAZ, dtVade);
    setTabOrder(dtVade, numTutar);
    setTabOrder(numTutar, grdVadeView);
    setTabOrder(grdVadeView, btnAdatDegistir);
    setTabOrder(btnAdatDegistir, btnTemizle);
    setTabOrder(btnTemizle, btnKapat);

    // Only the three entry boxes get Enter-as-Tab and the select-on-focus behaviour.
    for (QWidget *box : {static_cast<QWidget *>(dtBAZ), static_cast<QWidget *>(dtVade),
                         static_cast<QWidget *>(numTutar)})
        box->installEventFilter(this);

    connect(btnAdatDegistir, &QPushButton::clicked, this, &TFrmVade::changeBaseDate);
    connect(btnTemizle, &QPushButton::clicked, this, &TFrmVade::clear);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(mnuSatirSil, &QAction::triggered, this, &TFrmVade::deleteLine);
    // A box is left when the focus moves on to another control of this
    // window; the window losing the focus (another window, a popup, closing)
    // does not count.  The signal comes once the focus has moved, so the
    // handlers may move it again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Example: after typing an amount and pressing Enter, the filter moves the focus to the
        // grid. This handler then sees old == numTutar, and amountExit moves the focus back to
        // dtVade for the next line.
        if (now == nullptr || now->window() != this)
            return;
        if (old == numTutar)
            amountExit();
        else if (old == dtBAZ)
            baseDateExit();
    });

    // The opening state: both dates today, no line, the sums zero.
    m_calculator.setBaseDate(dtBAZ->date());
    resetEntry();
    numOrtGun->setText(Format::number(0, daysFormat));
    numToplam->setText(Format::number(Money(), amountFormat));
}

bool TFrmVade::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return or keypad Enter without Ctrl or Alt is consumed here, so the dialog never sees
        // it; Shift+Enter still counts as Enter.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Queued to run after the focus event has been handled, so the whole amount ends up
        // selected once the box holds the focus.
        if (watched == numTutar)
            QTimer::singleShot(0, numTutar, &QLineEdit::selectAll);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmVade::amountExit()
{
    // Text that does not parse counts as zero. Zero adds no line, but the base date is still
    // locked and the entry reset.
    const Money amount = Money::parseTyped(numTutar->text()).value_or(Money());
    if (amount > Money()) {
        // The calculator takes the base date shown at this moment, so a date typed before the
        // first amount is used without any base-date exit handling.
        m_calculator.setBaseDate(dtBAZ->date());
        try {
            m_calculator.add(dtVade->date(), amount);
        } catch (const std::overflow_error &) {
            MesajGoster(QStringLiteral("Toplam tutar hesaplanamayacak kadar büyük."), 2);
        }
        showLines();
    }
    dtBAZ->setEnabled(false);
    resetEntry();
    focusDueDate();
}

void TFrmVade::baseDateExit()
{
    // Only the exit that follows changeBaseDate counts. Other exits of dtBAZ do nothing, since
    // amountExit reads the date anyway.
    if (!m_baseChanging)
        return;
    // Cleared before the focus moves again, so a further focus change cannot run the re-evaluation
    // twice.
    m_baseChanging = false;
    focusDueDate();
    dtBAZ->setEnabled(false);
    m_calculator.setBaseDate(dtBAZ->date());
    // Every existing line is recomputed from the new base before the grid and result boxes are
    // refreshed.
    m_calculator.reevaluate();
    showLines();
}

void TFrmVade::changeBaseDate()
{
    m_baseChanging = true;
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus(Qt::OtherFocusReason);
}

void TFrmVade::clear()
{
    // With no lines, showLines leaves the result boxes as they are, which is why they are reset
    // explicitly below.
    m_calculator.clear();
    showLines();
    resetEntry();
    numToplam->setText(Format::number(Money(), amountFormat));
    numOrtGun->setText(Format::number(0, daysFormat));
    dtOrtVade->setDate(QDate::currentDate());
    // The base date opens again without setting m_baseChanging; the next amount exit picks up
    // whatever date is typed.
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus(Qt::OtherFocusReason);
}

void TFrmVade::deleteLine()
{
    // The grid row index is used as the calculator's line index, because the grid's rows come
    // straight from m_calculator.rows().
    const int row = grdVadeView->currentRow();
    if (row < 0 || row >= m_calculator.lines().size())
        return;
    m_calculator.setBaseDate(dtBAZ->date());
    m_calculator.removeAt(row);
    showLines();
    if (!m_calculator.lines().isEmpty())
        grdVadeView->setCurrentRow(qMin(row, int(m_calculator.lines().size()) - 1));
}

// The grid anew and, when there is a line, the results of the last one;
// without lines the result boxes keep what they show.
void TFrmVade::showLines()
{
    grdVadeView->setRowSet(m_calculator.rows());
    if (m_calculator.lines().isEmpty())
        return;
    const DueDateLine &last = m_calculator.lines().constLast();
    numToplam->setText(Format::number(last.total, amountFormat));
    numOrtGun->setText(Format::number(last.averageDays, daysFormat));
    dtOrtVade->setDate(last.averageDue);
}

void TFrmVade::resetEntry()
{
    // Prepares the next line: due date today, amount zero.
    dtVade->setDate(QDate::currentDate());
    numTutar->setText(Format::number(Money(), amountFormat));
}

void TFrmVade::focusDueDate()
{
    dtVade->setFocus(Qt::OtherFocusReason);
}
