#pragma once

#include <QString>

#include <functional>

// Asked now and then while a workbook is written: rows done so far and rows in
// all.  Returning false cancels the export.
using ExcelProgress = std::function<bool(qint64 done, qint64 total)>;

// How an export ended.  A failed export carries a message for the user.
struct ExcelResult {
    enum class Status { Written, Cancelled, Failed };

    Status status = Status::Written;
    QString error = {};

    bool ok() const { return status == Status::Written; }
    static ExcelResult written() { return {}; }
    static ExcelResult cancelled() { return {Status::Cancelled, {}}; }
    static ExcelResult failed(QString message) { return {Status::Failed, std::move(message)}; }
};
