/*
 * Holds the helpers the salesman list pages share: `column` builds a GridColumn whose object name
 * is the grid prefix followed by the field, and `total` adds a footer to such a column.
 * `refreshButton` puts a "Yenile" button at the left of a row at the top of a page's layout. Pages
 * call it before adding their grid, so the button sits above the grid.
 */
#pragma once

#include "common/ui/GridColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// What the salesman's lists share: their columns, footers and "Yenile" button.
namespace SalesmanListParts {

// These are the shared display formats for quantity and amount columns, and for their footers.
inline const QString kQuantity = QStringLiteral(",0.;-,0.");
inline const QString kAmount = QStringLiteral(",0.00;-,0.00");

inline GridColumn column(const QString &prefix, const char *field, const char *caption, int width, const QString &format = {})
{
    return GridColumn{.name = prefix + QLatin1String(field), .field = QLatin1String(field),
                      .caption = QString::fromUtf8(caption), .width = width, .format = format};
}

inline GridColumn total(GridColumn c, GridColumn::FooterKind kind, const QString &format)
{
    // `c` is taken by value and returned changed, so a call can wrap `column(...)` directly in a
    // column list.
    c.footer = kind;
    c.footerFormat = format;
    return c;
}

inline QPushButton *refreshButton(QWidget *page, QVBoxLayout *layout)
{
    auto *button = new QPushButton(QStringLiteral("Yenile"), page);
    button->setObjectName(QStringLiteral("btnYenile"));
    auto *top = new QHBoxLayout;
    top->addWidget(button);
    // The stretch after the button keeps it at the left edge of the row.
    top->addStretch();
    layout->addLayout(top);
    return button;
}

} // namespace SalesmanListParts
