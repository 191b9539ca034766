#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace orbimalla {

// An amount as people type it -> cents: "2.50", "2,5", "3", "0"; blanks around it are ignored; at
// most two decimals, "." or "," as the decimal mark, no sign, no grouping, at most
// `maximoEnteros` integer digits. Nothing for an empty text or anything else.
std::optional<int64_t> LeerImporteCentimos(std::string_view texto, int maximoEnteros);

}  // namespace orbimalla
