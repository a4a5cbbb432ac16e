/*
 * Ties each language to its text by position, so that code working on any named enum can turn one
 * into the other.
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

enum class LanguageName {
    unknown,
    english,
    chinese,
    portuguese,
    arabic,
    spanish,
    french,
    mandarin,
    russian,
    turkish,
    korean,
    vietnamese,
    hindi,
    urdu,
    italian,
    afrikaans,
    indonesian,
    malay,
    japanese,
    somali,
    hmong,
    cantonese,
    thai,
    german,
    hebrew,
    bulgarian,
    norwegian,
    khmer,
    navajo,
    tagalog,
    persian,
    signLanguage,
    romanian,
    bengali,
};
constexpr auto enumNames(LanguageName)
{
    // The texts follow the order of the enumerators. A language inserted above needs its text at
    // the same place here, or those after it take a neighbour's name: french is 6 and takes the
    // seventh text.
    return nameTable({"Unknown", "English", "Chinese", "Portuguese", "Arabic", "Spanish", "French", "Mandarin",
        "Russian", "Turkish", "Korean", "Vietnamese", "Hindi", "Urdu", "Italian", "Afrikaans", "Indonesian", "Malay",
        "Japanese", "Somali", "Hmong", "Cantonese", "Thai", "German", "Hebrew", "Bulgarian", "Norwegian", "Khmer",
        "Navajo", "Tagalog", "Persian", "SignLanguage", "Romanian", "Bengali"});
}

} // namespace Kesto
