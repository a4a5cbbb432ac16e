#pragma once

#include <memory>
#include <openssl/types.h>
#include <string>

namespace Kesto::Sample {

/// A fresh self-signed certificate for 127.0.0.1 and localhost. Its key never leaves memory.
class Certificate {
public:
    Certificate();

    const std::string& pem() const { return text; }
    SSL_CTX& serverContext() const { return *context; }

private:
    std::string text;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
};

} // namespace Kesto::Sample
