#pragma once

#include "engine/ports/Fonts.h"

namespace Kesto::Host {

/// Text on Pango and Cairo, from a fixed list of font files so that every machine draws alike.
/// The files are opened when the first text is shaped.
class PangoFonts final : public Fonts {
public:
    PangoFonts();
    ~PangoFonts() override;

    std::unique_ptr<ShapedText> shape(const StyledText&, const TextStyle&, const TextBox&) override;

private:
    struct Library;
    std::unique_ptr<Library> library;
};

} // namespace Kesto::Host
