// The store purchase client's products: what a product is (id, kind, the store's own id), what the
// store says of it (price texts, currency, description), and the purchase it last took part in
// (transaction id and receipt). A Product is a snapshot the store never changes once handed out, so
// that it may pass between the store's thread and the main thread.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The store names that store-specific product ids are filed under.
struct StoreNames {
    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AppleAppStore = "AppleAppStore";
};

// Store-specific ids of one product: (store name, id in that store).
using StoreSpecificIds = std::vector<std::pair<std::string, std::string>>;

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    // The price as the store's decimal number.
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    // Of the purchase this snapshot was handed over with; empty otherwise.
    std::string transactionID;
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};

using ProductPtr = std::shared_ptr<const Product>;

std::string_view EnumName(ProductType type);

}  // namespace platform
