/*
 * Looks up a store by comparing its code with the kStores entries.
 */
#include "store/store_registry.h"

namespace calc {

std::optional<Store> findStore(std::string_view code) {
    for (const Store& store : kStores)
        if (store.code == code)
            return store;
    return std::nullopt;
}

} // namespace calc
