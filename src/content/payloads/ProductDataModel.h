#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QKContent {

/// A product that a hotspot could offer. Its variants point back at it, so it stays where it was made.
struct Product {
    struct Variant {
        const Product* product = nullptr;
        std::string sku;
        std::string size;
        std::string color;
        float price = 0;
        std::string image;
        int quantityAvailable = 0;

        std::string toString() const;
    };

    Product() = default;
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    std::string toString() const;

    int id = 0;
    std::string title;
    std::string description;
    std::string image;
    std::vector<Variant> variants;
};

using ProductMap = std::map<int, std::shared_ptr<const Product>>;

/// A product catalogue. No service delivers one yet.
struct ProductDataModel {
    struct APIError {
        std::string description;
    };

    struct Result {
        std::vector<std::shared_ptr<const Product>> products;

        /// Of two products with one id, the first counts.
        ProductMap productMap() const;
    };

    static ProductDataModel simulateProducts(int numberOfProducts);

    std::optional<APIError> apiError;
    Result result;
};

} // namespace QKContent
