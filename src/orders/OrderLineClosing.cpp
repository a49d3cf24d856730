/*
 * Closes the given open order lines one at a time through the Netsis kernel and company objects,
 * and can also close each line's operations in the balance log. The kernel and the company are
 * made first. A failure of either ends with SignInFailed and a translated message before any line
 * is touched. Each row is then read by column name and passed to closeOrderLine.
 */
#include "orders/OrderLineClosing.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "orders/OrderTransfer.h"
#include "orders/SalesSupportProcedures.h"

OrderLineClosing::OrderLineClosing(ErpDesk desk)
    : m_desk(std::move(desk))
{
}

OrderLineClosing::Result OrderLineClosing::close(int branch, const RowSet &rows, bool closeLog)
{
    Result result;
    std::unique_ptr<NetsisKernel> kernel;
    try {
        kernel = std::make_unique<NetsisKernel>(m_desk.companyStore());
    } catch (const NetsisError &e) {
        result.status = Result::Status::SignInFailed;
        result.message = OrderTransfer::kernelMessage(e.message());
        return result;
    }
    std::unique_ptr<NetsisCompany> company;
    try {
        company = std::make_unique<NetsisCompany>(*kernel, branch, m_desk.login);
    } catch (const NetsisError &e) {
        result.status = Result::Status::SignInFailed;
        result.message = OrderTransfer::companyMessage(e.message());
        return result;
    }
    const int fis = rows.columnIndex(QStringLiteral("FISNO"));
    const int stok = rows.columnIndex(QStringLiteral("STOK_KODU"));
    const int kont = rows.columnIndex(QStringLiteral("STRA_SIPKONT"));
    const int cari = rows.columnIndex(QStringLiteral("STHAR_ACIKLAMA"));
    const int key = rows.columnIndex(QStringLiteral("INC_KEY_NO"));
    try {
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (company->closeOrderLine(rows.value(r, fis).toString(), rows.value(r, stok).toString(),
                                        rows.value(r, kont).toInt(), rows.value(r, cari).toString()))
                ++result.closed;
            else
                ++result.passedOver;
            // Needs an INC_KEY_NO column and a non-null key. Each line's log is closed on its own
            // with a one-key list, and the counts are added up.
            if (closeLog && key >= 0 && !rows.value(r, key).isNull())
                result.logClosed += Orders::closeBalanceOperations(*m_desk.app, {rows.value(r, key).toLongLong()},
                                                                   m_desk.salesmanCode);
        }
    } catch (const NetsisError &e) {
        // A Netsis or database error ends the loop with status Failed. The counts for the lines
        // handled before it are kept in the result.
        result.message = e.message();
        return result;
    } catch (const DbError &e) {
        result.message = e.message();
        return result;
    }
    result.status = Result::Status::Done;
    return result;
}
