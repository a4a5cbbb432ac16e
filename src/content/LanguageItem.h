#pragma once

#include "content/payloads/QKDataModel.h"
#include "core/LanguageName.h"

#include <string>

namespace QKContent {

/// One language that a location offers.
struct LanguageItem {
    explicit LanguageItem(const QKDataModel::Language&);

    int id;
    Kesto::LanguageName language;
    bool hasAudio;
    std::string shortName;
    bool isDefault;
};

} // namespace QKContent
