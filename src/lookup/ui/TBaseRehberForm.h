#pragma once

#include "common/ui/GridExportData.h"
#include "data/RowSet.h"
#include "lookup/RehberKind.h"
#include "lookup/RehberSearch.h"

#include <QDialog>
#include <QList>

#include <functional>

class DataGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The lookup dialog: a left panel with the search button and one captioned
// filter box per column, the result grid grdRehber, and "Tamam" / "İptal"
// below it.  The form knows its kind and asks the searcher for rows; it never
// writes SQL.  RehberCreate builds and shows it.
//
// Keys: Enter in a filter box runs the search while the grid is not focused
// (the search button is the default button then); Enter or a double-click in
// the grid chooses the current row, as "Tamam" does; Escape cancels.
class TBaseRehberForm : public QDialog
{
    Q_OBJECT

public:
    using Searcher = std::function<RowSet(const RehberQuery &)>;

    static constexpr int DesignWidth = 682;
    static constexpr int DesignHeight = 440;
    static constexpr int PanelWidth = 178;

    TBaseRehberForm(TRehberListType kind, Searcher searcher, QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    // Adds the column at the next place n (from 0): the caption label
    // "Label<field>" at (1, n*44+40, 175x22), grey with white text, reading
    // "  <caption>"; the empty filter box "<field>" at (2, n*44+58, 173x25);
    // and the grid column, shown with the display pattern `format` when one is
    // given.  The field must be one of the kind's columns for the search to
    // accept it.
    void TextEditCreate(const QString &field, const QString &caption, int width, const QString &format = {});

    TRehberListType kind() const { return m_kind; }
    QString returnField() const;
    // The chosen value; empty until a row is chosen and after "İptal".
    QString returnValue() const { return m_returnValue; }

    void setRestriction(const RehberKisit &kisit) { m_kisit = kisit; }
    const RehberKisit &restriction() const { return m_kisit; }

    // The filter box that takes the focus when the form is shown.
    void setFocusControlName(const QString &name) { m_focusControlName = name; }
    QString focusControlName() const { return m_focusControlName; }

    QLineEdit *filterBox(const QString &field) const;
    QList<QLineEdit *> filterBoxes() const { return m_boxes; }
    DataGrid *grid() const { return grdRehber; }
    QPushButton *searchButton() const { return btnSearch; }

    // Where "Excel'e Aktar" of every lookup grid sends its data; until the
    // export is set the entry does nothing.
    static void setExportHandler(std::function<void(const GridExportData &)> handler);

public slots:
    // "Bul": runs the search and shows the rows; the focus moves to the grid.
    // A failing search leaves the grid as it was (the error goes on to the
    // application's error handling).
    void search();
    // "Tamam", Enter or a double-click in the grid: takes the returned field
    // of the current row and closes; does nothing without a row.
    void choose();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TRehberListType m_kind;
    Searcher m_searcher;
    RehberKisit m_kisit;
    QString m_returnValue;
    QString m_focusControlName;
    int m_pos = 0;
    bool m_placed = false;

    QWidget *pnlFilters;
    QPushButton *btnSearch;
    DataGrid *grdRehber;
    QPushButton *btnOk;
    QPushButton *btnCancel;
    QList<QLineEdit *> m_boxes;
};
