/*
 * Connects a dropdown to a label, so that a choice sets the font and, where there is one, the
 * sample text. The dropdown's entries, `fontList`, `samples` and `Language` are matched by index
 * alone and must keep the same order.
 */
#include "phone/presets/LanguagePicker.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "kernel/VLogger.h"

#include <array>

namespace Kesto {

namespace {

// In the order of `Language`.
constexpr std::array samples{
    "Hi! How are you Doing?",
    "Bienvenue dans la grande cour. Ici, au cœur du collège, les étudiants se retrouvent dès le début de l'été.",
    "¡Bienvenidos al patio principal! Aquí, en el corazón del campus, los estudiantes se reúnen cada mañana.",
    "Benvenuti nel cortile principale. Qui, nel cuore dell'università, c'è sempre qualcuno con cui bere un caffè.",
    "Bem-vindos ao pátio principal. Aqui, no coração do campus, começam as celebrações de verão.",
    "नमस्ते ! आप कैसे हैं?",
    "欢迎来到中央庭院。这里是校园的中心，学生们每天早晨都在这里相聚。",
    "중앙 광장에 오신 것을 환영합니다. 캠퍼스의 중심인 이곳에 학생들이 매일 아침 모입니다.",
    "مرحبًا بكم في الساحة الكبرى. هنا، في قلب الحرم الجامعي، يلتقي الطلاب كل صباح.",
};

} // namespace

void LanguagePicker::start()
{
    text->text = samples.front();
    languageDropDown->valueChanged.connect(*this, [this](int value) { choose(value); });
}

void LanguagePicker::choose(int value)
{
    VLogger::debug(LogCategory::ui, "{0}", value);
    const auto index = std::size_t(value);
    language = Language(value);
    // Throws if the entry has no font, before the label changes but after `language` has. A value
    // of -1 becomes a huge index and ends here too.
    text->style.font = fontList.at(index);
    // With nine samples, an entry at index 9 would change the font and keep the text.
    if (index < samples.size())
        text->text = samples[index];
}

} // namespace Kesto
