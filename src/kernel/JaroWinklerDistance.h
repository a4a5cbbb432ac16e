#pragma once

#include <string_view>

/// How alike two UTF-8 texts are, character by character. Case counts: upper-case both to ignore it.
namespace Kesto::Helpers::JaroWinklerDistance {

/// From 0 (nothing in common) to 1 (equal).
double getSimilarity(std::string_view first, std::string_view second);

/// Whether the text holds no character but this one.
bool containsIdenticalCharacters(std::string_view text, char character);

} // namespace Kesto::Helpers::JaroWinklerDistance
