#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace Kesto::Host {

/// A web view that is fit for strangers' pages: sandboxed, forgetful, and unable to download, to pick files or to open
/// any window or dialog. The reference is floating.
WebKitWebView* makeConfinedWebView();

/// Whether `certificate` is good for `url` by the authority of a PEM file.
bool isVouchedFor(GTlsCertificate* certificate, const char* url, const std::string& trustedFile);

/// The query of a message's address, in the form that a message packet has.
std::string packQuery(std::string_view url);

} // namespace Kesto::Host
