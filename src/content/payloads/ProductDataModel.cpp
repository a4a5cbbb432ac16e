/*
 * Makes up a product catalogue and indexes products by id. simulateProducts allocates a product,
 * and simulateVariants fills it through a reference, so the variants' back pointers hold the
 * address that the shared_ptr keeps. productMap shares the products instead of copying them, which
 * leaves those pointers valid.
 */
#include "content/payloads/ProductDataModel.h"

#include "kernel/VLogger.h"

#include <random>

namespace QKContent {

using namespace Kesto;

namespace {

void simulateVariants(Product& product, std::minstd_rand& random)
{
    for (const char* size : {"Small", "Medium", "Large"}) {
        for (const char* color : {"Red", "Blue", "Green"}) {
            // Taken before the variant is added, so it runs from 0 to 8. For product 2, index 4
            // has the sku "2-Medium-Blue" and the price 4 * 150 + 0.99 = 600.99. Index 0 has none
            // available, without a draw.
            const auto index = product.variants.size();
            auto& variant = product.variants.emplace_back();
            variant.product = &product;
            variant.sku = format("{0}-{1}-{2}", product.id, size, color);
            variant.size = size;
            variant.color = color;
            variant.price = static_cast<float>(index) * 150 + 0.99f;
            variant.quantityAvailable = index == 0 ? 0 : std::uniform_int_distribution(0, 999)(random);
            VLogger::trace(LogCategory::content, "Simulating Variant: {0}", variant);
        }
    }
}

} // namespace

std::string Product::Variant::toString() const
{
    return format("<Variant: {0}:\"{1}\" \"{2}\" \"{3}\" ${4} ({5} available)>", product ? product->id : 0, sku, size,
        color, price, quantityAvailable);
}

std::string Product::toString() const
{
    return format("<Product: {0} \"{1}\" ({2} variants)>", id, title, variants.size());
}

ProductMap ProductDataModel::Result::productMap() const
{
    ProductMap map;
    for (const auto& product : products) {
        // emplace keeps the entry that is there, so the later product is missing from the map but
        // stays in products.
        if (!map.emplace(product->id, product).second)
            VLogger::warning(LogCategory::content, "Duplicate product id: {0}", product->id);
    }
    return map;
}

ProductDataModel ProductDataModel::simulateProducts(int numberOfProducts)
{
    // Seeded anew on each call, so quantities vary between runs while ids, texts and prices
    // repeat.
    std::minstd_rand random(std::random_device{}());
    ProductDataModel model;
    for (int id = 0; id < numberOfProducts; ++id) {
        auto product = std::make_shared<Product>();
        product->id = id;
        product->title = format("Title {0}", id);
        product->description = format("Description: {0}", id);
        VLogger::trace(LogCategory::content, "Simulating product: {0}", product);
        simulateVariants(*product, random);
        model.result.products.push_back(std::move(product));
    }
    return model;
}

} // namespace QKContent
