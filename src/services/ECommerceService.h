#pragma once

#include "content/payloads/ProductDataModel.h"
#include "services/Service.h"

namespace Kesto::Services {

/// The place of a product catalogue. It has no source and answers every request with an error; no core registers it.
class ECommerceService final : public Service {
public:
    class GetProductsRequest : public RequestOf<GetProductsRequest, ServiceName::eCommerce> {
    public:
        QKContent::ProductMap productMap;
    };

    explicit ECommerceService(Manager&);

    static void processDataModel(GetProductsRequest&, const QKContent::ProductDataModel&);

private:
    void registerEndpointHandlers() override;
    bool handleGetProductsRequest(const std::shared_ptr<GetProductsRequest>&);
};

} // namespace Kesto::Services
