/*
 * Shows one row of a movement RowSet as a modal, read-only dialog with two side-by-side groups of
 * captioned line edits: price and document fields on the left, discount fields on the right. Each
 * table entry gives a caption, a column and a number format. The constructor reads each value once
 * and keeps its edit under the column name, so fieldText can return the shown text later. Values
 * are not read again after construction.
 */
#include "productinfo/ui/TFrmStokHareketDetay.h"

#include "common/Format.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// One form row. caption is UTF-8 text for the label. field is the column read from the RowSet, the
// suffix of the edit's object name and the key in m_fields.
struct Field
{
    const char *caption;
    const char *field;
    const char *format; // empty: the value as it is
};

// The array order is the row order in the left group; kDiscounts does the same for the right
// group.
const Field kLine[] = {
    {"Net Fiyat", "STHAR_NF", ",0.00;-,0.00"},
    {"Brüt Fiyat", "STHAR_BF", ",0.00;-,0.00"},
    {"KDV Oranı", "STHAR_KDV", ",0;-,0"},
    {"Plasiyer Kodu", "PLASIYER_KODU", ""},
    {"Har.Açıklama", "STHAR_ACIKLAMA", ""},
    {"Har.Tipi", "STHAR_HTUR", ""},
    {"Fiş No", "FISNO", ""},
    {"İrsaliye No", "IRSALIYE_NO", ""},
    {"İrsaliye Tarihi", "IRSALIYE_TARIH", ""},
};

const Field kDiscounts[] = {
    {"Sat. İsk.1 ", "STHAR_SATISK1", ",0.00;-,0.00"},
    {"Sat. İsk.2", "STHAR_SATISK2", ",0.00;-,0.00"},
    {"Sat. İsk.3", "STRA_SATISK3", ",0.00;-,0.00"},
    {"Sat. İsk.4", "STRA_SATISK4", ",0.00;-,0.00"},
    {"Sat. İsk.5", "STRA_SATISK5", ",0.00;-,0.00"},
    {"Sat. İsk.6", "STRA_SATISK6", ",0.00;-,0.00"},
    {"Mal Fazlası İsk.", "STHAR_MALFISK", ""},
    {"Ödeme Günü", "STHAR_ODEGUN", ""},
    {"Dagıtıcı Kodu", "S_YEDEK2", ""},
};

} // namespace

TFrmStokHareketDetay::TFrmStokHareketDetay(const RowSet &rows, int row, const QColor &background, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    setModal(true);
    // A default-constructed, invalid colour keeps the inherited palette. autoFillBackground is
    // needed for the Window role to be painted on the dialog itself.
    if (background.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
    }
    // Captures rows and row by reference and is called only inside the constructor.
    const auto group = [&](const Field *begin, const Field *end) {
        auto *box = new QGroupBox(this);
        auto *form = new QFormLayout(box);
        for (const Field *f = begin; f != end; ++f) {
            const QString field = QLatin1String(f->field);
            // An absent column gives an empty QVariant instead of a lookup of a column the set
            // does not have.
            const QVariant value = rows.hasColumn(field) ? rows.value(row, field) : QVariant();
            const QString format = QLatin1String(f->format);
            QString text;
            // A date value takes the short date pattern whatever its entry's format says, so dates
            // never reach Format::number.
            if (value.typeId() == QMetaType::QDate)
                text = Format::date(value.toDate(), Format::shortDatePattern);
            else
                text = format.isEmpty() ? value.toString() : Format::number(value, format);
            auto *edit = new QLineEdit(text, box);
            edit->setObjectName(QStringLiteral("edt") + field);
            edit->setReadOnly(true);
            form->addRow(QString::fromUtf8(f->caption), edit);
            // The two tables have no field in common, so each column keeps its own edit.
            m_fields.insert(field, edit);
        }
        return box;
    };
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(group(std::begin(kLine), std::end(kLine)));
    layout->addWidget(group(std::begin(kDiscounts), std::end(kDiscounts)));
}

QString TFrmStokHareketDetay::fieldText(const QString &field) const
{
    // QHash::value gives nullptr for a field in neither table, so the result is an empty string.
    const QLineEdit *edit = m_fields.value(field);
    return edit ? edit->text() : QString();
}
