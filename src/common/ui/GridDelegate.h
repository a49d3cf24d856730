#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws the cells of a DataGrid: text as the model formats it, check boxes,
// icons and pictures centred (or as the column aligns them), and the frame of
// the current cell in the focus colour.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr);

    // An invalid colour leaves the style's own focus frame.
    void setFocusColor(const QColor &color);
    QColor focusColor() const { return m_focusColor; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QColor m_focusColor;
};
