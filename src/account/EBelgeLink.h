#pragma once

#include <QString>
#include <QUrl>

// The page of an electronic document at the e-document portal: the base
// address (a setting) with the path "/home/index" and the query MusteriId,
// uuid and Tip, each value encoded by QUrlQuery.  Empty (invalid) when the
// base address is missing or not an http(s) address.
QUrl eBelgeUrl(const QString &baseAddress, const QString &musteriId, const QString &uuid, const QString &tip);

// Whether a base address of the portal can be used: an http(s) address with
// a host.
bool isEBelgePortalAddress(const QString &baseAddress);

// What the user is told when a document link cannot open because the base
// address is missing or no http(s) address; empty when the address is usable.
QString eBelgePortalProblem(const QString &baseAddress);
