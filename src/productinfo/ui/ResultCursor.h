#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemModel;

// A result set that a window walks through one row at a time, as the picture
// window's "Geri" and "İleri" do with the search result.
class ResultCursor
{
public:
    virtual ~ResultCursor() = default;
    // One row back (negative) or forward (positive); stays on the first or
    // the last row.
    virtual void move(int step) = 0;
    // The text of a field of the current row; empty when there is none.
    virtual QString text(const QString &field) const = 0;
};

// A cursor over the rows of a table model whose horizontal headers name its
// fields, as the row-set model under every grid does (DataGrid::rowSetModel).
// Fields are matched without regard to case.  `moved` hears of each row the
// cursor lands on, so that the grid's current row can go along.
class ModelRowCursor : public ResultCursor
{
public:
    ModelRowCursor(const QAbstractItemModel *model, int row, std::function<void(int row)> moved = {});

    void move(int step) override;
    QString text(const QString &field) const override;
    int row() const { return m_row; }

    // The model's column of a field; -1 when it has none.
    static int fieldColumn(const QAbstractItemModel &model, const QString &field);
    // The text of a field in a row; empty for an unknown field or row.
    static QString fieldText(const QAbstractItemModel &model, int row, const QString &field);

private:
    QPointer<const QAbstractItemModel> m_model;
    int m_row;
    std::function<void(int)> m_moved;
};
