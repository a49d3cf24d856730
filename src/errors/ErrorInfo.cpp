/*
 * Turns a caught exception into an ErrorInfo holding the demangled dynamic type name, the text,
 * the optional sender class and, for a DbError, its kind. The exception_ptr overload rethrows so
 * it can reuse the std::exception overload.
 */
#include "errors/ErrorInfo.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

QString demangled(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free releases it.
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name)
        return QString::fromUtf8(name.get());
    // When demangling fails, the raw name from type_info is kept.
    return QString::fromUtf8(type.name());
}

} // namespace

ErrorInfo errorInfoFrom(const std::exception &error, const QString &senderClass)
{
    ErrorInfo info;
    info.className = demangled(typeid(error));
    info.senderClass = senderClass;
    if (const auto *db = dynamic_cast<const DbError *>(&error)) {
        info.message = db->message();
        info.dbErrorKind = db->kind();
    } else {
        info.message = QString::fromUtf8(error.what());
    }
    return info;
}

ErrorInfo errorInfoFrom(std::exception_ptr error, const QString &senderClass)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorInfoFrom(e, senderClass);
    } catch (...) {
        // Thrown values that are not std::exception, such as a plain int, end up here.
        ErrorInfo info;
        info.className = QStringLiteral("unknown");
        info.message = QStringLiteral("?");
        info.senderClass = senderClass;
        return info;
    }
}
