#pragma once

#include "data/RowSet.h"

#include <QColor>
#include <QDialog>

class QLineEdit;

// "Stok Hareket Detay": the prices, discounts and document facts of one
// movement line, read-only.
class TFrmStokHareketDetay : public QDialog
{
    Q_OBJECT
public:
    // `rows` is the movement list, `row` its current row.
    TFrmStokHareketDetay(const RowSet &rows, int row, const QColor &background, QWidget *parent = nullptr);

    // The text shown for a field of the line ("STHAR_NF", ...).
    QString fieldText(const QString &field) const;

private:
    QHash<QString, QLineEdit *> m_fields;
};
