#pragma once

#include "data/RowSet.h"
#include "lookup/RehberKind.h"
#include "orders/ErpDesk.h"

#include <QDialog>
#include <QHash>

#include <functional>

class DataGrid;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The server settings the order closing and merging windows follow.
struct OrderDeskOptions
{
    bool manyBranches = false; // IS_COKLUSUBE: every branch to choose from
    QString seriNo;            // SERINO: the delivery note's series at first
    bool seriOtomatik = false; // SERIOTOGELSIN: next number of the series
    bool printCheck = false;   // ISPRINTCHECK: "Basım" ticked at first
    bool ozelDizayn = false;   // IRSALIYE_OZELDIZAYN: the program's own form
};

// What the windows over the ERP's open order lines share: the main window's
// colour, the fields on the left with their lookups, the branch list
// ("Şube Kodu"), "Stokları Getir", the multi-select read-only grid of the
// lines and the action button under it.  Enter moves to the next field;
// typing in a searched field closes the list; a field whose check fails
// when it is left takes the focus back, without a message.
class OpenLinesDialog : public QDialog
{
    Q_OBJECT
public:
    OpenLinesDialog(ErpDesk desk, OrderDeskOptions options, QWidget *parent);

    DataGrid *grid() const { return m_grid; }
    QComboBox *branchBox() const { return cmbSube; }
    int branch() const;
    // Whether a listing is shown (it may be empty).
    bool isListOpen() const { return m_listOpen; }
    // The chosen rows, in grid order.
    RowSet selectedRows() const;

protected:
    // A text field with a lookup button "..." of the kind, on the form.
    QLineEdit *addLookupField(const char *name, const QString &caption, TRehberListType kind, int maxLength = 35);
    // The branch list, "Stokları Getir" and the grid, then the action button.
    void addListPart(QWidget *beforeList = nullptr);
    QPushButton *addActionButton(const char *name, const QString &caption);
    // The check run when the field is left with text in it; false gives the
    // focus back to the field.
    void setLeaveCheck(QLineEdit *edit, std::function<bool()> check);
    // Typing in the field closes the list.
    void closeListOnTyping(QLineEdit *edit);

    void showRows(RowSet rows);
    void closeList();
    void backTo(QWidget *field);

    virtual void loadRows() = 0;
    Database &erp();
    ErpDesk &desk() { return m_desk; }
    const OrderDeskOptions &options() const { return m_options; }
    QFormLayout *form() const { return m_form; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    QComboBox *cmbSube = nullptr;
    QPushButton *btnStoklariGetir = nullptr;

private:
    ErpDesk m_desk;
    OrderDeskOptions m_options;
    QFormLayout *m_form;
    DataGrid *m_grid = nullptr;
    bool m_listOpen = false;
    QHash<QObject *, std::function<bool()>> m_leaveChecks;
};
