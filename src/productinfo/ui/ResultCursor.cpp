/*
 * Steps through the rows of a table model and reads fields by header name. The QPointer to the
 * model goes null if the model is destroyed, after which the cursor neither moves nor returns
 * text.
 */
#include "productinfo/ui/ResultCursor.h"

#include <QAbstractItemModel>

ModelRowCursor::ModelRowCursor(const QAbstractItemModel *model, int row, std::function<void(int row)> moved)
    : m_model(model)
    , m_row(row)
    , m_moved(std::move(moved))
{
}

void ModelRowCursor::move(int step)
{
    // An empty or destroyed model leaves the row as it is and does not call `moved`.
    if (!m_model || m_model->rowCount() == 0)
        return;
    // The new row is clamped to the model's rows: row 2 of 3 moved by +5 stays 2. `moved` is still
    // called even when the row does not change.
    m_row = qBound(0, m_row + step, m_model->rowCount() - 1);
    if (m_moved)
        m_moved(m_row);
}

QString ModelRowCursor::text(const QString &field) const
{
    return m_model ? fieldText(*m_model, m_row, field) : QString();
}

int ModelRowCursor::fieldColumn(const QAbstractItemModel &model, const QString &field)
{
    for (int c = 0; c < model.columnCount(); ++c) {
        // The first header matching the field without regard to case wins.
        if (model.headerData(c, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString ModelRowCursor::fieldText(const QAbstractItemModel &model, int row, const QString &field)
{
    const int column = fieldColumn(model, field);
    if (column < 0 || row < 0 || row >= model.rowCount())
        return {};
    return model.index(row, column).data().toString();
}
