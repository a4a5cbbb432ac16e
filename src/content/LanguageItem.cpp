/*
 * Converts a language record. "Sign-Language" is matched before the enum parser is tried, and a
 * word that neither knows becomes unknown, which makes Location drop the item.
 */
#include "content/LanguageItem.h"

namespace QKContent {

using namespace Kesto;

LanguageItem::LanguageItem(const QKDataModel::Language& model)
    : id(model.locId)
    , language(model.language == "Sign-Language"
              ? LanguageName::signLanguage
              : parseEnum<LanguageName>(model.language).value_or(LanguageName::unknown))
    , hasAudio(model.hasAudio)
    , shortName(model.shortName)
    , isDefault(model.isDefault)
{
}

} // namespace QKContent
