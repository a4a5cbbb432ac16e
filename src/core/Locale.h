#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

/// The regions that the app tells apart: the United States, and those whose users the GDPR protects.
enum class Locale {
    undefined,
    us,
    gb,
    be,
    bg,
    cz,
    dk,
    de,
    ee,
    ie,
    el,
    gr,
    es,
    fr,
    hr,
    it,
    cy,
    lv,
    lt,
    lu,
    hu,
    mt,
    nl,
    at,
    pl,
    pt,
    ro,
    si,
    sk,
    fi,
    se,
    uk,
};
constexpr auto enumNames(Locale)
{
    return nameTable({"Undefined", "US", "GB", "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "GR", "ES", "FR", "HR",
        "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK"});
}

} // namespace Kesto
