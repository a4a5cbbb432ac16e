#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Kesto::Sample {

/// The reply to the institution search: Larkmere College and its invented neighbours.
nlohmann::json searchPayload(const std::string& origin);

/// The reply to the content query. Every listed institution has Larkmere's tour under its own name; any other id
/// yields errors and no data.
nlohmann::json institutionPayload(const std::string& origin, int id, bool registration);

/// Empty for an id that is not listed.
std::string nameOfInstitution(int id);

/// A description with its links pointing at `origin`.
std::string withOrigin(std::string_view description, const std::string& origin);

} // namespace Kesto::Sample
