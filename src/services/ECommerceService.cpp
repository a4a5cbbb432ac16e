/*
 * Answers product requests with an error as soon as they are handled, and separately offers a
 * static step that turns a product answer into a request's result.
 */
#include "services/ECommerceService.h"

namespace Kesto::Services {

ECommerceService::ECommerceService(Manager& manager)
    : Service(ServiceName::eCommerce, manager)
{
}

void ECommerceService::registerEndpointHandlers()
{
    registerEndpointHandler(&ECommerceService::handleGetProductsRequest);
}

bool ECommerceService::handleGetProductsRequest(const std::shared_ptr<GetProductsRequest>& request)
{
    request->error = ServiceError("ECommerce API integration not implemented");
    return true;
}

void ECommerceService::processDataModel(GetProductsRequest& request, const QKContent::ProductDataModel& model)
{
    // It is one or the other: after an API error the request's productMap is left as it was.
    if (model.apiError)
        request.error = ServiceError("Error requesting product info: {0}", model.apiError->description);
    else
        request.productMap = model.result.productMap();
}

} // namespace Kesto::Services
